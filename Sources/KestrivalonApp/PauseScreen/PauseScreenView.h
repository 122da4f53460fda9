#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "Design/Appearance.h"
#include "Design/Motion.h"
#include "PauseScreen/PauseScreenActions.h"
#include "PauseScreen/PauseScreenEnvironment.h"
#include "PauseScreen/PauseScreenState.h"

namespace kestrivalon {

class PauseScenery;
class PauseLabel;
class PauseTexts;
class AppModel;
class PauseTopBar;
class RiseIn;

// What one pause-screen panel shows: the page, the prayer's glow, the landmark band along the
// bottom and the top bar, and in front of them the view of the showing's phase: the question,
// or the short answer after a button (going, snoozed, prayed). It keeps no state of its own:
// every button calls one of the actions, and it follows the showing's phase.
class PauseScreenView : public QWidget {
    Q_OBJECT

public:
    // The phase view's margins, keeping it clear of the top bar and the landmark band.
    static constexpr int sideMargin = 40;
    static constexpr int topMargin = 56;
    static constexpr int bottomMargin = 230;
    static constexpr int barSideMargin = 32;
    static constexpr int barTopMargin = 22;
    static constexpr double phaseChangeDuration = 0.24;
    static constexpr double reducedPhaseChangeDuration = 0.16;
    // How one phase gives way to the next: the old one's picture fades out while the new one
    // fades in, easing out over 0.24 s (0.16 s with reduced motion).
    static Movement phaseChange(bool reduceMotion);

    PauseScreenView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
        PauseScreenEnvironment environment, QWidget* parent = nullptr);

    // Dark whatever the desktop's appearance, or (none) following it.
    void setForcedAppearance(std::optional<Appearance> appearance);
    Appearance appearance() const;

    // The glow's colour in the view's appearance: fainter on the dark page.
    QColor glowColor() const;
    QWidget* phaseView() const { return m_phaseView; }
    PauseTopBar& topBar() const { return *m_topBar; }
    // Every entrance (rows, the check) finished at once; for pictures and tests.
    void finishEntrance();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
    void showPhase(bool animated);
    QWidget* makePhaseView();
    QWidget* goingView(std::optional<Date> remindAt);
    QWidget* snoozedView(Date until);
    QWidget* prayedView();
    // A label of an answer whose text is worked out anew when the settings change (the
    // discreet names, the clock's form), in place.
    PauseLabel* answerLabel(std::function<QString(const PauseTexts&)> text, double size, QFont::Weight weight,
        AdaptiveColor color, double kerning = 0);
    PauseLabel* answerHeading(std::function<QString(const PauseTexts&)> text, double size, double kerning);
    void refreshAnswerTexts();
    void placeChildren();

    AppModel& m_model;
    PauseScreenState& m_state;
    PauseScreenActions m_actions;
    PauseScreenEnvironment m_environment;
    std::optional<Appearance> m_forcedAppearance;
    bool m_applyingAppearance = false;
    PauseScenery* m_scenery;
    PauseTopBar* m_topBar;
    RiseIn* m_topBarRise;
    QPointer<QWidget> m_phaseView;
    // The shown answer's labels that follow the settings, with their texts.
    std::vector<std::pair<QPointer<PauseLabel>, std::function<QString(const PauseTexts&)>>> m_answerTexts;
};

} // namespace kestrivalon
