#pragma once

#include <optional>

#include "Notch/NotchPanelSize.h"
#include "Notch/Rect.h"
#include "Notch/ScreenMetrics.h"

namespace kestrivalon {

// Where the notch panel goes on a screen: pure arithmetic on the screen's measurements, in
// points, never rounded (the window controller makes the final frame whole).
class NotchLayout {
public:
    NotchLayout() = delete;

    // The gap between the top bar and a panel that hangs below it.
    static constexpr double pillGap = 4;
    // Added to the height of an actual camera housing, so the panel covers its lower edge.
    static constexpr double cameraNotchExtraHeight = 1;

    // The camera housing, centred at the top of the screen; nothing when the metrics describe
    // none.
    static std::optional<Rect> notchRect(const ScreenMetrics& metrics);
    // The resting panel: the housing widened by an ear on each side, or without a housing a pill
    // centred below the top bar; kept within the screen's width.
    static Rect collapsedFrame(const ScreenMetrics& metrics, double earWidth, Size pillSize);
    // An open panel of the given size, hanging from the top edge of a screen with a housing and
    // below the top bar otherwise; kept within the screen's width.
    static Rect expandedFrame(const ScreenMetrics& metrics, Size contentSize);
    // The rectangle moved (and narrowed when wider) to lie within the bounds' width; its
    // vertical position and height are kept.
    static Rect clampedHorizontally(const Rect& rect, const Rect& bounds);
    // The size of an open panel: the content below a strip as tall as the housing, at least as
    // wide as the resting notch and the housing with an open ear on each side. Without a
    // housing (`notchWidth` absent) the content alone, at least as wide as the resting notch.
    static NotchPanelSize openSize(Size content, Size collapsed, std::optional<double> notchWidth,
        double notchHeight, double openEarWidth, bool keepsMenuBarClear);
};

} // namespace kestrivalon
