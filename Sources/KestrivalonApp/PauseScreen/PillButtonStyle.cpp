/*
 * Maps a button's kind to its font, padding and colours; PillButtonBody measures and paints with
 * the results.
 */
#include "PauseScreen/PillButtonStyle.h"

#include "Design/Ink.h"
#include "Design/UiFont.h"

namespace kestrivalon {

QFont PillButtonStyle::font() const
{
    return UiFont::font(fontSize, kind == Kind::primary ? QFont::DemiBold : QFont::Medium);
}

double PillButtonStyle::horizontalPadding() const
{
    switch (kind) {
    case Kind::primary: return 18;
    case Kind::secondary: return 16;
    case Kind::plain: return 12;
    }
    // Reached only by a value outside the enumerators, which gets the plain padding.
    return 12;
}

AdaptiveColor PillButtonStyle::fill() const
{
    switch (kind) {
    case Kind::primary: return Ink::accent;
    case Kind::secondary: return Ink::Pause::secondaryFill;
    case Kind::plain: break;
    }
    // With zero alpha the fill leaves the background as it is, so painting needs no special case
    // for plain buttons.
    return AdaptiveColor::fixed(Rgba{0x000000, 0});
}

AdaptiveColor PillButtonStyle::foreground(bool hovering) const
{
    switch (kind) {
    case Kind::primary: return Ink::onAccent;
    case Kind::secondary: return Ink::text;
    case Kind::plain: break;
    }
    // Plain is the one kind whose label depends on the pointer.
    return hovering ? Ink::text : Ink::textSecondary;
}

} // namespace kestrivalon
