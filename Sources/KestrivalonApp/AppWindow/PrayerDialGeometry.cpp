/*
 * Turns a day's prayer times, a countdown span and a prayer status into the positions, numbers and
 * texts of a 24-hour dial. Times become wall-clock minutes, then degrees, then points on a fixed
 * canvas, which a scale fits to the widget's width. The functions keep no state, so each result
 * depends on its arguments, the canvas constants and, for texts, the current translation.
 */
#include "AppWindow/PrayerDialGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCoreApplication>

#include "Design/Ink.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"

namespace kestrivalon::PrayerDialGeometry {

// Midnight lies at 90 degrees, the bottom of the dial since y grows downward; 06:00 gives 180
// (left) and 12:00 gives 270 (top), so the day runs clockwise.
double angle(double minutesAfterMidnight)
{
    return minutesAfterMidnight / 1440 * 360 + 90;
}

double minutesOf(Date date, const TimeZone& zone)
{
    // The local clock reading counts, not the seconds elapsed since midnight, so a daylight saving
    // change leaves events at their displayed hour; 13:30:30 gives 810.5.
    const WallClockFields fields = zone.wallClockFields(date);
    return fields.hour * 60.0 + fields.minute + fields.second / 60.0;
}

QPointF point(double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians)};
}

std::vector<Period> periods(const std::array<PrayerEvent, 6>& events, const TimeZone& zone)
{
    std::vector<Period> result;
    result.reserve(events.size());
    for (std::size_t index = 0; index < events.size(); ++index) {
        const double start = minutesOf(events[index].date, zone);
        // The last period ends at the first event of the same array, which closes the ring without
        // needing the next day's times.
        double end = minutesOf(events[index + 1 < events.size() ? index + 1 : 0].date, zone);
        // A period that crosses midnight ends on the following day: 22:00 to 04:00 is 1320 to 240,
        // so the end becomes 1680 and the length 360 minutes, a quarter of the ring before the
        // gap.
        if (end <= start) {
            end += 1440;
        }
        const double length = (end - start) / 1440 * circumference - arcGap;
        // A period shorter than the gap gets an empty arc instead of a negative one. The finite
        // check is needed because std::max would pass a NaN through.
        const double fraction = std::isfinite(length) ? std::max(length, 0.0) / circumference : 0;
        result.push_back({events[index].prayer, angle(start), fraction});
    }
    return result;
}

HoursAndMinutes hoursAndMinutes(double span)
{
    // An undefined span is outside the countdown's domain; it reads as nothing left.
    if (std::isnan(span)) {
        return {};
    }
    // Rounds up, so 61 seconds read as 2 minutes and zero appears only once the time is reached.
    // The upper limit keeps an infinite span within int's range; a negative span gives 0.
    const double minutes = std::max(std::ceil(std::min(span, 600'000.0) / 60), 0.0);
    const int whole = static_cast<int>(minutes);
    return {whole / 60, whole % 60};
}

bool showsHours(const HoursAndMinutes& value)
{
    return value.hours >= 1;
}

bool showsMinutes(const HoursAndMinutes& value)
{
    // Zero minutes are dropped only beside hours: 2 h 0 m shows just the hours, while 0 h 0 m
    // still shows its minutes.
    return value.hours == 0 || value.minutes > 0;
}

QString number(int value)
{
    return QString::number(value);
}

QString hourMark(int hour)
{
    return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
}

LabelSide labelSide(double degrees)
{
    // Labels within about 20 degrees of the top or bottom are centred: 13:00 (285 degrees, cosine
    // 0.26) is, 14:00 (300 degrees, 0.5) extends right.
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    if (cosine > 0.35) {
        return LabelSide::extendsRight;
    }
    if (cosine < -0.35) {
        return LabelSide::extendsLeft;
    }
    return LabelSide::centred;
}

LabelSpan labelSpan(QPointF anchor, LabelSide side)
{
    // Just outside the ticks' rounded ends (160.75), so that a label moved inward never touches
    // them while a long name beside them keeps room to fit; and a little inside the canvas's
    // edges, so that a glyph's antialiased rim is not cut off by the widget's edge.
    constexpr double clearRadius = tickOuter + 2;
    const double rise = anchor.y() - centre.y();
    // Half the clear circle's width at the anchor's height; 0 when the anchor is above or below
    // the circle, where a side label may reach the centre line.
    const double halfChord = std::sqrt(std::max(clearRadius * clearRadius - rise * rise, 0.0));
    switch (side) {
    case LabelSide::extendsRight: return {centre.x() + halfChord, canvasWidth - labelEdgeMargin};
    case LabelSide::extendsLeft: return {labelEdgeMargin, centre.x() - halfChord};
    case LabelSide::centred: break;
    }
    return {labelEdgeMargin, canvasWidth - labelEdgeMargin};
}

double labelLeft(QPointF anchor, double width, LabelSide side)
{
    double left = anchor.x() - width / 2;
    if (side == LabelSide::extendsRight) {
        left = anchor.x();
    } else if (side == LabelSide::extendsLeft) {
        left = anchor.x() - width;
    }
    const LabelSpan span = labelSpan(anchor, side);
    // A label wider than its span (cut, and reported so) keeps to the span's outer start.
    return std::max(std::min(left, span.to - width), span.from);
}

double scale(double width)
{
    // Capped at 1, so a widget wider than the canvas does not enlarge the dial.
    return std::min(std::max(width, 0.0) / canvasWidth, 1.0);
}

double heightForWidth(double width)
{
    return std::max(width, 0.0) * canvasHeight / canvasWidth;
}

AdaptiveColor color(PrayerName prayer)
{
    return prayer == PrayerName::sunrise ? SystemColors::quaternaryLabel : Ink::prayerColor(prayer);
}

bool isMarked(const PrayerEvent& event, Date now, const PrayerLog& log)
{
    if (event.prayer == PrayerName::sunrise || now < event.date) {
        return false;
    }
    // Without an answer the optional is empty and equals none of the three values, so the event
    // stays unmarked.
    const std::optional<PrayerAnswer> answer = log.answer(event);
    return answer == PrayerAnswer::prayed || answer == PrayerAnswer::late || answer == PrayerAnswer::madeUp;
}

QString nowLine(const PrayerStatus& status, const std::function<QString(Date)>& timeText)
{
    if (!status.current) {
        return QCoreApplication::translate("PrayerDial", "Sunrise was at %1").arg(timeText(status.today.sunrise));
    }
    const QString name = localizedName(status.current->prayer);
    // Isha gets no end time even when one is known.
    if (status.current->prayer != PrayerName::isha && status.currentEndsAt) {
        return QCoreApplication::translate(
            "PrayerDial", "%1 now, until %2", "Under the Today dial countdown, e.g. Asr now, until 17:03")
            .arg(name, timeText(*status.currentEndsAt));
    }
    return QCoreApplication::translate("PrayerDial", "%1 now", "The current prayer time, e.g. Asr now").arg(name);
}

QString accessibilityText(const PrayerStatus& status, const std::function<QString(Date)>& timeText)
{
    const QString next = QCoreApplication::translate("PrayerDial", "Next prayer: %1 in %2", "VoiceOver, Today dial")
                             .arg(localizedName(status.next.prayer),
                                 Countdown::string(status.next.date - status.now, CountdownStyle::spoken, CountdownPlace::afterIn));
    return nowLine(status, timeText) + QStringLiteral(". ") + next;
}

} // namespace kestrivalon::PrayerDialGeometry
