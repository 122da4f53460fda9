/*
 * Works out the menu bar height, whether the bar is hidden, and an imitated housing from a
 * screen's stored rectangles and inset, leaving the value it is called on unchanged.
 */
#include "Notch/ScreenMetrics.h"

#include <algorithm>

namespace kestrivalon {

bool ScreenMetrics::hasNotch() const
{
    return safeAreaTop > 0 && auxiliaryTopLeftWidth && auxiliaryTopRightWidth;
}

double ScreenMetrics::menuBarHeight() const
{
    const double measured = std::max(safeAreaTop, visibleFrame.minY() - frame.minY());
    return measured > 0 ? measured : fallbackMenuBarHeight;
}

bool ScreenMetrics::isMenuBarHidden() const
{
    return visibleFrame.minY() <= frame.minY();
}

ScreenMetrics ScreenMetrics::withVirtualNotch() const
{
    if (hasNotch()) {
        return *this;
    }
    const double width = std::min(frame.width, virtualNotchWidth);
    // A 1920-wide screen gives 870 on each side of 180. A screen narrower than 180 gives sides of
    // 0, which still count as present in hasNotch().
    const double side = (frame.width - width) / 2;
    ScreenMetrics imitated(frame, visibleFrame, menuBarHeight(), side, side);
    imitated.isVirtualNotch = true;
    return imitated;
}

} // namespace kestrivalon
