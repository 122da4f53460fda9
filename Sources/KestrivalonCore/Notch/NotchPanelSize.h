#pragma once

#include "Notch/Rect.h"

namespace kestrivalon {

// The size of an open notch panel and the width of its top strip, the part that meets the
// screen's top edge (0 on a screen without a housing).
struct NotchPanelSize {
    Size size;
    double topWidth = 0;

    friend bool operator==(const NotchPanelSize&, const NotchPanelSize&) = default;
};

} // namespace kestrivalon
