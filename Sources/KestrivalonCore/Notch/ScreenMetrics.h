#pragma once

#include <optional>

#include "Notch/Rect.h"

namespace kestrivalon {

// One screen's measurements, as the notch panel's layout needs them. Screens on Linux report no
// camera housing, so their top inset is 0 and their side areas absent; the notch then draws an
// imitated housing (`withVirtualNotch`).
struct ScreenMetrics {
    // The menu bar's height when nothing else can be measured.
    static constexpr double fallbackMenuBarHeight = 24;
    // The width of the imitated camera housing.
    static constexpr double virtualNotchWidth = 180;

    // Always an actual housing, never an imitated one: only `withVirtualNotch` imitates.
    ScreenMetrics(Rect screenFrame, Rect screenVisibleFrame, double topInset, std::optional<double> topLeftWidth,
        std::optional<double> topRightWidth)
        : frame(screenFrame)
        , visibleFrame(screenVisibleFrame)
        , safeAreaTop(topInset)
        , auxiliaryTopLeftWidth(topLeftWidth)
        , auxiliaryTopRightWidth(topRightWidth)
    {
    }

    // The whole screen.
    Rect frame;
    // The screen less the panels that reserve room along its edges (the top bar, a dock).
    Rect visibleFrame;
    // The height of the camera housing; 0 on a screen without one.
    double safeAreaTop = 0;
    // The usable widths left and right of the housing; absent on a screen without one.
    std::optional<double> auxiliaryTopLeftWidth;
    std::optional<double> auxiliaryTopRightWidth;
    // The housing described here is imitated.
    bool isVirtualNotch = false;

    // A housing and both side areas; whether it is imitated plays no part.
    bool hasNotch() const;
    // The room the top bar (or the housing) takes, at least `fallbackMenuBarHeight` when nothing
    // takes room.
    double menuBarHeight() const;
    // Nothing reserves room along the top edge.
    bool isMenuBarHidden() const;
    // This value when it has a housing; otherwise a copy with an imitated housing,
    // `virtualNotchWidth` wide (the whole width on a narrower screen), centred, as tall as the
    // top bar.
    ScreenMetrics withVirtualNotch() const;

    friend bool operator==(const ScreenMetrics&, const ScreenMetrics&) = default;
};

} // namespace kestrivalon
