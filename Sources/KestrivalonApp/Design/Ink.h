#pragma once

#include "Design/AdaptiveColor.h"
#include "Design/SystemColors.h"
#include "Prayer/PrayerName.h"

// The colour tokens of every surface: the black notch panel, the pause screen, the app window and
// the settings window. Adaptive tokens are resolved for the appearance a view draws in
// (`appearanceOf(widget)`, or `Appearance::dark` inside the notch, which is always dark); the
// tokens on black are fixed.
namespace kestrivalon::Ink {

// The application's green: darkened 30 % toward black in the light appearance so that it reads on
// white, the plain green in the dark one. Primary buttons are filled with it.
inline constexpr AdaptiveColor accent{SystemColors::green.light.blended(SystemColors::black, 0.3),
    SystemColors::green.dark};
// A prayer marked prayed.
inline constexpr AdaptiveColor prayed = accent;
// Text drawn on the accent.
inline constexpr AdaptiveColor onAccent = SystemColors::textBackground;
inline constexpr AdaptiveColor excused = SystemColors::gray;
// Sacred text (the Arabic of a dhikr).
inline constexpr AdaptiveColor sacred = SystemColors::brown;
// What needs a look: a prayer's time running out, a Ramadan moment, a warning in the ears.
inline constexpr AdaptiveColor attention = SystemColors::brown;
inline constexpr AdaptiveColor favourite = SystemColors::orange;
inline constexpr AdaptiveColor warning = SystemColors::orange;
inline constexpr AdaptiveColor text = SystemColors::label;
inline constexpr AdaptiveColor textSecondary = SystemColors::secondaryLabel;
// The same as `textSecondary`: the third level reads too faint on the pages.
inline constexpr AdaptiveColor textTertiary = SystemColors::secondaryLabel;
inline constexpr AdaptiveColor emphasis = SystemColors::label;
inline constexpr AdaptiveColor dim = SystemColors::tertiaryLabel;
inline constexpr AdaptiveColor surface = SystemColors::textBackground;
inline constexpr AdaptiveColor separator = SystemColors::separator;
inline constexpr AdaptiveColor fill = SystemColors::quinaryFill;
// The empty part of a ring or bar.
inline constexpr AdaptiveColor track{SystemColors::quaternaryLabel.light, SystemColors::white.withAlpha(0.15)};

// The prayer's colour: Fajr purple, sunrise orange, Dhuhr cyan, Asr yellow, Maghrib pink, Isha
// indigo.
AdaptiveColor prayerColor(PrayerName prayer);
// The prayer's colour for the black notch: 30 % lighter toward white.
AdaptiveColor prayerOnBlack(PrayerName prayer);

// Fixed colours of the black notch panel, the same in both appearances.
namespace OnBlack {
inline constexpr Rgba background{0x000000, 1};
inline constexpr Rgba text{0xFFFFFF, 1};
inline constexpr Rgba textSecondary{0xFFFFFF, 0.6};
inline constexpr Rgba textTertiary{0xFFFFFF, 0.5};
inline constexpr Rgba border{0xFFFFFF, 0.12};
inline constexpr Rgba buttonFill{0xFFFFFF, 0.14};
inline constexpr Rgba stepLine{0xFFFFFF, 0.15};
inline constexpr Rgba progress{0xFFFFFF, 0.55};
inline constexpr Rgba highlight{0xFFFFFF, 0.1};
} // namespace OnBlack

// The pause screen's own pairs: a soft grey page with black or white lines at low opacities.
namespace Pause {
inline constexpr AdaptiveColor background = AdaptiveColor::adaptive(0xECECEE, 1.0, 0x232325, 1.0);
inline constexpr AdaptiveColor track = AdaptiveColor::adaptive(0x000000, 0.10, 0xFFFFFF, 0.14);
inline constexpr AdaptiveColor chipBorder = AdaptiveColor::adaptive(0x000000, 0.14, 0xFFFFFF, 0.16);
inline constexpr AdaptiveColor keyBorder = AdaptiveColor::adaptive(0x000000, 0.20, 0xFFFFFF, 0.24);
inline constexpr AdaptiveColor line = AdaptiveColor::adaptive(0x000000, 0.26, 0xFFFFFF, 0.28);
inline constexpr AdaptiveColor ground = AdaptiveColor::adaptive(0x000000, 0.14, 0xFFFFFF, 0.16);
inline constexpr AdaptiveColor secondaryFill = AdaptiveColor::adaptive(0x000000, 0.06, 0xFFFFFF, 0.10);
inline constexpr AdaptiveColor hover = AdaptiveColor::adaptive(0x000000, 0.05, 0xFFFFFF, 0.08);
} // namespace Pause

} // namespace kestrivalon::Ink
