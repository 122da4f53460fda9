#pragma once

#include <optional>

#include <QWidget>

#include "Design/Motion.h"
#include "PauseScreen/PauseScreenActions.h"
#include "PauseScreen/PauseScreenEnvironment.h"
#include "PauseScreen/PauseScreenState.h"
#include "PauseScreen/PauseTexts.h"

namespace kestrivalon {

class PauseButtonRow;
class PauseColumn;
class PauseLabel;
class AppModel;
class VerseBlock;
class WallClockTimer;
class WindowBar;

// The question of a pause screen: the prayer's name, a line on the moment, the rak'ahs, the bar
// of the prayer's time, the adhan line or a verse, and the answers. It moves on by itself at
// every whole minute, so its countdowns advance and it turns to the passed question when the
// prayer's time runs out while it is shown; nothing else changes it but the settings. Its rows
// stay for its whole life and follow in place: a button pressed across the minute still clicks,
// and a screen reader keeps its place.
class PauseAskView : public QWidget {
    Q_OBJECT

public:
    // The rows in their entrance order.
    enum Row { eyebrow, title, subtitle, summary, bar, verse, buttons, rowCount };
    static constexpr double modeChangeDuration = 0.4;
    static constexpr double reducedModeChangeDuration = 0.16;

    // A change of mode: the verse that goes and the one that comes fade, the bar fills and the
    // rows move to their new places, easing out over 0.4 s. With reduced motion only the fades
    // run, over 0.16 s; the bar and the rows are at their new places at once.
    struct ModeChange {
        Movement fades;
        bool moves;
    };
    static ModeChange modeChange(bool reduceMotion);

    PauseAskView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
        PauseScreenEnvironment environment, QWidget* parent = nullptr);

    // The mode the question was last laid out in.
    PauseScreenState::Mode mode() const { return m_mode; }
    PauseColumn& column() const { return *m_column; }
    WindowBar* timeBar() const { return m_bar; }
    // The verse of the adhan and the hadith shown once the time has passed; each shows only in
    // its mode.
    VerseBlock& adhanVerse() const { return *m_adhanVerse; }
    VerseBlock& passedVerse() const { return *m_passedVerse; }
    // Lays the question out for an instant (the minute refresh does this with the clock's time);
    // a change of mode moves as `modeChange` says.
    void refresh(Date date);
    // Every row in place at once.
    void finishEntrance();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void update(Date date, bool animated);
    void armMinuteTimer();

    AppModel& m_model;
    PauseScreenState& m_state;
    PauseScreenActions m_actions;
    PauseScreenEnvironment m_environment;
    PauseColumn* m_column;
    PauseLabel* m_eyebrow;
    PauseLabel* m_title;
    PauseLabel* m_subtitle;
    PauseLabel* m_summary;
    WindowBar* m_bar = nullptr;
    VerseBlock* m_adhanVerse;
    VerseBlock* m_passedVerse;
    PauseButtonRow* m_buttons;
    WallClockTimer* m_minuteTimer;
    PauseScreenState::Mode m_mode;
};

} // namespace kestrivalon
