#pragma once

#include <optional>
#include <vector>

#include <QLayout>
#include <QStringList>
#include <QWidget>

#include "Prayer/PrayerEvent.h"

namespace kestrivalon {

class AppModel;
class ThemedLabel;

// A label and its trailing control side by side when the width allows, the control under the
// label otherwise. Gives height for width.
class MarkRowLayout : public QLayout {
public:
    MarkRowLayout(double gap, double stackedSpacing, double stackedPadding, QWidget* parent = nullptr);
    ~MarkRowLayout() override;

    // The arrangement's pure part: ideal sizes of the two subviews and the label's height at a
    // narrower width give the row's size for a width.
    struct Measures {
        QSizeF label;
        QSizeF control;
    };
    bool sideBySide(double width, const Measures& measures) const;
    double height(double width, const Measures& measures, double labelHeightAtWidth) const;

    void addItem(QLayoutItem* item) override;
    // Adds a layout as a subview; its widgets become the row's own children.
    void addLayout(QLayout* layout);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    Measures measures() const;
    double labelHeight(int width) const;

    double m_gap;
    double m_stackedSpacing;
    double m_stackedPadding;
    QList<QLayoutItem*> m_items;
};

// The marks of one past day, opened from its ring: a heading with the date and one row per
// prayer with its time and its mark menu. Any prayer of the day can take any mark.
class DayMarks : public QWidget {
    Q_OBJECT

public:
    DayMarks(AppModel& model, LocalDay day, QWidget* parent = nullptr);

    LocalDay day() const { return m_day; }
    // Shows another day in the same place: the heading and the rows change, the widget stays.
    void setDay(LocalDay day);
    // The day's prayers: the model's prayer day when it is this day, else the day's schedule
    // with the settings (the mosque's times while its timetable is in use); none without a
    // location or a schedule.
    static std::vector<PrayerEvent> events(const AppModel& model, LocalDay day);

private:
    void rebuild();

    AppModel& m_model;
    LocalDay m_day;
    ThemedLabel* m_heading;
    QWidget* m_rows;
    // What the rows show: a settings write that changes neither keeps them (and the focus in them).
    std::vector<PrayerEvent> m_shownEvents;
    QStringList m_shownTimes;
};

} // namespace kestrivalon
