#pragma once

#include <cstdint>

#include <QColor>

#include "Design/Appearance.h"

namespace kestrivalon {

// An sRGB colour written 0xRRGGBB with an opacity from 0 to 1, fixed when the program is built.
struct Rgba {
    std::uint32_t rgb = 0;
    double alpha = 1;

    constexpr Rgba withAlpha(double value) const { return {rgb, value}; }

    // Mixed toward another colour by the fraction (0 keeps this colour, 1 gives the other),
    // opacity included, each component rounded to its nearest byte.
    constexpr Rgba blended(Rgba toward, double fraction) const
    {
        const auto mix = [fraction](std::uint32_t from, std::uint32_t to) {
            const double value = from + (static_cast<double>(to) - from) * fraction;
            return static_cast<std::uint32_t>(value + 0.5);
        };
        const std::uint32_t red = mix((rgb >> 16) & 0xFF, (toward.rgb >> 16) & 0xFF);
        const std::uint32_t green = mix((rgb >> 8) & 0xFF, (toward.rgb >> 8) & 0xFF);
        const std::uint32_t blue = mix(rgb & 0xFF, toward.rgb & 0xFF);
        return {(red << 16) | (green << 8) | blue, alpha + (toward.alpha - alpha) * fraction};
    }

    QColor color() const;
    // So that a fixed colour goes wherever Qt takes a colour.
    operator QColor() const { return color(); }

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// A colour with a light and a dark form, resolved for the appearance it is drawn in.
struct AdaptiveColor {
    Rgba light;
    Rgba dark;

    // The same colour in both appearances.
    static constexpr AdaptiveColor fixed(Rgba colour) { return {colour, colour}; }
    // Two 0xRRGGBB colours with their opacities, light first.
    static constexpr AdaptiveColor adaptive(
        std::uint32_t light, double lightAlpha, std::uint32_t dark, double darkAlpha)
    {
        return {{light, lightAlpha}, {dark, darkAlpha}};
    }

    constexpr Rgba resolved(Appearance appearance) const { return appearance == Appearance::dark ? dark : light; }
    QColor color(Appearance appearance) const { return resolved(appearance).color(); }

    // Each form mixed toward the colour by the fraction.
    constexpr AdaptiveColor blended(Rgba toward, double fraction) const
    {
        return {light.blended(toward, fraction), dark.blended(toward, fraction)};
    }

    friend constexpr bool operator==(const AdaptiveColor&, const AdaptiveColor&) = default;
};

} // namespace kestrivalon
