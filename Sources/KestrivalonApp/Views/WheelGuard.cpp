#include "Views/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace kestrivalon {

namespace {

constexpr const char* valueControlProperty = "kestrivalonValueControl";

// The value control a wheel event reached, itself or the control it belongs to (an editable
// drop-down list's line edit, a spin box's editor).
QWidget* guardedControl(QWidget* widget)
{
    for (QWidget* candidate = widget; candidate != nullptr && !candidate->isWindow();
         candidate = candidate->parentWidget()) {
        if (WheelGuard::holdsValue(candidate)) {
            return candidate;
        }
        if (candidate != widget) {
            break;
        }
    }
    return nullptr;
}

QAbstractScrollArea* enclosingScrollArea(QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            return area;
        }
        if (ancestor->isWindow()) {
            break;
        }
    }
    return nullptr;
}

} // namespace

void WheelGuard::install()
{
    static WheelGuard* guard = nullptr;
    if (guard == nullptr && qApp != nullptr) {
        guard = new WheelGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

void WheelGuard::markValueControl(QWidget* control)
{
    control->setProperty(valueControlProperty, true);
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
        control->setFocusPolicy(Qt::StrongFocus);
    }
}

bool WheelGuard::holdsValue(const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget) != nullptr) {
        return false;
    }
    return qobject_cast<const QComboBox*>(widget) != nullptr || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr
        || qobject_cast<const QAbstractSlider*>(widget) != nullptr || widget->property(valueControlProperty).toBool();
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Polish) {
        // A control that takes the focus from the wheel would let the first turn of the wheel
        // over it change its value; the keyboard and a click still give it the focus.
        if (holdsValue(widget) && (widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
            widget->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
    }
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    QWidget* control = guardedControl(widget);
    if (control == nullptr) {
        return false;
    }
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (QAbstractScrollArea* area = enclosingScrollArea(control)) {
        QWidget* viewport = area->viewport();
        QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
            wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
            wheel->inverted(), Qt::MouseEventNotSynthesized, wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &scroll);
        wheel->accept();
        return true;
    }
    // Outside a scroll area the wheel has nothing to scroll; the control still keeps its value.
    wheel->ignore();
    return true;
}

} // namespace kestrivalon
