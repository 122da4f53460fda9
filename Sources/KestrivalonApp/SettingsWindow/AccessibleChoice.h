#pragma once

#include <functional>

#include <QWidget>

namespace kestrivalon {

// One option of a painted choice control (a row of the settings sidebar, a segment) that
// assistive technology sees as an element of its own: a child widget over the painted option
// that draws nothing and lets the pointer through to the control. It is named by its title,
// reports whether it is the chosen option, and its action chooses it as a click would. While
// the control has the keyboard focus, the chosen option is the element that has it, so a screen
// reader says which option the arrow keys have reached.
class AccessibleChoice : public QWidget {
    Q_OBJECT

public:
    // A list row is selected; a segment is a radio button that is checked.
    enum class Kind { listItem, radioButton };

    AccessibleChoice(Kind kind, const QString& title, std::function<bool()> isChosen, std::function<void()> choose,
        QWidget* control);

    Kind kind() const { return m_kind; }
    bool isChosen() const { return m_isChosen(); }
    // As if the user picked the option.
    void choose() const;

    // Tells assistive technology that the control's choice changed: the options' states, and
    // the option that now has the focus when the control has it.
    static void choiceChanged(QWidget& control);
    // Tells assistive technology that the control's chosen option has the focus now.
    static void focusChosen(QWidget& control);

private:
    Kind m_kind;
    std::function<bool()> m_isChosen;
    std::function<void()> m_choose;
};

// Makes the control an element that holds its options: a list (the sidebar) or a group of radio
// buttons (a segmented control) whose value is the chosen option's title. Call once from its
// constructor, before assistive technology first asks for it.
void markAsChoiceControl(QWidget* control, AccessibleChoice::Kind kind);

} // namespace kestrivalon
