#pragma once

#include <QPixmap>
#include <QWidget>

namespace kestrivalon {

class CurveAnimation;

// The change of page between two onboarding steps, drawn as pictures of the two pages over the
// page area so that no live widget moves. Going forward the new page comes in from the trailing
// edge and the old one leaves toward the leading edge, going back the other way round, each with
// a fade; leading and trailing follow the layout direction. With reduced motion it is a plain fade.
class StepTransition : public QWidget {
    Q_OBJECT

public:
    // Where the two pictures are at a point of the change, as offsets along x and opacities.
    struct Frame {
        double incomingX = 0;
        double outgoingX = 0;
        double incomingOpacity = 1;
        double outgoingOpacity = 0;

        bool operator==(const Frame&) const = default;
    };

    // `progress` runs from 0 (the old page in place) to 1 (the new page in place).
    static Frame frame(double progress, bool forward, bool rightToLeft, bool reduceMotion, double width);

    explicit StepTransition(QWidget* parent = nullptr);

    // Covers the parent and runs the change from one picture to the other; `finished` when done.
    // A change still running is cut short first.
    void run(const QPixmap& outgoing, const QPixmap& incoming, bool forward, bool reduceMotion);
    bool isRunning() const;

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CurveAnimation* m_animation;
    QPixmap m_outgoing;
    QPixmap m_incoming;
    bool m_forward = true;
    bool m_reduceMotion = false;
    double m_progress = 1;
};

} // namespace kestrivalon
