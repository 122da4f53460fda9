/*
 * Answers a screen reader's questions about a button: selection and value are fetched through the
 * owner's callbacks at each query rather than stored, and a press comes back as a click. Code that
 * changes the choice announces it through selectionChanged.
 */
#include "Design/SelectableButtonAccessible.h"

#include <QAbstractButton>

namespace kestrivalon {

SelectableButtonAccessible::SelectableButtonAccessible(
    QAbstractButton* button, std::function<bool()> isSelected, std::function<QString()> value)
    : QAccessibleWidget(button, QAccessible::Button)
    , m_isSelected(std::move(isSelected))
    , m_value(std::move(value))
{
}

QAccessible::State SelectableButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    // Called unchecked, so isSelected must hold a function; only value may be left empty.
    state.selected = m_isSelected();
    return state;
}

QString SelectableButtonAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value && m_value) {
        return m_value();
    }
    QString result = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && result.isEmpty()) {
        result = static_cast<const QAbstractButton*>(widget())->text();
    }
    return result;
}

QStringList SelectableButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void SelectableButtonAccessible::doAction(const QString& name)
{
    if (name == pressAction() && widget()->isEnabled()) {
        static_cast<QAbstractButton*>(widget())->click();
    }
}

void SelectableButtonAccessible::selectionChanged(QAbstractButton* button)
{
    // These flags name the part of the state that changed, not its new value, so the same event
    // serves choosing and unchoosing.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace kestrivalon
