#include "Design/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kestrivalon {

namespace {

constexpr const char* accessibleRoleProperty = "kestrivalonAccessibleRole";
constexpr const char* accessiblePartsProperty = "kestrivalonAccessibleParts";

class RoleInterface final : public QAccessibleWidget {
public:
    RoleInterface(QWidget* widget, QAccessible::Role role, AccessibleParts parts)
        : QAccessibleWidget(widget, role)
        , m_element(parts == AccessibleParts::element)
    {
    }

    int childCount() const override { return m_element ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return m_element ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_element ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return m_element ? nullptr : QAccessibleWidget::childAt(x, y);
    }

private:
    bool m_element;
};

QAccessibleInterface* roleFactory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(accessibleRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new RoleInterface(widget, static_cast<QAccessible::Role>(role.toInt()),
        static_cast<AccessibleParts>(widget->property(accessiblePartsProperty).toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role, AccessibleParts parts)
{
    // One factory for the whole process; it answers only for the widgets given a role here.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(accessibleRoleProperty, static_cast<int>(role));
    widget->setProperty(accessiblePartsProperty, static_cast<int>(parts));
    // An interface Qt made before (a change of name asks for one) would keep answering; dropping
    // it lets the next question reach the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && (dynamic_cast<RoleInterface*>(made) == nullptr || made->role() != role)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace kestrivalon
