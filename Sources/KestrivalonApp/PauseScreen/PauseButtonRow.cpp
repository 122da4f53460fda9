/*
 * Lays out pill buttons side by side and sends each click through an index into a list of actions,
 * so labels and actions can be swapped while the button widgets stay the same.
 */
#include "PauseScreen/PauseButtonRow.h"

#include <QHBoxLayout>

#include "PauseScreen/PillButtonBody.h"

namespace kestrivalon {

PauseButtonRow::PauseButtonRow(const std::vector<Button>& buttons, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const Button& button : buttons) {
        auto* body = new PillButtonBody(button.text, PillButtonStyle{button.kind}, reduceMotion, this);
        // Taken before the pushes below, so it names the slot this body and its action will fill;
        // the two lists stay parallel.
        const std::size_t index = m_buttons.size();
        connect(body, &QAbstractButton::clicked, this, [this, index] {
            // A copy: the action may replace the buttons' actions.
            if (const auto action = m_actions[index]) {
                action();
            }
        });
        layout->addWidget(body, 0, Qt::AlignVCenter);
        m_buttons.push_back(body);
        m_actions.push_back(button.action);
    }
}

void PauseButtonRow::setButtons(const std::vector<Button>& buttons)
{
    // Stops at the shorter list: with two buttons and one entry, the second button keeps its label
    // and action.
    for (std::size_t i = 0; i < buttons.size() && i < m_buttons.size(); ++i) {
        m_buttons[i]->setLabel(buttons[i].text);
        m_actions[i] = buttons[i].action;
    }
}

} // namespace kestrivalon
