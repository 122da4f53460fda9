#pragma once

#include <string_view>

namespace kestrivalon {

// A volume or brightness level shown for a moment in the collapsed notch.
struct LevelHUD {
    enum class Kind { volume, brightness };

    Kind kind = Kind::volume;
    // From 0 (silent, darkest) to 1, as the monitor reports it.
    double level = 0;
    // Always false for brightness.
    bool muted = false;

    // The symbol drawn beside the bar, by the name of the notch's icon set.
    std::string_view symbolName() const
    {
        if (kind == Kind::brightness) {
            return level < 0.5 ? "sun.min.fill" : "sun.max.fill";
        }
        if (muted || level == 0) {
            return "speaker.slash.fill";
        }
        if (level < 0.34) {
            return "speaker.wave.1.fill";
        }
        return level < 0.67 ? "speaker.wave.2.fill" : "speaker.wave.3.fill";
    }

    friend bool operator==(const LevelHUD&, const LevelHUD&) = default;
};

} // namespace kestrivalon
