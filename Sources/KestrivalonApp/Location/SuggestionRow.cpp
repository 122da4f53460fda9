#include "Location/SuggestionRow.h"
#include "Localization/DisplayTexts.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestrivalon {

namespace {

constexpr int verticalPadding = 2;
constexpr int spacing = 10;
constexpr int pinSide = 20;
constexpr int lineGap = 1;
const QString returnGlyph = QStringLiteral("\u23CE");

void drawPin(QPainter& painter, const QRectF& box, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(box);
    // A white map pin inside the filled circle.
    const QPointF centre = box.center();
    const qreal radius = box.width() * 0.17;
    QPainterPath pin;
    pin.addEllipse(QPointF(centre.x(), centre.y() - radius * 0.6), radius, radius);
    pin.moveTo(centre.x() - radius * 0.55, centre.y() - radius * 0.1);
    pin.lineTo(centre.x(), centre.y() + radius * 2.0);
    pin.lineTo(centre.x() + radius * 0.55, centre.y() - radius * 0.1);
    pin.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(pin.simplified());
}

} // namespace

SuggestionRow::SuggestionRow(const QString& title, const QString& subtitle, bool isFirst, QWidget* parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_subtitle(subtitle)
    , m_isFirst(isFirst)
    , m_accent(palette().color(QPalette::Highlight))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(title);
    setAccessibleName(subtitle.isEmpty() ? title : title + listSeparator() + subtitle);
}

void SuggestionRow::setAccentColor(const QColor& colour)
{
    m_accent = colour;
    update();
}

QColor SuggestionRow::pinColor() const
{
    if (m_isFirst || m_isHovered) {
        return m_accent;
    }
    QColor tertiary = palette().color(QPalette::WindowText);
    tertiary.setAlphaF(0.3f);
    return tertiary;
}

QFont SuggestionRow::calloutFont() const
{
    QFont callout = font();
    callout.setPointSizeF(callout.pointSizeF() * 0.9);
    return callout;
}

QSize SuggestionRow::sizeHint() const
{
    const QFontMetrics title(font());
    const QFontMetrics callout(calloutFont());
    int textHeight = title.height();
    if (!m_subtitle.isEmpty()) {
        textHeight += lineGap + callout.height();
    }
    const int width = pinSide + spacing + std::max(title.horizontalAdvance(m_title), callout.horizontalAdvance(m_subtitle))
        + spacing + callout.horizontalAdvance(returnGlyph);
    return {width, std::max(textHeight, pinSide) + 2 * verticalPadding};
}

void SuggestionRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect().adjusted(0, verticalPadding, 0, -verticalPadding);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const auto mirrored = [&](QRect box) {
        return rightToLeft ? QRect(area.right() - box.right() + area.left(), box.top(), box.width(), box.height()) : box;
    };

    const QRect pin(area.left(), area.center().y() - pinSide / 2, pinSide, pinSide);
    drawPin(painter, mirrored(pin), isEnabled() ? pinColor() : palette().color(QPalette::Disabled, QPalette::WindowText));

    const QFontMetrics calloutMetrics(calloutFont());
    int textRight = area.right();
    QColor tertiary = palette().color(QPalette::WindowText);
    tertiary.setAlphaF(0.3f);
    if (m_isFirst) {
        const int glyphWidth = calloutMetrics.horizontalAdvance(returnGlyph);
        const QRect glyph(area.right() - glyphWidth, area.top(), glyphWidth, area.height());
        painter.setFont(calloutFont());
        painter.setPen(tertiary);
        painter.drawText(mirrored(glyph), Qt::AlignVCenter | Qt::AlignHCenter, returnGlyph);
        textRight = glyph.left() - 8;
    }

    const int textLeft = pin.right() + 1 + spacing;
    const QFontMetrics titleMetrics(font());
    int textHeight = titleMetrics.height();
    if (!m_subtitle.isEmpty()) {
        textHeight += lineGap + calloutMetrics.height();
    }
    const int top = area.center().y() - textHeight / 2;
    const Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignTop;
    const QRect titleBox(textLeft, top, std::max(0, textRight - textLeft), titleMetrics.height());
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(mirrored(titleBox), alignment,
        titleMetrics.elidedText(m_title, Qt::ElideRight, titleBox.width()));
    if (!m_subtitle.isEmpty()) {
        QColor secondary = palette().color(QPalette::WindowText);
        secondary.setAlphaF(0.6f);
        const QRect subtitleBox(textLeft, titleBox.bottom() + 1 + lineGap, titleBox.width(), calloutMetrics.height());
        painter.setFont(calloutFont());
        painter.setPen(secondary);
        painter.drawText(mirrored(subtitleBox), alignment,
            calloutMetrics.elidedText(m_subtitle, Qt::ElideRight, subtitleBox.width()));
    }
}

void SuggestionRow::enterEvent(QEnterEvent* event)
{
    m_isHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SuggestionRow::leaveEvent(QEvent* event)
{
    m_isHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace kestrivalon
