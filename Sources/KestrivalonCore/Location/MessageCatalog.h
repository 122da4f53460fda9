#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrivalon {

// The translations of one gettext message catalogue (a compiled .mo file): original text to
// translated text. The gazetteer's names in each language come as such a catalogue, keyed by
// the city's GeoNames number, the country code or "country.state" code. The texts are views into
// the file's bytes, which the catalogue keeps: reading the gazetteer's two hundred catalogues
// makes no string of its own per entry.
class MessageCatalog {
public:
    struct Entry {
        std::string_view original;
        std::string_view translation;
    };

    // Nothing when the file cannot be read, is not a message catalogue, points outside itself
    // anywhere, or declares a character set other than UTF-8. Plural forms and entries with a
    // context are left out.
    static std::optional<MessageCatalog> read(const std::filesystem::path& file);
    static std::optional<MessageCatalog> parse(std::string bytes);

    // The translation of `original`, or nothing when the catalogue has none (of an original
    // given twice, the first).
    const std::string_view* find(std::string_view original) const;
    std::size_t size() const { return m_entries.size(); }
    // The entries in order of their originals.
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::shared_ptr<const std::string> m_bytes;
    std::vector<Entry> m_entries;
};

} // namespace kestrivalon
