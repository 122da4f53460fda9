#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QFont>
#include <QWidget>

#include "AppWindow/PrayerDialGeometry.h"
#include "Design/Appearance.h"
#include "Design/KeptImage.h"
#include "Design/KeptTextLine.h"
#include "Design/Motion.h"
#include "Prayer/PrayerStatus.h"
#include "Support/TimeZone.h"

class QPainter;

namespace kestrivalon {

class AppModel;

// How the dial's changes move, and their plainer forms under reduce motion.
namespace PrayerDialMotion {
// The glow's colour when the current prayer changes (a fade, so reduce motion keeps it).
Movement glow(bool reduceMotion);
// The arcs' opacities when the current prayer changes (likewise kept).
Movement arcOpacity(bool reduceMotion);
// A label's check appearing or going.
Movement check(bool reduceMotion);
// The check's scale at `shown` (0 gone, 1 there): it grows from 0.85, or only fades.
double checkScale(double shown, bool reduceMotion);
// The countdown's numbers rolling and its row settling when a number changes.
Movement countdown(bool reduceMotion);
// How far, in points, a rolling number travels; none under reduce motion (a cross-fade).
double rollDistance(bool reduceMotion);
// Which way a changed number of the countdown rolls (a `RollFrame` direction: 1 up, −1 down).
// The hours go by their value, down when they fell and up when they rose; the minutes always
// roll down as a countdown's digits do, also when they turn over from 0 to 59 as an hour ends.
enum class CountdownPart { hours, minutes };
double rollDirection(CountdownPart part, int from, int to);
// What a change of the countdown does to its hours or its minutes (each with its unit): a number
// shown before and after stays or rolls; one that only the new countdown shows comes in with a
// fade, one that only the old showed goes with one (2 h → 1 h 59 m: the hours roll down and the
// minutes come in).
struct NumberChange {
    enum class Kind { absent, stays, rolls, comesIn, goes };
    Kind kind = Kind::absent;
    // For a roll, its `RollFrame` direction.
    double direction = 0;
    friend bool operator==(const NumberChange&, const NumberChange&) = default;
};
NumberChange numberChange(
    CountdownPart part, const PrayerDialGeometry::HoursAndMinutes& from, const PrayerDialGeometry::HoursAndMinutes& to);
// Under reduce motion the centre block still comes in, with this fade (and its 6 points).
Movement centreReduced();
} // namespace PrayerDialMotion

// One day of prayer times as a 24-hour clock face: six coloured arcs on a grey ring, a marker at
// the present moment, each event's name and time outside the ring, and in the middle the time
// left until the next prayer. It draws itself in when it first comes on screen (arcs one after
// another, the marker sweeping from midnight, the centre rising), or at once under Reduce Motion.
// It reads the status it is given and the model's log and texts; it changes nothing.
class PrayerDial : public QWidget {
    Q_OBJECT

public:
    PrayerDial(AppModel& model, PrayerStatus status, bool reduceMotion, QWidget* parent = nullptr);

    const PrayerStatus& status() const { return m_status; }
    void setStatus(const PrayerStatus& status);
    // Whether the draw-in has begun (or was skipped); it never goes back.
    bool isDrawn() const { return m_drawn; }
    // Skips the draw-in: everything in place at once.
    void finishDrawIn();
    // How far the centre block has come in, 0 to 1.
    double centreShown() const;
    // Where the old and the new number of the countdown's hours or minutes stand while it rolls;
    // none while that number is not rolling.
    std::optional<RollFrame> rollFrame(PrayerDialMotion::CountdownPart part) const;
    // Whether a change is moving (the glow, the arcs, a check, the countdown); for tests and the
    // benchmark, which step the movements through `movements()`.
    bool isMoving() const;
    std::vector<MovingValue*> movements() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the dial's still layer shows: the track, the glow, the arcs, the ticks and the hour
    // numbers, at the pixel size and ratio it was drawn for.
    struct BackdropKey {
        Appearance appearance = Appearance::light;
        std::optional<PrayerName> current;
        std::vector<PrayerDialGeometry::Period> periods;
        QFont numberFont;
        friend bool operator==(const BackdropKey&, const BackdropKey&) = default;
    };
    // What the part of the still layer that never moves shows: the track, the ticks and the hour
    // numbers, kept on its own while the glow or the arcs move over it.
    struct FrameKey {
        Appearance appearance = Appearance::light;
        QFont numberFont;
        friend bool operator==(const FrameKey&, const FrameKey&) = default;
    };

    TimeZone timeZone() const;
    double elapsed(double delay, double duration) const;
    bool arcsAreGrown() const;
    // The track, ticks and hour numbers, then the glow and arcs: they never overlap, so the two
    // parts may be drawn apart.
    void paintBackdrop(QPainter& painter, const BackdropKey& key) const;
    void paintFrame(QPainter& painter, const FrameKey& key) const;
    void paintColours(QPainter& painter, const BackdropKey& key) const;
    void paintLabels(QPainter& painter, const TimeZone& zone);
    void paintCentre(QPainter& painter);
    void paintMarker(QPainter& painter, const TimeZone& zone) const;
    // Follows the marks of the day's events: a check that comes or goes moves; a new day jumps.
    void followMarks(bool animate);
    // The opacity of the arc of `prayer` while the current prayer changes.
    double arcOpacity(PrayerName prayer) const;

    AppModel& m_model;
    PrayerStatus m_status;
    bool m_reduceMotion;
    bool m_drawn = false;
    // Seconds since the draw-in began; past every delay once it is over.
    double m_time = 0;
    CurveAnimation* m_drawIn;

    // A change of the current prayer: the prayer before it, and how far the glow and the arcs
    // have gone from it (1 when settled).
    std::optional<PrayerName> m_previousCurrent;
    MovingValue* m_glow;
    MovingValue* m_arcs;
    // How far each event's check is shown, and the events (by date) they belong to.
    std::array<MovingValue*, 6> m_checks{};
    std::array<Date, 6> m_checkDates{};
    // The countdown before its last change, and how far the roll to the present one has gone.
    PrayerDialGeometry::HoursAndMinutes m_shownLeft;
    PrayerDialGeometry::HoursAndMinutes m_previousLeft;
    MovingValue* m_roll;
    // The centre's fade in under reduce motion (the full draw-in times it with the rest).
    MovingValue* m_centre;

    // Kept between paints: a minute's repaint draws the still layer as one image and lays out
    // only the texts that changed.
    KeptImage<BackdropKey> m_backdrop;
    KeptImage<FrameKey> m_frame;
    std::array<KeptTextLine, 6> m_labelNames;
    std::array<KeptTextLine, 6> m_labelTimes;
    KeptTextLine m_heading;
    KeptTextLine m_nowLine;
    std::array<KeptTextLine, 4> m_countdown;
    std::array<KeptTextLine, 2> m_rollingOut;
};

} // namespace kestrivalon
