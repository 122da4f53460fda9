#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QPainter;

#include "Calendar/PrayerOverlap.h"
#include "Design/KeptTextLine.h"
#include "Design/Motion.h"
#include "Design/TextLine.h"
#include "Notch/NotchCard.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerStatus.h"

namespace kestrivalon {

class AccessibleSpot;
class NotchButton;

// How the peek card's changes move, and their plainer forms under reduce motion.
namespace PeekMotion {
// A new countdown: it rolls in (counting down) with the card's spring, or only fades in.
Movement countdown(bool reduceMotion);
double rollDistance(bool reduceMotion);
// The bar's progress.
Movement bar(bool reduceMotion);
// The button's marked state.
Movement button(bool reduceMotion);
} // namespace PeekMotion

// The stretch of time the peek card shows: the running prayer's time while it is unmarked, else
// the wait for the next prayer from the last bound (the running prayer's start, or sunrise).
struct Span {
    PrayerName prayer = PrayerName::fajr;
    PrayerName startPrayer = PrayerName::fajr;
    PrayerName endPrayer = PrayerName::fajr;
    Date start;
    Date end;
    // The status's instant, not the wall clock.
    Date now;
    bool isRunning = false;
    // The event the card's button marks or unmarks.
    std::optional<PrayerEvent> event;

    Span(const PrayerStatus& status, const std::function<bool(const PrayerEvent&)>& isPrayed);

    // The compact time left to `end`, as "1h 5m left" while running.
    QString countdown() const;
    // How far the span has run, 0 to 1; 0 for a span whose end is not after its start.
    double progress() const;
    QString accessibilityText(const QString& endDayAndTime, bool discreetNames) const;

    friend bool operator==(const Span&, const Span&) = default;
};

// The big countdown's runs: digits (of any script) large, everything else small.
struct BigCountdown {
    struct Run {
        QString text;
        bool isNumeric = false;

        friend bool operator==(const Run&, const Run&) = default;
    };
    static std::vector<Run> runs(const QString& countdown);
    static constexpr double numericSize = 44;
    static constexpr double otherSize = 22;
};

// Texts shared by the peek card and the expanded panel.
struct PrayerText {
    // The one sentence that tells a calendar overlap: the event's span, the prayer and its time,
    // quoting the event's title when the settings allow and it has one.
    static QString calendarWarning(const PrayerOverlap& overlap, const std::function<QString(Date)>& timeText,
        bool showsTitles, bool discreetNames);
};

// The peek card: the prayer running (or next), a large countdown, a bar of how far the span has
// run with its two bounds, a button to mark the running prayer (or, in Ramadan, the next suhoor
// end or iftar) and a warning badge while a busy calendar event overlaps a prayer. It reads the
// model and changes nothing but the mark.
class PeekCard : public NotchCard {
    Q_OBJECT

public:
    enum class Slot { none, prayedButton, ramadan };
    // What the trailing slot holds: the button of an unmarked event, else the Ramadan side, else
    // the button of a marked event (its undo), else nothing.
    static Slot trailingSlot(const std::optional<PrayerEvent>& event, bool eventIsPrayed, bool hasRamadan);

    explicit PeekCard(AppModel& model, QWidget* parent = nullptr);

    std::optional<Span> span() const;
    Slot slot() const { return m_slot; }
    NotchButton* prayedButton() const { return m_prayed; }
    // The warning badge's element, beside the title while a calendar event overlaps a prayer:
    // named with the warning, which is also its tooltip.
    AccessibleSpot* warningBadge() const { return m_badge; }
    // What moves: the countdown's roll, the bar and the button's change.
    std::vector<MovingValue*> movements() const { return {m_roll, m_bar, m_buttonChange}; }
    // The bar's progress as drawn now.
    double shownProgress() const { return m_bar->value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutChildren();
    // The trailing slot's texts (the Ramadan side) and the width it keeps free of the title.
    struct SlotTexts {
        QString label;
        QString value;
        double width = 0;
    };
    SlotTexts slotTexts() const;
    QString titleText(const Span& span) const;
    // The room the title and its badge share, and the badge beside a title of the width.
    double titleRoom(double slotWidth) const;
    QRectF badgeRect(double titleWidth) const;
    // A countdown's runs laid out at the size that fits its room.
    struct LaidCountdown {
        QString text;
        double room = -1;
        std::vector<TextLine> lines;
        std::vector<bool> numeric;
        double width = 0;
    };
    const LaidCountdown& laidOut(const QString& countdown, double room);
    void paintCountdown(QPainter& painter, const QString& countdown, double baseline, double titleRoom);
    void paintRest(QPainter& painter, const Span& span, double baseline, double inner, double slotWidth,
        const QString& ramadanLabel, const QString& ramadanValue);
    void prayedClicked();
    bool isPrayed(const PrayerEvent& event) const;
    QString name(PrayerName prayer) const;

    Slot m_slot = Slot::none;
    bool m_eventMarked = false;
    NotchButton* m_prayed;
    AccessibleSpot* m_badge;
    // The countdown before its last change and how far the new one has come in.
    QString m_countdown;
    QString m_previousCountdown;
    MovingValue* m_roll;
    MovingValue* m_bar;
    MovingValue* m_buttonChange;
    // What a paint lays out, kept between paints, so that a frame of the roll or the bar lays out
    // no text: the countdowns going and coming, the title, the bounds' names and times.
    std::array<LaidCountdown, 2> m_laidCountdowns;
    std::size_t m_nextLaid = 0;
    KeptTextLine m_title;
    KeptTextLine m_unit;
    std::array<KeptTextLine, 2> m_boundNames;
    std::array<KeptTextLine, 2> m_boundTimes;
};

} // namespace kestrivalon
