#include "Content/VerseRange.h"

#include "Content/Surah.h"
#include "Support/SignedInteger.h"

namespace kestrivalon {

namespace {

// The Quran reading site whose pages take the form <root><surah>/<first>[-<last>].
constexpr std::string_view readingSiteRoot = "https://quran.com/";

} // namespace

std::optional<VerseRange> VerseRange::make(std::int64_t surah, std::int64_t first, std::int64_t last)
{
    if (surah < 1 || surah > Surah::count || first < 1 || last < first) {
        return std::nullopt;
    }
    return VerseRange(surah, first, last);
}

std::optional<VerseRange> VerseRange::parse(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view ayahs = text.substr(colon + 1);
    if (ayahs.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    const auto surah = parseSignedInteger(text.substr(0, colon));
    const auto dash = ayahs.find('-');
    // A "-" inside the first number would be its sign, so the split at "-" comes first: a
    // signed ayah such as 2:-1 is two pieces, the first of them empty.
    const auto first = parseSignedInteger(ayahs.substr(0, dash));
    std::optional<std::int64_t> last = first;
    if (dash != std::string_view::npos) {
        const std::string_view second = ayahs.substr(dash + 1);
        if (second.find('-') != std::string_view::npos) {
            return std::nullopt;
        }
        last = parseSignedInteger(second);
    }
    if (!surah || !first || !last) {
        return std::nullopt;
    }
    return make(*surah, *first, *last);
}

void VerseRange::appendAyahs(std::string& text) const
{
    text += std::to_string(m_first);
    if (m_last != m_first) {
        text += '-';
        text += std::to_string(m_last);
    }
}

std::string VerseRange::description() const
{
    std::string text = std::to_string(m_surah);
    text += ':';
    appendAyahs(text);
    return text;
}

std::string VerseRange::label() const
{
    return Surah::name(m_surah) + " " + description();
}

std::vector<VerseKey> VerseRange::keys() const
{
    std::vector<VerseKey> keys;
    keys.reserve(static_cast<std::size_t>(count()));
    for (std::int64_t ayah = m_first; ayah <= m_last; ++ayah) {
        keys.push_back(VerseKey{m_surah, ayah});
    }
    return keys;
}

std::optional<Url> VerseRange::contextURL() const
{
    std::string text(readingSiteRoot);
    text += std::to_string(m_surah);
    text += '/';
    appendAyahs(text);
    return Url::parse(text);
}

VerseRange VerseRange::fromJson(const Json& value, const CodingPath& path)
{
    const std::string text = json::readString(value, path);
    if (auto range = parse(text)) {
        return *range;
    }
    throw DecodingError(path, "Not a verse reference: " + text);
}

} // namespace kestrivalon
