#include "Design/AccessibleMarks.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace kestrivalon {

namespace {

constexpr const char* hiddenProperty = "kestrivalonAccessibleHidden";
constexpr const char* valueProperty = "kestrivalonAccessibleValue";
constexpr const char* textProperty = "kestrivalonAccessibleText";

constexpr const char* linkName = "kestrivalonAccessibleLink";

// What a widget marked as a link runs when a screen reader presses it; a child of the widget,
// so it goes with it.
struct LinkActivation : QObject {
    LinkActivation(QWidget* widget, std::function<void()> run)
        : QObject(widget)
        , activate(std::move(run))
    {
        setObjectName(QLatin1String(linkName));
    }
    std::function<void()> activate;
};

LinkActivation* linkOf(QObject* object)
{
    // Only this file names a child so, and always a `LinkActivation`.
    return static_cast<LinkActivation*>(
        object->findChild<QObject*>(QLatin1String(linkName), Qt::FindDirectChildrenOnly));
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

// One text: the widget's own name, or its children's names joined, none of them on its own.
class TextInterface final : public QAccessibleWidget {
public:
    explicit TextInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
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
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// A button or a link: named by its accessible name, else its text; one press action.
class PressableInterface final : public QAccessibleWidget {
public:
    PressableInterface(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role)
        , m_press(std::move(press))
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
            return widget()->property(valueProperty).toString();
        }
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
                result = button->text();
            }
        }
        return result;
    }

    int childCount() const override { return role() == QAccessible::Link ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return role() == QAccessible::Link ? nullptr : QAccessibleWidget::child(index);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled()) {
            m_press();
        }
    }

private:
    std::function<void()> m_press;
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
    if (widget->property(textProperty).toBool()) {
        return new TextInterface(widget);
    }
    if (LinkActivation* link = linkOf(widget)) {
        return new PressableInterface(widget, QAccessible::Link, [link] { link->activate(); });
    }
    if (widget->property(valueProperty).isValid()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return new PressableInterface(widget, QAccessible::Button, [button] { button->click(); });
        }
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
        && dynamic_cast<TextInterface*>(made) == nullptr && dynamic_cast<PressableInterface*>(made) == nullptr) {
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
    const bool first = !button->property(valueProperty).isValid();
    button->setProperty(valueProperty, value);
    if (first) {
        marked(button);
    }
    button->setAccessibleDescription(value);
}

void markAsAccessibleLink(QWidget* widget, std::function<void()> activate)
{
    if (LinkActivation* link = linkOf(widget)) {
        link->activate = std::move(activate);
        return;
    }
    new LinkActivation(widget, std::move(activate));
    marked(widget);
}

} // namespace kestrivalon
