#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>
#include <QWidget>

namespace kestrivalon {

// One element that assistive technology finds under a window, as a screen reader would list it.
struct AccessibleElement {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QStringList actions;
    QString toolTip;
    bool selected = false;
    bool checked = false;
    QString description;
    // Takes the keyboard focus (or its chosen part does).
    bool focusable = false;
    // The names of the elements that label it (a pop-up list's title, on Linux).
    QStringList labelledBy;
};

// Every element under the widget (itself included) that has a name or a value, depth first in
// the order the interfaces give their children; hidden widgets are left out.
inline std::vector<AccessibleElement> accessibleElements(QWidget& top)
{
    std::vector<AccessibleElement> found;
    const auto walk = [&found](const auto& self, QAccessibleInterface* element) -> void {
        if (element == nullptr || element->state().invisible) {
            return;
        }
        const QString name = element->text(QAccessible::Name);
        const QString value = element->text(QAccessible::Value);
        if (!name.isEmpty() || !value.isEmpty()) {
            QStringList actions;
            if (QAccessibleActionInterface* acting = element->actionInterface()) {
                actions = acting->actionNames();
            }
            const auto* widget = qobject_cast<const QWidget*>(element->object());
            const QAccessible::State state = element->state();
            QStringList labels;
            for (const auto& [label, relation] : element->relations(QAccessible::Label)) {
                labels << label->text(QAccessible::Name);
            }
            found.push_back({element->role(), name, value, actions, widget ? widget->toolTip() : QString(),
                static_cast<bool>(state.selected), static_cast<bool>(state.checked),
                element->text(QAccessible::Description), static_cast<bool>(state.focusable), labels});
        }
        for (int i = 0; i < element->childCount(); ++i) {
            self(self, element->child(i));
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(&top));
    return found;
}

// The widgets under the top one that take the keyboard focus but give assistive technology no
// name to say, as "class name (object name)"; hidden widgets are left out.
inline QStringList unnamedFocusableWidgets(QWidget& top)
{
    QStringList unnamed;
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&top) || !(widget->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
        if (element != nullptr && element->text(QAccessible::Name).trimmed().isEmpty()
            && element->relations(QAccessible::Label).isEmpty()) {
            unnamed << QStringLiteral("%1 (%2)").arg(
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        }
    }
    return unnamed;
}

// The pictures under the top widget that a screen reader would meet with nothing to say (an
// image without a name), as "class name (object name)"; hidden widgets, and widgets hidden from
// assistive technology, are left out.
inline QStringList unnamedPictures(QWidget& top)
{
    QStringList unnamed;
    const auto walk = [&unnamed](const auto& self, QAccessibleInterface* element) -> void {
        if (element == nullptr || element->state().invisible) {
            return;
        }
        if (element->role() == QAccessible::Graphic && element->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* object = element->object();
            unnamed << (object != nullptr ? QStringLiteral("%1 (%2)").arg(
                                                QString::fromLatin1(object->metaObject()->className()), object->objectName())
                                          : QStringLiteral("?"));
        }
        for (int i = 0; i < element->childCount(); ++i) {
            self(self, element->child(i));
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(&top));
    return unnamed;
}

// The interface of the first element named exactly so (and of that role, when one is given), for
// its actions and states; none when there is none.
inline QAccessibleInterface* accessibleNamed(
    QWidget& top, const QString& name, std::optional<QAccessible::Role> role = std::nullopt)
{
    const auto find = [&name, role](const auto& self, QAccessibleInterface* at) -> QAccessibleInterface* {
        if (at == nullptr) {
            return nullptr;
        }
        if (at->text(QAccessible::Name) == name && (!role || at->role() == *role)) {
            return at;
        }
        for (int i = 0; i < at->childCount(); ++i) {
            if (QAccessibleInterface* found = self(self, at->child(i))) {
                return found;
            }
        }
        return nullptr;
    };
    return find(find, QAccessible::queryAccessibleInterface(&top));
}

// The first element whose name starts with the text; none gives an element without a role.
inline AccessibleElement elementNamed(const std::vector<AccessibleElement>& elements, const QString& start)
{
    for (const AccessibleElement& element : elements) {
        if (element.name.startsWith(start)) {
            return element;
        }
    }
    return {};
}

inline std::vector<AccessibleElement> elementsWithRole(
    const std::vector<AccessibleElement>& elements, QAccessible::Role role)
{
    std::vector<AccessibleElement> found;
    for (const AccessibleElement& element : elements) {
        if (element.role == role) {
            found.push_back(element);
        }
    }
    return found;
}

} // namespace kestrivalon
