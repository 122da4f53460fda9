#pragma once

#include <functional>

#include <QAccessibleWidget>

class QAbstractButton;

namespace kestrivalon {

// A button that a screen reader announces as an item of a row that can be chosen: "selected"
// while `isSelected` says so (Qt's own button interface knows only "checked", and choosing the
// chosen item again leaves it chosen, so it is no toggle). Pressing it clicks the button.
// `value`, when given, is what the button holds (read after its name, as a count is).
class SelectableButtonAccessible final : public QAccessibleWidget {
public:
    SelectableButtonAccessible(
        QAbstractButton* button, std::function<bool()> isSelected, std::function<QString()> value = {});

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Tells assistive technology that the button's selection changed.
    static void selectionChanged(QAbstractButton* button);

private:
    std::function<bool()> m_isSelected;
    std::function<QString()> m_value;
};

} // namespace kestrivalon
