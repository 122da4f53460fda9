#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QColor>
#include <QStringList>
#include <QWidget>

#include "Design/KeptTextLine.h"
#include "Design/Motion.h"
#include "Model/AppSettings.h"
#include "Prayer/PrayerStatus.h"
#include "Timetable/MosqueDay.h"
#include "Tracker/PrayerLog.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class PrayerRow;
class RollingLabel;
class ThemedLabel;

// What the prayer list shows, worked out from the model's values.
namespace PrayerList {

// "%1 of %2 marked": of the prayer day's events whose time has come, those with an answer other
// than not prayed.
struct Tally {
    int marked = 0;
    int due = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};
Tally tally(const std::vector<PrayerEvent>& prayerDay, const PrayerLog& log, Date now);
QString tallyText(Tally tally);

// The prayers of the listed day whose time the high-latitude rule sets; none without a location
// or a prayer day.
std::set<PrayerName> ruleTimes(const AppSettings& settings, const std::vector<PrayerEvent>& prayerDay);
// The name of the rule the calculation really uses for the settings at the location: the chosen
// one, or under the automatic option the one the method and the latitude give (an official
// method's own rule where it has one).
QString ruleName(const AppSettings& settings);
// The note under the list: one prayer "is set by", several "are set by" the rule.
QString ruleExplanation(const std::set<PrayerName>& prayers, const QString& ruleName);

// How a row moves when its answer changes: a spring, or a short ease-out under reduce motion.
Movement markChange(bool reduceMotion);

// The state of one row.
struct Row {
    bool isCurrent = false;
    // Its time has come (its instant is at or before the status's now); otherwise it is ahead.
    bool hasCome = false;
    bool isNext = false;
    std::optional<PrayerAnswer> answer;

    // The current prayer with no answer or "not prayed": the "Prayed" button.
    bool asksForMark() const;
    // The menu shows for a prayer whose time has come and that does not ask for its mark.
    bool showsMenu() const;
    // The after-salah tasbih link: the current prayer marked prayed, late or made up.
    bool showsTasbihLink() const;
    // The halo behind the node: the current prayer without an answer.
    bool showsHalo() const;

    friend bool operator==(const Row&, const Row&) = default;
};
Row row(const PrayerEvent& event, const PrayerStatus& status, const PrayerLog& log);

// The iqamah time of the row's prayer in the mosque's row, as an instant on the event's day.
std::optional<Date> iqamah(const PrayerEvent& event, const std::optional<MosqueDay>& mosqueToday, const TimeZone& zone);
// The parts of the time line, in order: the time (start–end for the current prayer but Isha),
// "Next" for the next prayer, the iqamah.
QStringList timeLineParts(const PrayerEvent& event, const PrayerStatus& status, std::optional<Date> iqamahTime,
    const std::function<QString(Date)>& timeText);
// The parts joined: "5:12 AM–6:31 AM · iqamah 5:30 AM", "1:15 PM · Next".
QString timeLine(const PrayerEvent& event, const PrayerStatus& status, std::optional<Date> iqamahTime,
    const std::function<QString(Date)>& timeText);
// The widths that pieces of the given full widths get on one line of `room`: each its full width
// while they all fit; otherwise the room is shared out evenly, the narrowest piece first, so that a
// piece that fits its share keeps its width and the wider ones share what is left, each cut.
std::vector<double> lineShares(const std::vector<double>& widths, double room);

// A text with Markdown links, "[title](address)", as rich text whose links are drawn in `colour`
// (Qt's Markdown reader would fix them in the application palette's link colour); the rest is
// escaped.
QString linkedText(const QString& markdown, const QColor& colour);

} // namespace PrayerList

// A text button in the accent colour with a small chevron after it. Given less than its width, it
// cuts its title at the end.
class LinkButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit LinkButton(const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeptTextLine m_title;
};

// The "Prayers" section of the Today page: the prayer day's five prayers on a timeline, each
// with its time, its mark and the control that sets it, a tally of the marks, the high-latitude
// note and the footnote that leads to the mosque timetable.
class PrayersSection : public QWidget {
    Q_OBJECT

public:
    PrayersSection(AppModel& model, PrayerStatus status, bool reduceMotion, QWidget* parent = nullptr);

    void setStatus(const PrayerStatus& status);
    QString tallyText() const;
    // The rows, one per prayer of the day, kept while the day stays; and what moves in them.
    std::vector<QWidget*> rows() const;
    std::vector<MovingValue*> movements() const;
    QWidget* calculatedNote() const;

private:
    void rebuild();

    AppModel& m_model;
    PrayerStatus m_status;
    bool m_reduceMotion;
    ThemedLabel* m_title;
    RollingLabel* m_tally;
    QVBoxLayout* m_rows;
    std::vector<PrayerRow*> m_rowWidgets;
    QWidget* m_ruleNote;
    ThemedLabel* m_ruleText;
    // "Calculated on this computer…", shown only on a calculated day.
    ThemedLabel* m_calculatedNote = nullptr;
};

} // namespace kestrivalon
