/*
 * Presents the options of a self-painted control to assistive technology as elements of their own,
 * through a factory registered with Qt. The factory knows an option by its type and a control by a
 * property set on it, and gives each its own interface. No choice is stored here: states, values
 * and focus come from asking the options' callbacks again. So a control must update its own choice
 * first and call choiceChanged afterwards, or the old choice is reported.
 */
#include "SettingsWindow/AccessibleChoice.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace kestrivalon {

namespace {

// Key of the dynamic property that marks a control; its value is the Kind as an int, which
// choiceFactory reads back.
constexpr const char* choiceControlProperty = "kestrivalonChoiceControl";

// Used both for the interface's role and for spotting an interface of another role in
// markAsChoiceControl, so the two must agree.
QAccessible::Role controlRole(AccessibleChoice::Kind kind)
{
    return kind == AccessibleChoice::Kind::listItem ? QAccessible::List : QAccessible::Grouping;
}

// Direct children only: options that belong to a control nested inside this one are not counted.
QList<AccessibleChoice*> optionsOf(const QWidget& control)
{
    return control.findChildren<AccessibleChoice*>(Qt::FindDirectChildrenOnly);
}

// The first option that reports itself chosen, or null when none does, which callers have to
// handle.
AccessibleChoice* chosenOf(const QWidget& control)
{
    for (AccessibleChoice* option : optionsOf(control)) {
        if (option->isChosen()) {
            return option;
        }
    }
    return nullptr;
}

class ChoiceInterface final : public QAccessibleWidget {
public:
    explicit ChoiceInterface(AccessibleChoice* option)
        : QAccessibleWidget(option,
              option->kind() == AccessibleChoice::Kind::listItem ? QAccessible::ListItem : QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool chosen = option()->isChosen();
        if (option()->kind() == AccessibleChoice::Kind::listItem) {
            state.selectable = true;
            state.selected = chosen;
        } else {
            state.checkable = true;
            state.checked = chosen;
        }
        // The control takes the keys; of its options, the chosen one is where they act.
        const QWidget* control = option()->parentWidget();
        // The option's own focus policy is NoFocus, so both flags are taken from the control
        // instead. If a sidebar has the focus and its third row is chosen, just that row reports
        // it.
        state.focusable = control != nullptr && control->focusPolicy() != Qt::NoFocus;
        state.focused = chosen && control != nullptr && control->hasFocus();
        return state;
    }

    QStringList actionNames() const override
    {
        return option()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& name) override
    {
        // Checked again here, since the option may have been disabled after a client read the
        // action names.
        if (name == pressAction() && option()->isEnabled()) {
            option()->choose();
        }
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }

private:
    AccessibleChoice* option() const { return static_cast<AccessibleChoice*>(widget()); }
};

class ChoiceControlInterface final : public QAccessibleWidget {
public:
    ChoiceControlInterface(QWidget* control, AccessibleChoice::Kind kind)
        : QAccessibleWidget(control, controlRole(kind))
        , m_kind(kind)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A row of segments says which one is chosen, as a picker says its value.
        if (kind == QAccessible::Value && m_kind == AccessibleChoice::Kind::radioButton) {
            const AccessibleChoice* chosen = chosenOf(*widget());
            return chosen != nullptr ? chosen->accessibleName() : QString();
        }
        return QAccessibleWidget::text(kind);
    }

    // For Qt the focus is on the control itself; this passes it on to the chosen option. Without
    // focus or a chosen option the default answer stands.
    QAccessibleInterface* focusChild() const override
    {
        if (widget()->hasFocus()) {
            if (AccessibleChoice* chosen = chosenOf(*widget())) {
                return QAccessible::queryAccessibleInterface(chosen);
            }
        }
        return QAccessibleWidget::focusChild();
    }

private:
    AccessibleChoice::Kind m_kind;
};

// Returning null leaves the object to the other installed factories, so ordinary widgets keep
// their usual interfaces.
QAccessibleInterface* choiceFactory(const QString& /*className*/, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (auto* option = qobject_cast<AccessibleChoice*>(object)) {
        return new ChoiceInterface(option);
    }
    // An object without the mark yields an invalid variant. The widget cast below relies on the
    // isWidgetType check above.
    const QVariant kind = object->property(choiceControlProperty);
    if (kind.isValid()) {
        return new ChoiceControlInterface(
            static_cast<QWidget*>(object), static_cast<AccessibleChoice::Kind>(kind.toInt()));
    }
    return nullptr;
}

void installChoiceFactory()
{
    // One factory for the process; it answers only for options and the controls marked.
    static const bool installed = [] {
        QAccessible::installFactory(choiceFactory);
        return true;
    }();
    (void)installed;
}

// Qt may have made and kept a plain interface before the widget became what it is (while its
// base class was being built); dropping it makes the next question reach the factory.
void dropInterfaceOtherThan(QObject* object, QAccessible::Role role)
{
    // The role serves as the test: an interface with the expected role is kept, one with another
    // role was made too early.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
        made != nullptr && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

AccessibleChoice::AccessibleChoice(
    Kind kind, const QString& title, std::function<bool()> isChosen, std::function<void()> choose, QWidget* control)
    : QWidget(control)
    , m_kind(kind)
    , m_isChosen(std::move(isChosen))
    , m_choose(std::move(choose))
{
    // The factory must be in place before the query in dropInterfaceOtherThan, which may itself
    // create the interface. Both calls belong in the body, where the object already counts as an
    // AccessibleChoice and m_kind is set.
    installChoiceFactory();
    dropInterfaceOtherThan(this, kind == Kind::listItem ? QAccessible::ListItem : QAccessible::RadioButton);
    // It only marks where the option is painted: the control draws it and takes its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The name also becomes the control's value when a segment is chosen.
    setAccessibleName(title);
}

// Without a callback nothing happens. No event is sent from here; that is left to choiceChanged.
void AccessibleChoice::choose() const
{
    if (m_choose) {
        m_choose();
    }
}

void AccessibleChoice::choiceChanged(QWidget& control)
{
    const QList<AccessibleChoice*> options = optionsOf(control);
    for (AccessibleChoice* option : options) {
        // The flags say which state changed, not its new value. Every option gets the event
        // because the previously chosen one isn't recorded.
        QAccessible::State changed;
        if (option->kind() == Kind::listItem) {
            changed.selected = true;
        } else {
            changed.checked = true;
        }
        QAccessibleStateChangeEvent event(option, changed);
        QAccessible::updateAccessibility(&event);
    }
    // The first option's kind stands for all of them, so a control shouldn't mix kinds. A list has
    // no value to announce.
    if (!options.isEmpty() && options.front()->kind() == Kind::radioButton) {
        const AccessibleChoice* chosen = chosenOf(control);
        QAccessibleValueChangeEvent event(&control, chosen != nullptr ? chosen->accessibleName() : QString());
        QAccessible::updateAccessibility(&event);
    }
    focusChosen(control);
}

void AccessibleChoice::focusChosen(QWidget& control)
{
    // Without this check, a change made while the user is elsewhere would pull the screen reader
    // to this control.
    if (!control.hasFocus()) {
        return;
    }
    if (AccessibleChoice* chosen = chosenOf(control)) {
        QAccessibleEvent event(chosen, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void markAsChoiceControl(QWidget* control, AccessibleChoice::Kind kind)
{
    installChoiceFactory();
    // Set before the query below, since the factory recognises the control by this property.
    control->setProperty(choiceControlProperty, static_cast<int>(kind));
    dropInterfaceOtherThan(control, controlRole(kind));
}

} // namespace kestrivalon
