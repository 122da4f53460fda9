#include "Tasbih/Dhikr.h"

#include <algorithm>
#include <utility>

namespace kestrivalon {

Dhikr::Dhikr(std::string transliteration, std::string arabic, std::string meaning, std::int64_t target)
    : m_transliteration(std::move(transliteration))
    , m_arabic(std::move(arabic))
    , m_meaning(std::move(meaning))
    , m_target(std::max<std::int64_t>(target, 1))
{
}

// The Arabic is spelled out code point by code point: the lam of the name of God carries a
// fatha, then a shadda, then the superscript alef, and that exact sequence is what is shown.
const Dhikr& Dhikr::subhanAllah()
{
    static const Dhikr phrase("SubhanAllah",
        "\u0633\u064F\u0628\u0652\u062D\u064E\u0627\u0646\u064E \u0671\u0644\u0644\u064E\u0651\u0670\u0647\u0650",
        "Glory be to Allah", 33);
    return phrase;
}

const Dhikr& Dhikr::alhamdulillah()
{
    static const Dhikr phrase("Alhamdulillah",
        "\u0671\u0644\u0652\u062D\u064E\u0645\u0652\u062F\u064F \u0644\u0650\u0644\u064E\u0651\u0670\u0647\u0650",
        "All praise is for Allah", 33);
    return phrase;
}

const Dhikr& Dhikr::allahuAkbar()
{
    static const Dhikr phrase("Allahu Akbar",
        "\u0671\u0644\u0644\u064E\u0651\u0670\u0647\u064F \u0623\u064E\u0643\u0652\u0628\u064E\u0631\u064F",
        "Allah is the Greatest", 34);
    return phrase;
}

const Dhikr& Dhikr::astaghfirullah()
{
    static const Dhikr phrase("Astaghfirullah",
        "\u0623\u064E\u0633\u0652\u062A\u064E\u063A\u0652\u0641\u0650\u0631\u064F "
        "\u0671\u0644\u0644\u064E\u0651\u0670\u0647\u064E",
        "I seek Allah's forgiveness", 100);
    return phrase;
}

Json Dhikr::toJson() const
{
    Json object = Json::object();
    object["transliteration"] = m_transliteration;
    object["arabic"] = m_arabic;
    object["meaning"] = m_meaning;
    object["target"] = m_target;
    return object;
}

Dhikr Dhikr::fromJson(const Json& value, const CodingPath& path)
{
    // One after the other, so a record with several faults always reports the first key.
    std::string transliteration = json::readMember(value, "transliteration", path, json::string);
    std::string arabic = json::readMember(value, "arabic", path, json::string);
    std::string meaning = json::readMember(value, "meaning", path, json::string);
    const auto target = json::readMember(value, "target", path, json::integer<std::int64_t>);
    return Dhikr(std::move(transliteration), std::move(arabic), std::move(meaning), target);
}

} // namespace kestrivalon
