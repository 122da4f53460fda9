/*
 * Shows a changing text as an old and a new copy that move and fade together. `setText` stores
 * both and restarts a progress from 0 to 1; `frame` turns that progress into offsets and
 * opacities, and `paint` draws both copies with them. For an attached label the event filter takes
 * over painting during a roll and leaves it to the label otherwise.
 */
#include "Design/DigitRoll.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace kestrivalon {

// The progress starts at 1, its resting end, so the first text stands without a roll.
DigitRoll::DigitRoll(QString text, std::function<void()> changed, QObject* parent)
    : QObject(parent)
    , m_text(std::move(text))
    , m_progress(new MovingValue(1, std::move(changed), this))
{
}

DigitRoll* DigitRoll::attach(QLabel* label)
{
    auto* roll = new DigitRoll(label->text(), [label] { label->update(); }, label);
    roll->m_label = label;
    label->installEventFilter(roll);
    return roll;
}

bool DigitRoll::isRolling() const
{
    return m_progress->isMoving();
}

void DigitRoll::setText(const QString& text, int direction, const Style& style, bool animate)
{
    // Setting the same text again leaves a roll under way undisturbed.
    if (text == m_text) {
        return;
    }
    // A change in the middle of a roll starts from what is now in place.
    m_outgoing = m_text;
    m_text = text;
    // A direction of 0 counts as upward.
    m_direction = direction < 0 ? -1 : 1;
    m_travel = style.travel;
    if (m_label) {
        // The label takes the new text at once, so its size hint fits the arriving text throughout
        // the roll.
        m_label->setText(text);
    }
    if (!animate || m_outgoing.isEmpty() || style.movement.duration() <= 0) {
        m_outgoing.clear();
        m_progress->jumpTo(1);
        return;
    }
    m_progress->jumpTo(0);
    m_progress->moveTo(1, style.movement);
}

RollFrame DigitRoll::frame(double height) const
{
    if (!isRolling()) {
        return {};
    }
    // The travel is a share of the height: 0.5 of a height of 24 gives a distance of 12.
    return RollFrame::at(m_progress->value(), m_travel * height, m_direction);
}

void DigitRoll::paint(QPainter& painter, const QRectF& clip, double height,
    const std::function<void(const QString& text)>& draw) const
{
    if (!isRolling()) {
        draw(m_text);
        return;
    }
    const RollFrame now = frame(height);
    painter.save();
    // Narrows the caller's clip instead of replacing it.
    painter.setClipRect(clip, Qt::IntersectClip);
    const auto drawAt = [&](const QString& text, double y, double opacity) {
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.translate(0, y);
        draw(text);
        painter.restore();
    };
    drawAt(m_outgoing, now.outgoingY, now.outgoingOpacity);
    drawAt(m_text, now.incomingY, now.incomingOpacity);
    painter.restore();
}

bool DigitRoll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_label || event->type() != QEvent::Paint || !isRolling()) {
        return false;
    }
    // Both texts drawn as the label draws plain text, each moved and faded, clipped to the label.
    // A text set on the label directly meanwhile (a new wrap after a resize) is the one arriving.
    QLabel* label = m_label;
    m_text = label->text();
    QPainter painter(label);
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // Resolves left and right for the label's layout direction, so a right-to-left label keeps its
    // side during the roll.
    int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    paint(painter, QRectF(label->rect()), area.height(), [&](const QString& text) {
        label->style()->drawItemText(
            &painter, area, flags, label->palette(), label->isEnabled(), text, label->foregroundRole());
    });
    // Ends the event here, or the label would paint its own text over both copies.
    return true;
}

} // namespace kestrivalon
