/*
 * Looks up a prayer's colour in a fixed table by its enum value, and mixes the result with white
 * for use on black.
 */
#include "Design/Ink.h"

#include <array>

namespace kestrivalon::Ink {

namespace {

// In the order of PrayerName's cases.
constexpr std::array prayerColors{
    SystemColors::purple, SystemColors::orange, SystemColors::cyan,
    SystemColors::yellow, SystemColors::pink, SystemColors::indigo,
};

} // namespace

AdaptiveColor prayerColor(PrayerName prayer)
{
    // A value beyond the table, or a negative one made huge by the cast, falls to grey.
    const auto index = static_cast<std::size_t>(prayer);
    return index < prayerColors.size() ? prayerColors[index] : SystemColors::gray;
}

AdaptiveColor prayerOnBlack(PrayerName prayer)
{
    return prayerColor(prayer).blended(SystemColors::white, 0.3);
}

} // namespace kestrivalon::Ink
