#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "PauseScreen/PauseScreenActions.h"
#include "PauseScreen/PauseScreenState.h"
#include "PauseScreen/PauseVariant.h"
#include "Reminders/Reminder.h"

class QScreen;

namespace kestrivalon {

class Clock;
class FullScreenDetector;
class HotKeys;
class AppModel;
class PauseScreenPanel;
class Scheduler;
class WallClockTimer;

// Covers every screen with the pause screen at a prayer's time, carries out the user's answers
// through the model, and closes the panels: after an answer, on Escape, when the notch alert of
// the same reminder goes while the question is open, or at once when the user declines. One
// controller lives for the whole process; it shows one panel per screen and makes them again
// when the screens change. Main thread.
class PauseScreenController : public QObject {
    Q_OBJECT

public:
    struct Services {
        const Clock& clock;
        Scheduler& scheduler;
        const FullScreenDetector& fullScreen;
        // Escape is grabbed while a showing is up, so it closes the screen even when the window
        // manager keeps the focus elsewhere; none leaves Escape to the focused panel alone.
        HotKeys* hotKeys = nullptr;
        // Whether motion is to be reduced, asked when a showing or a fade starts.
        std::function<bool()> reduceMotion{};
    };

    // How long each answer stays on screen before the panels close.
    static constexpr double goingCloseDelay = 3.2;
    static constexpr double prayedCloseDelay = 20;
    static constexpr double snoozedCloseDelay = 2.4;
    static constexpr double iftarRemindAfter = 900;
    static constexpr std::int64_t iftarSnoozeMinutes = 15;
    static constexpr double fadeInDuration = 0.6;
    static constexpr double fadeOutDuration = 0.3;
    static constexpr double reducedFadeDuration = 0.16;

    PauseScreenController(AppModel& model, Services services, QObject* parent = nullptr);
    ~PauseScreenController() override;

    // Shows the pause screen for the reminder, unless it is off, already up for the same
    // reminder, or a full-screen application is in front (a preview shows in every case). The
    // mode and variant are worked out when not given.
    void show(const Reminder& reminder, bool isPreview, std::optional<PauseScreenState::Mode> mode = std::nullopt,
        std::optional<PauseVariant> variant = std::nullopt);

    // The answers, as the buttons call them; all but `notNow` act only while the question is open.
    void going();
    void prayed();
    void snooze();
    void notNow();
    void openTasbih();
    void close();
    // The Escape key: "not now" while the question is open, else a plain close.
    void escape();

    // The showing on screen; none when closed.
    const PauseScreenState* state() const { return m_state.get(); }
    // The panels on screen, one per screen in the order of the screen list.
    const std::vector<QPointer<PauseScreenPanel>>& panels() const { return m_panels; }
    // When the pending delayed close fires; none without one.
    std::optional<Date> closeDate() const;
    // Panels of a showing cover the screens (from their fade-in until their fade-out starts).
    bool isCovering() const { return m_covering; }

Q_SIGNALS:
    // The screens became covered or free again. The notch sits outside the window manager's
    // stacking, so whoever shows it keeps it out of sight while the screens are covered.
    void coveringChanged(bool covering);

private:
    bool isFullScreenAppInFront() const;
    void removePanelsNow();
    void makePanels(bool fadeIn);
    PauseScreenActions makeActions();
    void setPhase(PauseScreenState::Phase phase);
    void scheduleClose(double seconds);
    void watchAlert(std::uint64_t generation);
    bool notchShowsThisAlert() const;
    void observeScreens();
    void stopObservingScreens();
    bool reduceMotion() const;
    void setCovering(bool covering);

    AppModel& m_model;
    Services m_services;
    std::shared_ptr<PauseScreenState> m_state;
    std::vector<QPointer<PauseScreenPanel>> m_panels;
    QList<QMetaObject::Connection> m_screenConnections;
    WallClockTimer* m_closeTimer;
    std::uint64_t m_watchGeneration = 0;
    // The generation being watched; none while no watch runs.
    std::optional<std::uint64_t> m_watching;
    bool m_covering = false;
};

} // namespace kestrivalon
