/*
 * Draws a row of text segments with one chosen, and lets the mouse, the arrow keys and assistive
 * tools change the choice. All three end in choose(), which checks the index, stores it in
 * m_current and emits activated(); setCurrentIndex() changes it without that signal. Painting, hit
 * testing and the placing of the accessible children all take their rectangles from segmentRect(),
 * so they agree in both layout directions.
 */
#include "SettingsWindow/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Design/Appearance.h"
#include "Design/FocusRing.h"
#include "Design/Ink.h"
#include "SettingsWindow/AccessibleChoice.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

SegmentedControl::SegmentedControl(QStringList titles, QWidget* parent, Widths widths)
    : QWidget(parent)
    , m_titles(std::move(titles))
    , m_widths(widths)
{
    // Screen readers meet it as a group of radio buttons, one a segment, named by the row's
    // title (the caller's accessible name) and valued by the chosen segment.
    markAsChoiceControl(this, AccessibleChoice::Kind::radioButton);
    setFont(FormFonts::body());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int index = 0; index < m_titles.size(); ++index) {
        m_segments.push_back(new AccessibleChoice(AccessibleChoice::Kind::radioButton, m_titles.at(index),
            [this, index] { return m_current == index; }, [this, index] { choose(index); }, this));
    }
    placeSegments();
}

// For changes made by code: it repaints and tells assistive tools, but does not emit activated(),
// so showing a stored value cannot be taken for a user's choice. The index is not checked against
// the titles.
void SegmentedControl::setCurrentIndex(int index)
{
    if (index != m_current) {
        m_current = index;
        update();
        AccessibleChoice::choiceChanged(*this);
    }
}

void SegmentedControl::placeSegments()
{
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        m_segments[static_cast<std::size_t>(index)]->setGeometry(segmentRect(index).toAlignedRect());
    }
}

void SegmentedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSegments();
}

void SegmentedControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Direction changes the order of the segments and the font changes their widths, both without
    // a resize, so the children have to be placed again here.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) {
        placeSegments();
    }
}

void SegmentedControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    AccessibleChoice::focusChosen(*this);
}

void SegmentedControl::choose(int index)
{
    // Callers rely on this check: segmentAt() gives -1 beside the segments, and an arrow key at
    // either end steps one too far. Both do nothing, so the choice never wraps around.
    if (!isEnabled() || index < 0 || index >= m_titles.size() || index == m_current) {
        return;
    }
    m_current = index;
    update();
    AccessibleChoice::choiceChanged(*this);
    Q_EMIT activated(index);
}

double SegmentedControl::segmentWidth(int index) const
{
    const QFontMetricsF metrics(font());
    if (m_widths == Widths::fitted) {
        // Text is drawn centered, so the 22 leaves 11 at each side. For texts 30.2 and 41.6 wide,
        // fitted segments are 53 and 64; otherwise both are 64.
        return std::ceil(metrics.horizontalAdvance(m_titles.at(index))) + 22;
    }
    double widest = 0;
    for (const QString& title : m_titles) {
        widest = std::max(widest, metrics.horizontalAdvance(title));
    }
    return std::ceil(widest) + 22;
}

double SegmentedControl::segmentsWidth() const
{
    double total = 0;
    for (int index = 0; index < m_titles.size(); ++index) {
        total += segmentWidth(index);
    }
    return total;
}

QSize SegmentedControl::sizeHint() const
{
    // The extra 2 is one pixel at each end for the frame, matching the 1 where segmentRect()
    // starts.
    return {static_cast<int>(std::ceil(m_titles.isEmpty() ? 22.0 : segmentsWidth())) + 2, 24};
}

QRectF SegmentedControl::segmentRect(int index) const
{
    // The segments stand side by side from the leading edge: from the right, right to left.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    double x = 1;
    for (int before = 0; before < m_titles.size(); ++before) {
        // For widths 50, 60 and 70, the first segment starts at 1 left to right, but at 1 + 60 +
        // 70 = 131 right to left.
        const bool standsBefore = rightToLeft ? before > index : before < index;
        if (standsBefore) {
            x += segmentWidth(before);
        }
    }
    return {x, 1, segmentWidth(index), height() - 2.0};
}

int SegmentedControl::segmentAt(const QPoint& position) const
{
    for (int index = 0; index < m_titles.size(); ++index) {
        // A QRectF contains its edges, so a point on the border of two segments goes to the lower
        // index.
        if (segmentRect(index).contains(position)) {
            return index;
        }
    }
    return -1;
}

void SegmentedControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    // The half pixel puts the one-pixel pen in the middle of a pixel row, which keeps the straight
    // edges sharp.
    const QRectF frame(0.5, 0.5, segmentsWidth() + 1, height() - 1.0);
    painter.setPen(QPen(Ink::separator.color(appearance).darker(appearance == Appearance::dark ? 60 : 140), 1));
    painter.setBrush(Ink::fill.color(appearance));
    painter.drawRoundedRect(frame, 6, 6);
    for (int index = 0; index < m_titles.size(); ++index) {
        const QRectF segment = segmentRect(index);
        const bool chosen = index == m_current;
        if (chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink::accent.color(appearance));
            painter.drawRoundedRect(segment.adjusted(1, 1, -1, -1), 5, 5);
        } else if (index > 0 && index - 1 != m_current) {
            const QRectF previous = segmentRect(index - 1);
            // Right to left, the previous segment stands to the right, so the shared border is its
            // left edge.
            const double x = layoutDirection() == Qt::RightToLeft ? previous.left() : segment.left();
            painter.setPen(QPen(Ink::separator.color(appearance).darker(130), 1));
            painter.drawLine(QPointF(x, segment.top() + 5), QPointF(x, segment.bottom() - 5));
        }
        painter.setPen(chosen ? Ink::onAccent.color(appearance) : Ink::text.color(appearance));
        painter.drawText(segment, Qt::AlignCenter, m_titles.at(index));
    }
    FocusRing::paint(painter, *this, frame.adjusted(-0.5, -0.5, 0.5, 0.5), 6.5);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        choose(segmentAt(event->position().toPoint()));
        return;
    }
    QWidget::mousePressEvent(event);
}

void SegmentedControl::keyPressEvent(QKeyEvent* event)
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    if (event->key() == Qt::Key_Left) {
        // Arrows follow what is seen: right to left, the next index stands to the left.
        choose(m_current + (rightToLeft ? 1 : -1));
    } else if (event->key() == Qt::Key_Right) {
        choose(m_current + (rightToLeft ? -1 : 1));
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace kestrivalon
