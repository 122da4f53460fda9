#pragma once

#include <optional>

#include "Design/AdaptiveColor.h"
#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Design/Motion.h"
#include "Model/EarStyle.h"
#include "Model/NotchGeometry.h"
#include "Model/NotchState.h"
#include "Notch/NotchPanelSize.h"
#include "Prayer/PrayerStatus.h"
#include "Tracker/PrayerLog.h"

// The notch's one look: its colour roles (aliases of the design tokens, resolved dark, since the
// notch panel is black in both appearances), its springs, and the size of the panel in every
// state.
namespace kestrivalon::Theme {

// Everything inside the notch is drawn as in the dark appearance.
inline constexpr Appearance appearance = Appearance::dark;

inline constexpr Rgba background = Ink::OnBlack::background;
inline constexpr Rgba accent = Ink::accent.resolved(appearance);
inline constexpr Rgba done = Ink::prayed.resolved(appearance);
inline constexpr Rgba primaryText = Ink::OnBlack::text;
inline constexpr Rgba secondaryText = Ink::OnBlack::textSecondary;
inline constexpr Rgba tertiaryText = Ink::OnBlack::textTertiary;
inline constexpr Rgba border = Ink::OnBlack::border;
inline constexpr Rgba buttonBackground = Ink::OnBlack::buttonFill;
inline constexpr Rgba stepLine = Ink::OnBlack::stepLine;

inline constexpr Spring openAnimation = Motion::open;
inline constexpr Spring closeAnimation = Motion::close;
inline constexpr Spring tuckAnimation{0.35, 1.0, 0};

// The resting notch without a housing: a pill below the top bar.
inline constexpr Size pillSize{168, 26};
// An open panel is at least the housing plus one of these on each side.
inline constexpr double openEarWidth = 96;

// The width of each ear beside the housing: 76 points, or 54 for the compact style.
double earWidth(EarStyle style);

// The content under the ears in an open state (the resting notch has none).
Size contentSize(const NotchState& state);
// The panel of a state on a screen: the resting notch is the housing with its ears (or the
// pill without a housing); an open panel holds the state's content below a strip as tall as the
// housing, spans the housing with an open ear on each side, and meets the top edge along its
// whole width.
NotchPanelSize panelShape(const NotchState& state, const NotchGeometry& geometry);

// The colour of the prayer whose time is running (sunrise's when none is), for the black notch.
struct SkyPalette {
    Rgba color;

    friend constexpr bool operator==(const SkyPalette&, const SkyPalette&) = default;
};
SkyPalette sky(const std::optional<PrayerStatus>& status);

// The running prayer (never sunrise) is marked prayed, late or made up in the log.
bool isRunningPrayed(const PrayerStatus& status, const PrayerLog& log);

} // namespace kestrivalon::Theme
