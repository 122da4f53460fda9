#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kestrivalon {

// The translations of one gettext message catalogue (a compiled .mo file): original text to
// translated text. The gazetteer's names in each language come as such a catalogue, keyed by
// the city's GeoNames number, the country code or "country.state" code.
class MessageCatalog {
public:
    // Nothing when the file cannot be read, is not a message catalogue, points outside itself
    // anywhere, or declares a character set other than UTF-8. Plural forms and entries with a
    // context are left out.
    static std::optional<MessageCatalog> read(const std::filesystem::path& file);
    static std::optional<MessageCatalog> parse(std::string_view bytes);

    // The translation of `original`, or nothing when the catalogue has none.
    const std::string* find(std::string_view original) const;
    std::size_t size() const { return m_translations.size(); }
    const std::unordered_map<std::string, std::string>& translations() const { return m_translations; }

private:
    std::unordered_map<std::string, std::string> m_translations;
};

} // namespace kestrivalon
