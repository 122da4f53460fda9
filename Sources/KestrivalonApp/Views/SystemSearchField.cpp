#include "Views/SystemSearchField.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

namespace kestrivalon {

namespace {

// A magnifier drawn in the text colour, so the field needs no icon theme.
QIcon magnifierIcon(const QColor& colour)
{
    constexpr int side = 16;
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(2.5, 2.5, 8.0, 8.0));
    painter.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
    return QIcon(pixmap);
}

qreal fontScale(SystemSearchField::ControlSize size)
{
    switch (size) {
    case SystemSearchField::ControlSize::mini:
        return 0.8;
    case SystemSearchField::ControlSize::small:
        return 0.9;
    case SystemSearchField::ControlSize::regular:
        return 1.0;
    case SystemSearchField::ControlSize::large:
    case SystemSearchField::ControlSize::extraLarge:
        return 1.15;
    }
    return 1.0;
}

} // namespace

SystemSearchField::SystemSearchField(int focusRequest, QWidget* parent)
    : QLineEdit(parent)
    , m_focusRequest(focusRequest)
{
    setClearButtonEnabled(true);
    QColor magnifierColour = palette().color(QPalette::PlaceholderText);
    addAction(magnifierIcon(magnifierColour), QLineEdit::LeadingPosition);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SystemSearchField::setSearchText(const QString& text)
{
    if (this->text() != text) {
        setText(text);
    }
}

void SystemSearchField::setPrompt(const QString& prompt)
{
    if (placeholderText() != prompt) {
        setPlaceholderText(prompt);
    }
}

void SystemSearchField::setFocusRequest(int focusRequest)
{
    if (focusRequest == m_focusRequest) {
        return;
    }
    m_focusRequest = focusRequest;
    // The field becomes its window's focus widget; the window itself is not brought forward, so
    // a request never takes the keyboard from another window.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            setFocus(Qt::OtherFocusReason);
        }
    });
}

void SystemSearchField::setControlSize(ControlSize size)
{
    m_controlSize = size;
    QFont font = QApplication::font(this);
    font.setPointSizeF(font.pointSizeF() * fontScale(size));
    setFont(font);
}

void SystemSearchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT submitted();
        return;
    }
    // Escape empties a search field as its clear button does; on an empty field it goes on to
    // the window (which may close).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        event->accept();
        clear();
        Q_EMIT textEdited(QString());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kestrivalon
