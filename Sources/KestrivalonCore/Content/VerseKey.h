#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrivalon {

// One verse by surah and ayah, ordered by surah and then by ayah.
struct VerseKey {
    std::int64_t surah = 1;
    std::int64_t ayah = 1;

    // As in 2:255.
    std::string description() const { return std::to_string(surah) + ":" + std::to_string(ayah); }

    friend bool operator==(const VerseKey&, const VerseKey&) = default;
    friend auto operator<=>(const VerseKey&, const VerseKey&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::VerseKey> {
    std::size_t operator()(const kestrivalon::VerseKey& key) const noexcept
    {
        return std::hash<std::int64_t>{}(key.surah) * 31 + std::hash<std::int64_t>{}(key.ayah);
    }
};
