#pragma once

#include <optional>

#include <QRectF>
#include <QString>

#include "Design/Motion.h"
#include "Model/LevelHUD.h"
#include "Notch/SwapFrame.h"

class QPainter;

namespace kestrivalon {

// The level display's symbol being replaced and how far the replacement has come (1: none under
// way).
struct LevelSymbolSwap {
    QString from;
    double progress = 1;
    bool reduceMotion = false;
};

// The volume or brightness level that replaces both ears for a moment after it changes: the
// symbol beside the housing on the leading side, a bar on the trailing side (or both side by side
// in the pill).
class LevelHUDView {
public:
    LevelHUDView() = delete;

    static constexpr double symbolSize = 12;
    static constexpr double symbolFrameWidth = 20;
    static constexpr double barHeight = 4;
    static constexpr double padding = 12;
    static constexpr double pillSpacing = 8;

    // The level shown: 0 while muted; a level that is not a finite number counts as 0 and the
    // rest is clamped to 0…1.
    static double shownLevel(const LevelHUD& hud);
    // Brightness: "sun.min.fill" below one half, "sun.max.fill" from it. Volume:
    // "speaker.slash.fill" when muted or at 0, then one, two or three waves from 0.34 and 0.67.
    static QString symbolName(const LevelHUD& hud);
    // The filled part of a bar of the width: the level's share, never less than 0 or more than
    // the bar, and 0 for a level that is not a finite number.
    static double barFillWidth(double level, double width);
    // "Brightness", "Volume" or "Volume muted".
    static QString accessibilityLabel(const LevelHUD& hud);
    // The shown level as a whole percentage in the current locale ("45%").
    static QString accessibilityValue(const LevelHUD& hud);

    // A change of symbol: the old one shrinks away as the new one grows in, or, under reduce
    // motion, the two only cross-fade.
    static Movement symbolReplace(bool reduceMotion);
    // Where the two symbols stand `progress` (0 to 1) into a replacement.
    static SwapFrame symbolFrame(double progress, bool reduceMotion);

    // Paints the display into the top strip. `barLevel` is the level the bar shows at this
    // moment (it moves toward `shownLevel(hud)` in an animation).
    static void paint(QPainter& painter, const QRectF& bounds, const LevelHUD& hud, std::optional<double> notchWidth,
        double barLevel, Qt::LayoutDirection direction, const LevelSymbolSwap& swap = {});
};

} // namespace kestrivalon
