#pragma once

#include "Design/AdaptiveColor.h"
#include "PauseScreen/PauseContent.h"

// Colours the pause screen makes from a prayer's tint, for the dark and the light page alike.
namespace kestrivalon::PauseInk {

// The tint of a pause screen's content: the prayer's colour (Fajr's for sunrise, Maghrib's at
// the iftar), or the accent for the Friday prayer.
AdaptiveColor tint(const PauseContent& content);

// A symbol or check drawn on a tinted tile: the tint 30 % toward white on the dark page, 30 %
// toward black on the light one, so it reads against the faint star.
constexpr AdaptiveColor mark(AdaptiveColor tint)
{
    return {tint.light.blended(Rgba{0x000000, tint.light.alpha}, 0.3),
        tint.dark.blended(Rgba{0xFFFFFF, tint.dark.alpha}, 0.3)};
}

// The tint at one opacity on the dark page and another on the light one.
constexpr AdaptiveColor alpha(AdaptiveColor tint, double dark, double light)
{
    return {tint.light.withAlpha(light), tint.dark.withAlpha(dark)};
}

} // namespace kestrivalon::PauseInk
