/*
 * Keeps a label's colour and side in step with the palette and layout direction around it.
 * Construction applies both once, and later change events apply them again. What the caller asked
 * for is stored apart from what was last handed to QLabel, so the result can be worked out afresh.
 */
#include "AppWindow/ThemedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "Design/FocusRing.h"

namespace kestrivalon {

ThemedLabel::ThemedLabel(const QString& text, const QFont& font, AdaptiveColor role, QWidget* parent)
    : QLabel(text, parent)
    , m_role(role)
    , m_alignment(QLabel::alignment())
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    applyRole();
    applyAlignment();
}

void ThemedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && (textInteractionFlags() & Qt::LinksAccessibleByKeyboard) != 0) {
        QPainter painter(this);
        FocusRing::paint(painter, *this, QRectF(rect()), 4);
    }
}

void ThemedLabel::setRole(AdaptiveColor role)
{
    if (role != m_role) {
        m_role = role;
        applyRole();
    }
}

void ThemedLabel::setTextIfChanged(const QString& value)
{
    if (value != text()) {
        setText(value);
    }
}

void ThemedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Clearing the applied value keeps applyAlignment from taking QLabel's old alignment for a
    // newer request and overwriting this one.
    m_appliedAlignment = {};
    applyAlignment();
}

void ThemedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyRole();
    }
    if (event->type() == QEvent::LayoutDirectionChange) {
        applyAlignment();
    }
}

void ThemedLabel::applyAlignment()
{
    // A caller holding the label as a QLabel may have set an alignment past ours: that one is the
    // alignment asked for now.
    if (QLabel::alignment() != m_appliedAlignment && m_appliedAlignment != Qt::Alignment()) {
        m_alignment = QLabel::alignment();
    }
    // In a right-to-left layout an asked AlignLeft is applied as AlignRight; m_alignment still
    // holds AlignLeft, so a switch back restores it.
    m_appliedAlignment = QStyle::visualAlignment(layoutDirection(), m_alignment);
    QLabel::setAlignment(m_appliedAlignment);
}

void ThemedLabel::applyRole()
{
    if (m_applying) {
        return;
    }
    // Only the text roles are set: the window colour stays inherited, and it is what tells the
    // appearance.
    const QColor colour = m_role.color(appearanceOf(*this));
    QPalette palette = this->palette();
    // A default colour that merely happens to match is still written, because the brush must also
    // be marked as set.
    if (palette.color(QPalette::WindowText) == colour && palette.isBrushSet(QPalette::Active, QPalette::WindowText)) {
        return;
    }
    // setPalette can send a PaletteChange, which changeEvent answers with applyRole; the flag ends
    // that nested call.
    m_applying = true;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    setPalette(palette);
    m_applying = false;
}

} // namespace kestrivalon
