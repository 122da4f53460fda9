#include "Design/AccessibleMarks.h"

#include "Design/AccessibleHeading.h"

#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLocale>
#include <QVariant>

namespace kestrivalon {

namespace {

constexpr const char* hiddenProperty = "kestrivalonAccessibleHidden";
constexpr const char* textProperty = "kestrivalonAccessibleText";
constexpr const char* controlName = "kestrivalonAccessibleControl";

// What a widget marked as a control tells a screen reader: its role, its value and the actions
// it runs. A child of the widget, so it goes with it.
struct MarkedControl : QObject {
    MarkedControl(QWidget* widget, QAccessible::Role controlRole)
        : QObject(widget)
        , role(controlRole)
    {
        setObjectName(QLatin1String(controlName));
    }
    QAccessible::Role role;
    std::function<QString()> value;
    std::vector<std::pair<QString, std::function<void()>>> actions;
    // A number a stepper keeps within a range, and how a screen reader sets it.
    struct Number {
        int minimum = 0;
        int maximum = 0;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    std::optional<Number> number;
};

MarkedControl* controlOf(QObject* object)
{
    // Only this file names a child so, and always a `MarkedControl`.
    return static_cast<MarkedControl*>(
        object->findChild<QObject*>(QLatin1String(controlName), Qt::FindDirectChildrenOnly));
}

// The widget's control, made with the role the first time.
MarkedControl* controlFor(QWidget* widget, QAccessible::Role role)
{
    MarkedControl* control = controlOf(widget);
    if (!control) {
        control = new MarkedControl(widget, role);
    }
    control->role = role;
    return control;
}

class HiddenInterface final : public QAccessibleWidget {
public:
    explicit HiddenInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// One text: the widget's own name, its children then read on their own (a bar's hint beside its
// badge), or else its children's names joined, none of them on its own.
class TextInterface final : public QAccessibleWidget {
public:
    explicit TextInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || namedItself()) {
            return QAccessibleWidget::text(kind);
        }
        QStringList names;
        for (const QWidget* child : widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->accessibleName().isEmpty()) {
                names.append(child->accessibleName());
            }
        }
        return names.join(QLatin1Char('\n'));
    }
    int childCount() const override { return namedItself() ? QAccessibleWidget::childCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return namedItself() ? QAccessibleWidget::child(index) : nullptr;
    }

private:
    bool namedItself() const { return !widget()->accessibleName().isEmpty(); }
};

// A button with a value, a link or a stepper: named by its accessible name (else a button's text),
// valued and acting as its marked control says. A link or a stepper is read as one element; a
// stepper's number is also a value a screen reader reads and sets as a number.
class ControlInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ControlInterface(QWidget* widget, MarkedControl* control)
        : QAccessibleWidget(widget, control->role)
        , m_control(control)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = role() == QAccessible::Link;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return m_control->value ? m_control->value() : QString();
        }
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
                result = button->text();
            }
        }
        return result;
    }

    int childCount() const override { return readAsOne() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return readAsOne() ? nullptr : QAccessibleWidget::child(index);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        for (const auto& action : m_control->actions) {
            names.append(action.first);
        }
        return names;
    }
    void doAction(const QString& name) override
    {
        for (const auto& [actionName, run] : m_control->actions) {
            if (actionName == name && widget()->isEnabled()) {
                run();
            }
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && m_control->number) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return m_control->number->get(); }
    void setCurrentValue(const QVariant& value) override { m_control->number->set(value.toInt()); }
    QVariant maximumValue() const override { return m_control->number->maximum; }
    QVariant minimumValue() const override { return m_control->number->minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool readAsOne() const { return role() == QAccessible::Link || role() == QAccessible::SpinBox; }

    MarkedControl* m_control;
};

QAccessibleInterface* marksFactory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->property(hiddenProperty).toBool()) {
        return new HiddenInterface(widget);
    }
    if (widget->property(textProperty).toBool() && !isAccessibleHeading(widget)) {
        return new TextInterface(widget);
    }
    if (MarkedControl* control = controlOf(widget)) {
        return new ControlInterface(widget, control);
    }
    return nullptr;
}

// Installs the factory once, and drops an interface Qt made for the widget before it was marked,
// so that the next question reaches the factory.
void marked(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(marksFactory);
        return true;
    }();
    (void)installed;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && dynamic_cast<HiddenInterface*>(made) == nullptr
        && dynamic_cast<TextInterface*>(made) == nullptr && dynamic_cast<ControlInterface*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void hideFromAccessibility(QWidget* widget)
{
    widget->setProperty(hiddenProperty, true);
    marked(widget);
}

void markAsAccessibleText(QWidget* widget)
{
    widget->setProperty(textProperty, true);
    marked(widget);
}

void setAccessibleValue(QAbstractButton* button, const QString& value)
{
    const bool first = controlOf(button) == nullptr;
    MarkedControl* control = controlFor(button, QAccessible::Button);
    control->value = [value] { return value; };
    control->actions = {{QAccessibleActionInterface::pressAction(), [button] { button->click(); }}};
    if (first) {
        marked(button);
    }
    button->setAccessibleDescription(value);
}

void markAsAccessibleLink(QWidget* widget, std::function<void()> activate)
{
    const bool first = controlOf(widget) == nullptr;
    controlFor(widget, QAccessible::Link)->actions
        = {{QAccessibleActionInterface::pressAction(), std::move(activate)}};
    if (first) {
        marked(widget);
    }
}

void markAsAccessibleStepper(QWidget* stepper, const QString& name, int minimum, int maximum,
    std::function<int()> value, std::function<void(int)> setValue)
{
    const bool first = controlOf(stepper) == nullptr;
    MarkedControl* control = controlFor(stepper, QAccessible::SpinBox);
    control->number = MarkedControl::Number{minimum, maximum, value, setValue};
    control->value = [value] { return QLocale().toString(value()).remove(QLocale().groupSeparator()); };
    control->actions = {{QAccessibleActionInterface::increaseAction(), [value, setValue] { setValue(value() + 1); }},
        {QAccessibleActionInterface::decreaseAction(), [value, setValue] { setValue(value() - 1); }}};
    stepper->setAccessibleName(name);
    if (first) {
        marked(stepper);
    }
}

} // namespace kestrivalon
