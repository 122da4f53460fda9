#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

#include "PauseScreen/PillButtonStyle.h"

namespace kestrivalon {

class PillButtonBody;

// A centred row of pause-screen buttons, 10 apart.
class PauseButtonRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int spacing = 10;

    struct Button {
        QString text;
        PillButtonStyle::Kind kind = PillButtonStyle::Kind::primary;
        // Called on a click, when set.
        std::function<void()> action;
    };

    PauseButtonRow(const std::vector<Button>& buttons, bool reduceMotion, QWidget* parent = nullptr);

    const std::vector<PillButtonBody*>& buttons() const { return m_buttons; }
    // New labels and actions for the same buttons, in order (their kinds stay): a button under
    // the pointer or held down stays the one it is.
    void setButtons(const std::vector<Button>& buttons);

private:
    std::vector<PillButtonBody*> m_buttons;
    // Each button's action, looked up when it is clicked.
    std::vector<std::function<void()>> m_actions;
};

} // namespace kestrivalon
