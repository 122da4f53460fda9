#include "Design/AccessibleHeading.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace kestrivalon {

namespace {

constexpr const char* headingProperty = "kestrivalonAccessibleHeading";
constexpr const char* textProperty = "kestrivalonAccessibleText";

class MarkedInterface final : public QAccessibleWidget {
public:
    MarkedInterface(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                result = label->text();
            }
        }
        return result;
    }
};

QAccessibleInterface* headingFactory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->property(headingProperty).toBool()) {
        return new MarkedInterface(widget, QAccessible::Heading);
    }
    if (widget->property(textProperty).toBool()) {
        return new MarkedInterface(widget, QAccessible::StaticText);
    }
    return nullptr;
}

void markForScreenReaders(QWidget* widget, const char* property, QAccessible::Role role)
{
    // One factory for the whole process; it answers only for the widgets marked here.
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(property, true);
    // Qt may have made and kept the widget's plain interface already (a change of text asks for
    // it); dropping that one makes the next question reach the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && made->role() != role && made->role() != QAccessible::Heading) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void markAsAccessibleHeading(QWidget* widget)
{
    markForScreenReaders(widget, headingProperty, QAccessible::Heading);
}

void markAsAccessibleText(QWidget* widget)
{
    markForScreenReaders(widget, textProperty, QAccessible::StaticText);
}

} // namespace kestrivalon
