#include "Views/ReturnActivation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace kestrivalon {

namespace {

enum class Pressed { nothing, button, dropDown };

// What Return does on this widget when it has the focus.
Pressed pressedBy(QObject* watched)
{
    if (!watched->isWidgetType()) {
        return Pressed::nothing;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->hasFocus() || !widget->isEnabled()) {
        return Pressed::nothing;
    }
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        return Pressed::button;
    }
    // An editable drop-down's text field keeps Return for itself, as every text field does.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && !combo->isEditable()) {
        return Pressed::dropDown;
    }
    return Pressed::nothing;
}

} // namespace

void ReturnActivation::install()
{
    static ReturnActivation* filter = nullptr;
    if (filter == nullptr && qApp != nullptr) {
        filter = new ReturnActivation(qApp);
        qApp->installEventFilter(filter);
    }
}

bool ReturnActivation::isActivationKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool ReturnActivation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isActivationKey(*key)) {
        return false;
    }
    const Pressed pressed = pressedBy(watched);
    if (pressed == Pressed::nothing) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // The focused control takes the key before any shortcut of its window does.
        key->accept();
        return true;
    }
    // Holding the key down presses once, as a click does.
    if (!key->isAutoRepeat()) {
        if (pressed == Pressed::button) {
            static_cast<QAbstractButton*>(watched)->click();
        } else {
            static_cast<QComboBox*>(watched)->showPopup();
        }
    }
    key->accept();
    return true;
}

} // namespace kestrivalon
