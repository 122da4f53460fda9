#pragma once

#include <QWidget>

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

    // Paints the dial on its 480 × 440 canvas, as far as the draw-in has come.
    void paintDial(QPainter& painter) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TimeZone timeZone() const;
    double elapsed(double delay, double duration) const;
    void paintLabels(QPainter& painter, const TimeZone& zone) const;
    void paintCentre(QPainter& painter) const;
    void paintMarker(QPainter& painter, const TimeZone& zone) const;

    AppModel& m_model;
    PrayerStatus m_status;
    bool m_reduceMotion;
    bool m_drawn = false;
    // Seconds since the draw-in began; past every delay once it is over.
    double m_time = 0;
    CurveAnimation* m_drawIn;
};

} // namespace kestrivalon
