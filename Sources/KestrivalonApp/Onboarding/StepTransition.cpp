/*
 * Slides two still pictures past each other while cross-fading them. A run stores the pictures and
 * the direction, covers the parent and starts the animation; each value that reports becomes the
 * progress and triggers a repaint, which derives both offsets and opacities from it. The natural
 * end hides the widget, lets the pictures go and emits the signal.
 */
#include "Onboarding/StepTransition.h"

#include <QPainter>

#include "Design/Motion.h"

namespace kestrivalon {

namespace {

// Critically damped: the pages glide in without overshooting.
constexpr Spring pageSpring{0.4, 1.0, 0};
constexpr double reducedDuration = 0.15;

} // namespace

StepTransition::Frame StepTransition::frame(
    double progress, bool forward, bool rightToLeft, bool reduceMotion, double width)
{
    Frame result;
    result.incomingOpacity = progress;
    result.outgoingOpacity = 1 - progress;
    if (reduceMotion) {
        return result;
    }
    // +1 is the trailing side in left-to-right.
    const double trailing = rightToLeft ? -1 : 1;
    const double towardIncoming = forward ? trailing : -trailing;
    // The pages stay exactly one width apart: forward in left-to-right, at width 400 and progress
    // 0.25, the incoming page is at 300 and the outgoing one at -100.
    result.incomingX = towardIncoming * width * (1 - progress);
    result.outgoingX = -towardIncoming * width * progress;
    return result;
}

StepTransition::StepTransition(QWidget* parent)
    : QWidget(parent)
    , m_animation(new CurveAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, [this] {
        hide();
        m_outgoing = QPixmap();
        m_incoming = QPixmap();
        Q_EMIT finished();
    });
}

bool StepTransition::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void StepTransition::run(const QPixmap& outgoing, const QPixmap& incoming, bool forward, bool reduceMotion)
{
    if (isRunning()) {
        // Stopping short of the end does not make the animation emit its own finished signal, so
        // the interrupted change is reported here, before the new pictures replace the old ones.
        m_animation->stop();
        hide();
        Q_EMIT finished();
    }
    m_outgoing = outgoing;
    m_incoming = incoming;
    m_forward = forward;
    m_reduceMotion = reduceMotion;
    m_progress = 0;
    if (parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
    }
    show();
    raise();
    if (reduceMotion) {
        m_animation->run(0, 1, Motion::easeOut, reducedDuration);
    } else {
        m_animation->run(0, 1, pageSpring);
    }
}

void StepTransition::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const Frame now = frame(m_progress, m_forward, layoutDirection() == Qt::RightToLeft, m_reduceMotion, width());
    painter.setOpacity(now.outgoingOpacity);
    painter.drawPixmap(QPointF(now.outgoingX, 0), m_outgoing);
    painter.setOpacity(now.incomingOpacity);
    painter.drawPixmap(QPointF(now.incomingX, 0), m_incoming);
}

} // namespace kestrivalon
