#pragma once

#include <optional>

#include <QWidget>

#include "PauseScreen/PauseScreenActions.h"
#include "PauseScreen/PauseScreenEnvironment.h"
#include "PauseScreen/PauseScreenState.h"
#include "PauseScreen/PauseTexts.h"

namespace kestrivalon {

class PauseColumn;
class AppModel;
class WallClockTimer;

// The question of a pause screen: the prayer's name, a line on the moment, the rak'ahs, the bar
// of the prayer's time, the adhan line or a verse, and the answers. It moves on by itself at
// every whole minute, so its countdowns advance and it turns to the passed question when the
// prayer's time runs out while it is shown; nothing else changes it but the settings.
class PauseAskView : public QWidget {
    Q_OBJECT

public:
    // The rows in their entrance order.
    enum Row { eyebrow, title, subtitle, summary, bar, verse, buttons, rowCount };
    static constexpr double modeChangeDuration = 0.4;

    PauseAskView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
        PauseScreenEnvironment environment, QWidget* parent = nullptr);

    // The mode the question was last laid out in.
    PauseScreenState::Mode mode() const { return m_mode; }
    PauseColumn& column() const { return *m_column; }
    // Lays the question out for an instant (the minute refresh does this with the clock's time).
    void refresh(Date date);
    // Every row in place at once.
    void finishEntrance();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(Date date);
    void armMinuteTimer();
    void fadeIn();

    AppModel& m_model;
    PauseScreenState& m_state;
    PauseScreenActions m_actions;
    PauseScreenEnvironment m_environment;
    PauseColumn* m_column;
    WallClockTimer* m_minuteTimer;
    PauseScreenState::Mode m_mode;
    bool m_built = false;
};

} // namespace kestrivalon
