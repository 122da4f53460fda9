#pragma once

namespace kestrivalon {

// A volume or brightness level shown for a moment in the collapsed notch.
struct LevelHUD {
    enum class Kind { volume, brightness };

    Kind kind = Kind::volume;
    // From 0 (silent, darkest) to 1, as the monitor reports it.
    double level = 0;
    // Always false for brightness.
    bool muted = false;

    friend bool operator==(const LevelHUD&, const LevelHUD&) = default;
};

} // namespace kestrivalon
