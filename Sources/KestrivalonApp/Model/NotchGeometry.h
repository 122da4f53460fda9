#pragma once

namespace kestrivalon {

// The camera housing of the screen the notch sits on, in points. Screens here have no housing,
// so the notch draws an imitated one whose measures these are. Until the notch window lays
// itself out the model holds no housing, both lengths 0 and the standard ear width.
struct NotchGeometry {
    static constexpr double standardEarWidth = 76;
    static constexpr double compactEarWidth = 54;

    bool hasNotch = false;
    double notchWidth = 0;
    double notchHeight = 0;
    // Each ear beside the housing.
    double earWidth = standardEarWidth;

    friend bool operator==(const NotchGeometry&, const NotchGeometry&) = default;
};

} // namespace kestrivalon
