#pragma once

#include "Design/AdaptiveColor.h"

// The desktop's named colours as this application draws them. Linux desktops have no shared
// palette of named hues or label levels, so these are the application's own: saturated hues that
// are a little lighter in the dark appearance, and text levels as black or white at fixed
// opacities. The design tokens (`Ink`) are built on them; views use the tokens, not these.
namespace kestrivalon::SystemColors {

inline constexpr Rgba black{0x000000, 1};
inline constexpr Rgba white{0xFFFFFF, 1};

inline constexpr AdaptiveColor green = AdaptiveColor::adaptive(0x34C759, 1, 0x30D158, 1);
inline constexpr AdaptiveColor gray = AdaptiveColor::adaptive(0x8E8E93, 1, 0x8E8E93, 1);
inline constexpr AdaptiveColor brown = AdaptiveColor::adaptive(0xA2845E, 1, 0xAC8E68, 1);
inline constexpr AdaptiveColor orange = AdaptiveColor::adaptive(0xFF9500, 1, 0xFF9F0A, 1);
inline constexpr AdaptiveColor purple = AdaptiveColor::adaptive(0xAF52DE, 1, 0xBF5AF2, 1);
inline constexpr AdaptiveColor cyan = AdaptiveColor::adaptive(0x32ADE6, 1, 0x64D2FF, 1);
inline constexpr AdaptiveColor yellow = AdaptiveColor::adaptive(0xFFCC00, 1, 0xFFD60A, 1);
inline constexpr AdaptiveColor pink = AdaptiveColor::adaptive(0xFF2D55, 1, 0xFF375F, 1);
inline constexpr AdaptiveColor indigo = AdaptiveColor::adaptive(0x5856D6, 1, 0x5E5CE6, 1);

// Text at four levels of emphasis, and the faint lines and fills drawn with them.
inline constexpr AdaptiveColor label = AdaptiveColor::adaptive(0x000000, 0.85, 0xFFFFFF, 0.85);
inline constexpr AdaptiveColor secondaryLabel = AdaptiveColor::adaptive(0x000000, 0.5, 0xFFFFFF, 0.55);
inline constexpr AdaptiveColor tertiaryLabel = AdaptiveColor::adaptive(0x000000, 0.26, 0xFFFFFF, 0.25);
inline constexpr AdaptiveColor quaternaryLabel = AdaptiveColor::adaptive(0x000000, 0.1, 0xFFFFFF, 0.1);
inline constexpr AdaptiveColor separator = AdaptiveColor::adaptive(0x000000, 0.1, 0xFFFFFF, 0.1);
inline constexpr AdaptiveColor quinaryFill = AdaptiveColor::adaptive(0x000000, 0.05, 0xFFFFFF, 0.05);
// The background behind text that is typed or read at length.
inline constexpr AdaptiveColor textBackground = AdaptiveColor::adaptive(0xFFFFFF, 1, 0x1E1E1E, 1);

} // namespace kestrivalon::SystemColors
