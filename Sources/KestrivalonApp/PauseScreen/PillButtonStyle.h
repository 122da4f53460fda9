#pragma once

#include <QFont>

#include "Design/AdaptiveColor.h"

namespace kestrivalon {

// The look of every button on the pause screen: a 38-high capsule around a 14-point label, in
// three kinds.
struct PillButtonStyle {
    enum class Kind { primary, secondary, plain };

    static constexpr double height = 38;
    static constexpr double fontSize = 14;
    static constexpr double pressedScale = 0.97;
    // Press and hover feedback.
    static constexpr double feedbackDuration = 0.16;

    Kind kind = Kind::primary;

    // Semibold for the primary button, medium for the others.
    QFont font() const;
    double horizontalPadding() const;
    // The capsule's fill; none (transparent) for a plain button.
    AdaptiveColor fill() const;
    // The label: on the accent for the primary button; a plain button's brightens under the pointer.
    AdaptiveColor foreground(bool hovering) const;

    friend constexpr bool operator==(const PillButtonStyle&, const PillButtonStyle&) = default;
};

} // namespace kestrivalon
