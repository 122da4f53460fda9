#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QPointF>
#include <QString>

#include "Design/AdaptiveColor.h"
#include "Prayer/PrayerStatus.h"
#include "Support/TimeZone.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

// The 24-hour dial's design, on a fixed 480 × 440 canvas (centre (240, 220), y downward) that
// is scaled as a whole: midnight at the bottom, noon at the top, time running clockwise.
namespace PrayerDialGeometry {

inline constexpr double canvasWidth = 480;
inline constexpr double canvasHeight = 440;
inline constexpr QPointF centre{240, 220};
inline constexpr double ringRadius = 140;
inline constexpr double ringWidth = 20;
inline constexpr double glowDiameter = 216;
inline constexpr double tickInner = 154;
inline constexpr double tickOuter = 160;
inline constexpr double hourNumberRadius = 119;
inline constexpr double markerDiameter = 30;
inline constexpr double labelRadius = 180;
inline constexpr double centreWidth = 210;
// 2π × 140: the ring's circumference, of which each arc leaves 5 points free before the next.
inline constexpr double circumference = 879.645943005142;
inline constexpr double arcGap = 5;

// One coloured stretch of the ring, opened by the event of `prayer`.
struct Period {
    PrayerName prayer = PrayerName::fajr;
    double startAngle = 0;
    double fraction = 0;
    friend bool operator==(const Period&, const Period&) = default;
};

// Degrees from the positive x axis toward the positive (downward) y axis: 00:00 at 90°.
double angle(double minutesAfterMidnight);
// Minutes after local midnight of the instant's wall clock, seconds as a fraction.
double minutesOf(Date date, const TimeZone& zone);
// The point at the radius and angle on the canvas.
QPointF point(double radius, double degrees);
// The six stretches between the day's events; the last runs to the day's own Fajr, standing in
// for the next one. A stretch shorter than the gap has no arc.
std::vector<Period> periods(const std::array<PrayerEvent, 6>& events, const TimeZone& zone);

// Whole hours and minutes of a span, its seconds rounded up, at most 600,000 s; a negative or
// undefined span is 0.
struct HoursAndMinutes {
    int hours = 0;
    int minutes = 0;
    friend bool operator==(const HoursAndMinutes&, const HoursAndMinutes&) = default;
};
HoursAndMinutes hoursAndMinutes(double span);
// Which numbers the countdown shows: the hours from one hour on, the minutes unless they are 0
// after whole hours ("2 h", "1 h 5 m", "45 m", "0 m").
bool showsHours(const HoursAndMinutes& value);
bool showsMinutes(const HoursAndMinutes& value);

// A number of the dial: its countdown and hour marks are plain decimal numerals in every
// language, part of the dial's drawing like its ticks; an hour mark always has two digits ("06").
QString number(int value);
QString hourMark(int hour);

// Which side of its anchor an event's label lies on.
enum class LabelSide { extendsRight, extendsLeft, centred };
LabelSide labelSide(double degrees);

// How far a label keeps from the canvas's left and right edges: a few points, so that no ink
// reaches the last pixel columns even at the dial's smallest scale.
inline constexpr double labelEdgeMargin = 3;
// The stretch of the canvas, left to right, that a label may take at its anchor: from the
// canvas's edge (less the margin) to just outside the ticks beside the label, or the whole width
// (less the margins) for a label above or below the ring. Whatever is drawn outside the canvas is
// cut off by the widget's edge.
struct LabelSpan {
    double from = 0;
    double to = 0;
    double width() const { return to - from; }
    friend bool operator==(const LabelSpan&, const LabelSpan&) = default;
};
LabelSpan labelSpan(QPointF anchor, LabelSide side);
// The label's left edge: where its side puts it beside the anchor, moved inward as far as needed
// to keep a label of that width inside the span.
double labelLeft(QPointF anchor, double width, LabelSide side);
// The smallest scale a label's name takes to fit its span before it is cut.
inline constexpr double labelMinimumScale = 0.75;

// The canvas scale for the dial's width: never past its design size.
double scale(double width);
// The dial's height for a width: the canvas's 12 : 11.
double heightForWidth(double width);

// The colour of a prayer's arc and label: sunrise grey, the prayers their own colours.
AdaptiveColor color(PrayerName prayer);
// A check shows beside a prayer whose time has come and which is marked prayed, late or made up.
bool isMarked(const PrayerEvent& event, Date now, const PrayerLog& log);

// The line under the countdown: "Sunrise was at …", "Asr now, until …" or "Isha now".
QString nowLine(const PrayerStatus& status, const std::function<QString(Date)>& timeText);
// What assistive technology reads for the whole dial.
QString accessibilityText(const PrayerStatus& status, const std::function<QString(Date)>& timeText);

} // namespace PrayerDialGeometry

} // namespace kestrivalon
