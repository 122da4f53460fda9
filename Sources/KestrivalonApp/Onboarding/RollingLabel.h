#pragma once

#include <QString>

#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

class CurveAnimation;

// A label whose changes of text move rather than jump: the old text rolls up and out while the
// new one rolls in from below, each with a fade, in a 0.2 s ease-out (the way a counter that
// counts up turns over), or the two only cross-fade when motion is reduced. A change made while
// the label is hidden, or to the same text, is shown at once.
class RollingLabel : public ToneLabel {
    Q_OBJECT

public:
    static constexpr double duration = 0.2;

    // Where the two texts are at a point of the change: vertical offsets and opacities.
    struct Frame {
        double outgoingY = 0;
        double incomingY = 0;
        double outgoingOpacity = 0;
        double incomingOpacity = 1;

        bool operator==(const Frame&) const = default;
    };
    // `progress` runs from 0 (the old text in place) to 1 (the new text in place); `height` is
    // the label's.
    static Frame frame(double progress, bool reduceMotion, double height);

    explicit RollingLabel(const QString& text = {}, Tone tone = Tone::primary, QWidget* parent = nullptr);

    // Changes the text, rolling or fading from the one shown.
    void setRollingText(const QString& text, bool reduceMotion);
    bool isRolling() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CurveAnimation* m_animation;
    QString m_outgoing;
    bool m_reduceMotion = false;
    double m_progress = 1;
};

} // namespace kestrivalon
