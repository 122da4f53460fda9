#include "Notch/NotchLayout.h"

#include <algorithm>

namespace kestrivalon {

std::optional<Rect> NotchLayout::notchRect(const ScreenMetrics& metrics)
{
    if (metrics.safeAreaTop <= 0 || !metrics.auxiliaryTopLeftWidth || !metrics.auxiliaryTopRightWidth) {
        return std::nullopt;
    }
    const double height = metrics.safeAreaTop + (metrics.isVirtualNotch ? 0 : cameraNotchExtraHeight);
    const double width = metrics.frame.width - *metrics.auxiliaryTopLeftWidth - *metrics.auxiliaryTopRightWidth;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // Centred on the screen whatever the two side widths are.
    return Rect{metrics.frame.midX() - width / 2, metrics.frame.minY(), width, height};
}

Rect NotchLayout::collapsedFrame(const ScreenMetrics& metrics, double earWidth, Size pillSize)
{
    Rect frame;
    if (const auto notch = notchRect(metrics)) {
        const double ear = earWidth > 0 ? earWidth : 0;
        frame = {notch->minX() - ear, notch->minY(), notch->width + 2 * ear, notch->height};
    } else {
        const double top = metrics.frame.minY() + metrics.menuBarHeight() + pillGap;
        frame = {metrics.frame.midX() - pillSize.width / 2, top, pillSize.width, pillSize.height};
    }
    return clampedHorizontally(frame, metrics.frame);
}

Rect NotchLayout::expandedFrame(const ScreenMetrics& metrics, Size contentSize)
{
    const double top = metrics.hasNotch() ? metrics.frame.minY()
                                          : metrics.frame.minY() + metrics.menuBarHeight() + pillGap;
    const Rect frame{metrics.frame.midX() - contentSize.width / 2, top, contentSize.width, contentSize.height};
    return clampedHorizontally(frame, metrics.frame);
}

Rect NotchLayout::clampedHorizontally(const Rect& rect, const Rect& bounds)
{
    Rect result = rect.standardized();
    if (result.width > bounds.width) {
        result.width = bounds.width;
    }
    if (bounds.minX() > result.minX()) {
        result.x = bounds.minX();
    }
    if (result.maxX() > bounds.maxX()) {
        result.x = bounds.maxX() - result.width;
    }
    return result;
}

NotchPanelSize NotchLayout::openSize(Size content, Size collapsed, std::optional<double> notchWidth,
    double notchHeight, double openEarWidth, bool keepsMenuBarClear)
{
    const double width = std::max(content.width, collapsed.width);
    if (!notchWidth) {
        return {{width, content.height}, 0};
    }
    const double opening = *notchWidth + (openEarWidth > 0 ? 2 * openEarWidth : 0);
    const double openWidth = std::max(width, opening);
    return {{openWidth, content.height + notchHeight}, keepsMenuBarClear ? collapsed.width : openWidth};
}

} // namespace kestrivalon
