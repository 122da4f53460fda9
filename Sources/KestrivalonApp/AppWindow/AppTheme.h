#pragma once

#include <QColor>

#include "Design/Ink.h"

class QWidget;

namespace kestrivalon {

// The colour roles of the app window's pages, each one of the design tokens. The settings
// window, the onboarding and the place search take their colours from here too. The app window
// itself is always light; the roles still resolve for the appearance a widget draws in.
namespace AppTheme {

inline constexpr AdaptiveColor window = Ink::surface;
inline constexpr AdaptiveColor card = Ink::surface;
inline constexpr AdaptiveColor cardBorder = Ink::separator;
inline constexpr AdaptiveColor line = Ink::separator;
inline constexpr AdaptiveColor dim = Ink::dim;
inline constexpr AdaptiveColor text = Ink::text;
inline constexpr AdaptiveColor secondaryText = Ink::textSecondary;
inline constexpr AdaptiveColor tertiaryText = Ink::textTertiary;
inline constexpr AdaptiveColor emphasis = Ink::emphasis;
inline constexpr AdaptiveColor fill = Ink::fill;
inline constexpr AdaptiveColor accent = Ink::accent;
inline constexpr AdaptiveColor accentDeep = Ink::text;
inline constexpr AdaptiveColor done = Ink::prayed;
inline constexpr AdaptiveColor onAccent = Ink::onAccent;
inline constexpr AdaptiveColor excused = Ink::excused;
// The primary text colour at a low opacity: chips, hovered cells.
AdaptiveColor primaryAt(double opacity);

// The role as the widget draws it, in the appearance of its palette.
QColor color(const AdaptiveColor& role, const QWidget& widget);

} // namespace AppTheme

} // namespace kestrivalon
