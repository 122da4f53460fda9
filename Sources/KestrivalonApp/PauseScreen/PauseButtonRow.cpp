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
        if (button.action) {
            connect(body, &QAbstractButton::clicked, this, [action = button.action] { action(); });
        }
        layout->addWidget(body, 0, Qt::AlignVCenter);
        m_buttons.push_back(body);
    }
}

} // namespace kestrivalon
