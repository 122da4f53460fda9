#pragma once

#include <functional>
#include <memory>

#include <QWidget>

namespace kestrivalon {

class PauseScreenState;
class PauseScreenView;

// One screen's pause-screen window: frameless, above other windows, covering the whole screen
// (the desktop's bars included), out of the task bar. It takes the keyboard focus so that Escape
// reaches it, and keeps its showing's state alive for as long as it draws it (also while it
// fades out after the showing ended).
class PauseScreenPanel : public QWidget {
    Q_OBJECT

public:
    PauseScreenPanel(std::shared_ptr<PauseScreenState> state, QWidget* parent = nullptr);

    // Called for the Escape key; none lets Escape through.
    std::function<void()> onEscape;

    void setView(PauseScreenView* view);
    PauseScreenView* view() const { return m_view; }
    const std::shared_ptr<PauseScreenState>& state() const { return m_state; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<PauseScreenState> m_state;
    PauseScreenView* m_view = nullptr;
};

} // namespace kestrivalon
