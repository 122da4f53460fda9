#pragma once

#include <cstdint>
#include <string>

#include "Support/Json.h"
#include "Support/Json.h"

namespace kestrivalon {

// One phrase of a tasbih with the number of repetitions to reach. The target is at least 1
// whatever it is built or decoded from, so progress can always divide by it.
class Dhikr {
public:
    Dhikr(std::string transliteration, std::string arabic, std::string meaning, std::int64_t target);

    static const Dhikr& subhanAllah();
    static const Dhikr& alhamdulillah();
    static const Dhikr& allahuAkbar();
    static const Dhikr& astaghfirullah();

    const std::string& transliteration() const { return m_transliteration; }
    const std::string& arabic() const { return m_arabic; }
    const std::string& meaning() const { return m_meaning; }
    std::int64_t target() const { return m_target; }

    // "transliteration", "arabic", "meaning", "target", all written and all required.
    Json toJson() const;
    static Dhikr fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const Dhikr&, const Dhikr&) = default;

private:
    std::string m_transliteration;
    std::string m_arabic;
    std::string m_meaning;
    std::int64_t m_target;
};

} // namespace kestrivalon
