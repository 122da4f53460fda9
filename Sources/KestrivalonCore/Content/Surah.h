#pragma once

#include <cstdint>
#include <string>

namespace kestrivalon {

// The surahs of the Quran by number.
struct Surah {
    Surah() = delete;

    static constexpr std::int64_t count = 114;

    // The transliterated name of surahs 1 to 114; "Surah " and the number for any other number.
    static std::string name(std::int64_t number);
};

} // namespace kestrivalon
