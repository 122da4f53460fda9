#include "SettingsWindow/CombinedElement.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kestrivalon {

namespace {

constexpr const char* combinedRoleProperty = "kestrivalonCombinedElement";
// A group keeps its children; its role is the grouping role.
constexpr int groupMark = -1;

class CombinedInterface final : public QAccessibleWidget {
public:
    CombinedInterface(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};

void installCombinedFactory();

void markCombined(QWidget* widget, int kind, QAccessible::Role role, bool keepsChildren)
{
    installCombinedFactory();
    widget->setProperty(combinedRoleProperty, kind);
    // An interface Qt made before the mark would stay in its cache; dropping it makes the next
    // question reach the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && (made->role() != role || (!keepsChildren && made->childCount() != 0))) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

QAccessibleInterface* combinedFactory(const QString& /*className*/, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(combinedRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (role.toInt() == groupMark) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    return new CombinedInterface(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void installCombinedFactory()
{
    // One factory for the process; it answers only for the widgets marked here.
    static const bool installed = [] {
        QAccessible::installFactory(combinedFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void markAsCombinedElement(QWidget* widget, QAccessible::Role role)
{
    markCombined(widget, static_cast<int>(role), role, false);
}

void markAsAccessibleGroup(QWidget* widget)
{
    markCombined(widget, groupMark, QAccessible::Grouping, true);
}

} // namespace kestrivalon
