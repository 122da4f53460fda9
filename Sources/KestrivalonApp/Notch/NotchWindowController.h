#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>

#include "Model/DisplayPreference.h"
#include "Model/NotchState.h"
#include "Notch/Rect.h"
#include "Notch/ScreenMetrics.h"

class QScreen;
class QTimer;

namespace kestrivalon {

class AppModel;
class DesktopChangeWatcher;
class FullScreenDetector;
class NotchPanel;
class NotchRootView;

// Owns the notch panel for the life of the process. Each layout pass picks the screen, measures
// it, writes the housing's geometry to the model, tucks the notch away over a full-screen window,
// and moves the panel to the frame of the state the model wants, publishing the state it shows.
// An animated change first grows the panel to hold both frames, changes the shown state inside
// the open or close spring (the root view animates within the grown panel), and shrinks it to
// the new frame when the spring has settled. It never decides which state the notch is in.
class NotchWindowController : public QObject {
    Q_OBJECT

public:
    // What the screen choice needs to know of one screen.
    struct ScreenInfo {
        QRect frame;
        // A camera housing (no Linux screen reports one).
        bool hasHousing = false;
        // A laptop's own panel, by its connector's name.
        bool isBuiltIn = false;
    };

    // The pill of the resting notch on a screen without a housing.
    static constexpr Size collapsedPillSize{168, 26};
    // After a change of the desktop, the layout is checked again this long after it and then
    // this much later, for a full-screen window that settles late.
    static constexpr double firstRecheckDelay = 0.4;
    static constexpr double secondRecheckDelay = 0.8;

    NotchWindowController(AppModel& model, FullScreenDetector& fullScreenDetector, QObject* parent = nullptr);
    ~NotchWindowController() override;

    // The one layout pass, for the state the model wants.
    void updateLayout(bool animated);
    // The pass for a given wanted state.
    void updateLayout(const NotchState& wanted, bool animated);
    // The screen that carries the notch; none without screens.
    QScreen* targetScreen() const;
    // The desktop (workspace) changed: lays out at once and twice more later.
    void activeSpaceChanged();
    // The pause screen covers the screens. The panel bypasses the window manager, so no managed
    // window can be stacked above it everywhere; it is taken off the screen instead and comes
    // back, laid out anew, once the screens are free.
    void setCovered(bool covered);
    bool isCovered() const { return m_covered; }

    NotchPanel* panel() const { return m_panel; }
    NotchRootView* rootView() const { return m_root; }
    int layoutGeneration() const { return m_layoutGeneration; }
    const std::optional<Rect>& pendingAnimationTarget() const { return m_pendingAnimationTarget; }
    // The desktop's reduce-motion answer (none: motion is never reduced) and, for tests, the
    // pointer's position.
    void setReduceMotionQuery(std::function<bool()> query) { m_reduceMotion = std::move(query); }
    void setPointerQuery(std::function<QPoint()> query) { m_pointer = std::move(query); }

    // Pure parts of the pass.
    // The index of the screen for the preference; none without screens.
    static std::optional<std::size_t> chooseScreen(DisplayPreference preference, const std::vector<ScreenInfo>& screens,
        QPoint pointer);
    // A screen's measurements: no Linux screen has a housing, and the top bar is the room the
    // desktop's panels reserve along the top edge.
    static ScreenMetrics metrics(const QScreen& screen);
    static ScreenMetrics metrics(const QRect& frame, const QRect& available);
    // The panel's frame for a state: the resting notch with its ears (or the pill), or an open
    // panel of the state's size; whole points.
    static Rect targetFrame(const NotchState& state, const ScreenMetrics& withHousing, double earWidth);
    // Whether a screen shows a full-screen window, for the tuck.
    bool isFullScreen(const QScreen& screen, const ScreenMetrics& raw) const;

private:
    void installModelCallbacks();
    void animationFinished(int generation, Rect target);
    bool reducesMotion() const;
    QPoint pointer() const;

    AppModel& m_model;
    FullScreenDetector& m_fullScreenDetector;
    NotchPanel* m_panel;
    NotchRootView* m_root;
    DesktopChangeWatcher* m_desktopWatcher;
    // The delayed re-checks after a desktop change; a newer change starts them over.
    QTimer* m_recheck;
    int m_rechecksDone = 0;
    int m_layoutGeneration = 0;
    bool m_covered = false;
    std::optional<Rect> m_pendingAnimationTarget;
    std::optional<Rect> m_lastScreenFrame;
    std::function<bool()> m_reduceMotion;
    std::function<QPoint()> m_pointer;
};

} // namespace kestrivalon
