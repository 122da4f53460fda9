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
#include "Prayer/PrayerStatus.h"
#include "Support/TimeZone.h"

class QPainter;

namespace kestrivalon {

class AppModel;
class CurveAnimation;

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
        QLocale locale;
        friend bool operator==(const BackdropKey&, const BackdropKey&) = default;
    };

    TimeZone timeZone() const;
    double elapsed(double delay, double duration) const;
    bool arcsAreGrown() const;
    void paintBackdrop(QPainter& painter, const BackdropKey& key) const;
    void paintLabels(QPainter& painter, const TimeZone& zone);
    void paintCentre(QPainter& painter);
    void paintMarker(QPainter& painter, const TimeZone& zone) const;

    AppModel& m_model;
    PrayerStatus m_status;
    bool m_reduceMotion;
    bool m_drawn = false;
    // Seconds since the draw-in began; past every delay once it is over.
    double m_time = 0;
    CurveAnimation* m_drawIn;

    // Kept between paints: a minute's repaint draws the still layer as one image and lays out
    // only the texts that changed.
    KeptImage<BackdropKey> m_backdrop;
    std::array<KeptTextLine, 6> m_labelNames;
    std::array<KeptTextLine, 6> m_labelTimes;
    KeptTextLine m_heading;
    KeptTextLine m_nowLine;
    std::array<KeptTextLine, 4> m_countdown;
};

} // namespace kestrivalon
