#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QString>

#include "Notch/NotchCard.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerStatus.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

class AccessibleSpot;
class NotchIconButton;
class TextLine;

// The expanded notch: a toolbar of tabs (Today, Tasbih, Adhkar; Open app and Settings) with a
// note between them, and the five prayers of the prayer day in equal columns, the running one
// highlighted with its dot and time left, marked ones with a check. It navigates and marks
// nothing.
class ExpandedPanel : public NotchCard {
    Q_OBJECT

public:
    // The toolbar's note: the calendar warning, else the past prayer day's title, else the Hijri
    // date; none when there is nothing to say.
    struct Note {
        enum class Kind { calendarWarning, pastDay, hijri };
        Kind kind = Kind::hijri;
        QString text;

        friend bool operator==(const Note&, const Note&) = default;
    };
    static std::optional<Note> note(const std::optional<QString>& calendarWarning,
        const std::optional<QString>& pastDayTitle, const std::optional<QString>& hijri);

    // One prayer's column.
    struct Column {
        PrayerEvent event;
        bool isCurrent = false;
        bool isMarked = false;
        // The time left in the running prayer; only for the current, unmarked column with an end.
        std::optional<double> timeLeft;

        friend bool operator==(const Column&, const Column&) = default;
    };
    static std::vector<Column> columns(
        const std::vector<PrayerEvent>& prayerDay, const PrayerStatus& status, const PrayerLog& log);

    explicit ExpandedPanel(AppModel& model, QWidget* parent = nullptr);

    std::optional<Note> currentNote() const;
    // The tabs in toolbar order: Today, Tasbih, Adhkar, Open app, Settings.
    const std::vector<NotchIconButton*>& tabs() const { return m_tabs; }
    // The note's element (the calendar warning carries its tooltip), and one element per prayer
    // column, named with its prayer, time and time left, valued "Prayed" once marked.
    AccessibleSpot* noteElement() const { return m_noteSpot; }
    const std::vector<AccessibleSpot*>& columnElements() const { return m_columnSpots; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutChildren();
    // Where the note's symbol and text go, from the leading edge.
    struct NotePlace {
        QRectF symbol;
        QRectF text;
        double textRoom = 0;
    };
    NotePlace notePlace(const Note& note) const;
    // The box of one of `count` columns, from the leading edge.
    QRectF columnBox(std::size_t index, std::size_t count) const;

    std::vector<NotchIconButton*> m_tabs;
    AccessibleSpot* m_noteSpot;
    std::vector<AccessibleSpot*> m_columnSpots;
};

// What the notch shows in its peek and expanded states: the peek card, or the expanded panel.
class PeekView : public QWidget {
    Q_OBJECT

public:
    PeekView(AppModel& model, bool isExpanded, QWidget* parent = nullptr);

    bool isExpanded() const { return m_isExpanded; }
    // The card shown: a `PeekCard` or an `ExpandedPanel`.
    NotchCard& card() const { return *m_card; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_isExpanded;
    NotchCard* m_card;
};

} // namespace kestrivalon
