#include "Onboarding/RollingLabel.h"

#include <QPainter>
#include <QStyle>

#include "Design/Motion.h"

namespace kestrivalon {

namespace {

// How far a text travels while it rolls, as a share of the label's height: enough to read as a
// turn of the digits, short enough that the two texts never leave the label's own rows.
constexpr double travel = 0.5;

} // namespace

RollingLabel::Frame RollingLabel::frame(double progress, bool reduceMotion, double height)
{
    Frame result{.outgoingOpacity = 1 - progress, .incomingOpacity = progress};
    if (!reduceMotion) {
        result.outgoingY = -travel * height * progress;
        result.incomingY = travel * height * (1 - progress);
    }
    return result;
}

RollingLabel::RollingLabel(const QString& text, Tone tone, QWidget* parent)
    : ToneLabel(text, tone, parent)
    , m_animation(new CurveAnimation(this))
{
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, [this] {
        m_progress = 1;
        m_outgoing.clear();
        update();
    });
}

bool RollingLabel::isRolling() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void RollingLabel::setRollingText(const QString& text, bool reduceMotion)
{
    if (text == this->text()) {
        return;
    }
    const bool animated = isVisible() && !this->text().isEmpty();
    // A change in the middle of a roll starts from what is now in place.
    m_outgoing = this->text();
    setText(text);
    if (!animated) {
        m_animation->stop();
        m_outgoing.clear();
        m_progress = 1;
        return;
    }
    m_reduceMotion = reduceMotion;
    m_progress = 0;
    m_animation->run(0, 1, Motion::easeOut, duration);
}

void RollingLabel::paintEvent(QPaintEvent* event)
{
    if (!isRolling()) {
        ToneLabel::paintEvent(event);
        return;
    }
    // Both texts drawn as the label draws plain text, each moved and faded, clipped to the label.
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    const Frame now = frame(m_progress, m_reduceMotion, area.height());
    const auto draw = [&](const QString& text, double y, double opacity) {
        painter.save();
        painter.setOpacity(opacity);
        painter.translate(0, y);
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text, foregroundRole());
        painter.restore();
    };
    draw(m_outgoing, now.outgoingY, now.outgoingOpacity);
    draw(text(), now.incomingY, now.incomingOpacity);
}

} // namespace kestrivalon
