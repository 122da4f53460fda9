#include "Notch/AccessibleSpot.h"

#include <QAccessibleWidget>

#include "Notch/CollapsedView.h"
#include "Notch/NotchIconButton.h"

namespace kestrivalon {

namespace {

class SpotInterface final : public QAccessibleWidget {
public:
    explicit SpotInterface(AccessibleSpot* spot)
        : QAccessibleWidget(spot, spot->role())
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return spot()->value();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return spot()->actionName().isEmpty() ? QStringList() : QStringList{spot()->actionName()};
    }

    void doAction(const QString& name) override
    {
        if (!name.isEmpty() && name == spot()->actionName()) {
            spot()->runAction();
        }
    }

private:
    AccessibleSpot* spot() const { return static_cast<AccessibleSpot*>(widget()); }
};

// The resting ears are one button, named with what they say and valued "Prayed" while the
// running prayer is marked; the level display that takes their place is a progress bar.
class EarsInterface final : public QAccessibleWidget {
public:
    explicit EarsInterface(CollapsedView* ears)
        : QAccessibleWidget(ears, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        return view()->shownHUD() ? QAccessible::ProgressBar : QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return view()->accessibleValue();
        }
        return QAccessibleWidget::text(kind);
    }

    // Nothing of the ears is a child of its own; they are read as one.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

private:
    CollapsedView* view() const { return static_cast<CollapsedView*>(widget()); }
};

// A tab or glyph button: a button, the tab of the place shown marked as the selected one (not
// as a ticked check box, which a checkable button would be).
class IconButtonInterface final : public QAccessibleWidget {
public:
    explicit IconButtonInterface(NotchIconButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = button()->isSelected();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            button()->click();
        }
    }

private:
    NotchIconButton* button() const { return static_cast<NotchIconButton*>(widget()); }
};

QAccessibleInterface* notchFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("kestrivalon::AccessibleSpot")) {
        return new SpotInterface(static_cast<AccessibleSpot*>(object));
    }
    if (className == QLatin1String("kestrivalon::CollapsedView")) {
        return new EarsInterface(static_cast<CollapsedView*>(object));
    }
    if (className == QLatin1String("kestrivalon::NotchIconButton")) {
        return new IconButtonInterface(static_cast<NotchIconButton*>(object));
    }
    // A card that says something (an alert or a note, the question, the Friday note, the peek
    // card) is read as its text, named by what it says; its buttons stay elements of their own.
    for (const char* card : {"kestrivalon::AlertView", "kestrivalon::PrayerQuestionView", "kestrivalon::FridayView",
             "kestrivalon::PeekCard"}) {
        if (className == QLatin1String(card)) {
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
        }
    }
    return nullptr;
}

} // namespace

void installNotchAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(notchFactory);
        return true;
    }();
    (void)installed;
}

AccessibleSpot::AccessibleSpot(QAccessible::Role role, QWidget* parent)
    : QWidget(parent)
    , m_role(role)
{
    installNotchAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void AccessibleSpot::setAction(const QString& name, std::function<void()> run)
{
    m_actionName = run ? name : QString();
    m_action = std::move(run);
}

void AccessibleSpot::runAction() const
{
    if (m_action) {
        m_action();
    }
}

} // namespace kestrivalon
