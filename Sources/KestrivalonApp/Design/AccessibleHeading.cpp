#include "Design/AccessibleHeading.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace kestrivalon {

namespace {

constexpr const char* headingProperty = "kestrivalonAccessibleHeading";

class HeadingInterface final : public QAccessibleWidget {
public:
    explicit HeadingInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Heading)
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
    if (widget != nullptr && isAccessibleHeading(widget)) {
        return new HeadingInterface(widget);
    }
    return nullptr;
}

} // namespace

bool isAccessibleHeading(const QWidget* widget)
{
    return widget->property(headingProperty).toBool();
}

void markAsAccessibleHeading(QWidget* widget)
{
    // One factory for the whole process; it answers only for the widgets marked here.
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(headingProperty, true);
    // Qt may have made and kept the label's plain interface already (a change of text asks for
    // it); dropping that one makes the next question reach the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && made->role() != QAccessible::Heading) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace kestrivalon
