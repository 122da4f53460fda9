/*
 * Parses a compiled gettext catalogue into a sorted table of text pairs and looks originals up by
 * binary search. The file's bytes move into shared storage first, and the table's entries are
 * views into that storage. Offsets and lengths from the file are checked before use, and one that
 * points outside the bytes rejects the whole catalogue. Lookup depends on the sorting done at the
 * end of parsing.
 */
#include "Location/MessageCatalog.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "Support/RegularFile.h"

namespace kestrivalon {

namespace {

constexpr std::uint32_t catalogMagic = 0x950412de;
constexpr std::uint32_t swappedCatalogMagic = 0xde120495;
// Catalogues larger than this are not the gazetteer's.
constexpr std::size_t largestFile = 64u * 1024u * 1024u;

// Reads 32-bit words and the texts they point to. It holds a view alone, so the bytes must outlive
// it and the texts it returns.
class Reader {
public:
    Reader(std::string_view bytes, bool swapped)
        : m_bytes(bytes)
        , m_swapped(swapped)
    {
    }

    std::optional<std::uint32_t> word(std::size_t offset) const
    {
        // Testing the offset first keeps the unsigned subtraction from wrapping around.
        if (offset > m_bytes.size() || m_bytes.size() - offset < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        // The word is assembled from the last byte down, as little-endian on any host: the bytes
        // DE 12 04 95 give 0x950412DE. A catalogue of the other byte order is swapped afterwards.
        for (int byte = 3; byte >= 0; --byte) {
            value = (value << 8) | static_cast<unsigned char>(m_bytes[offset + static_cast<std::size_t>(byte)]);
        }
        return m_swapped ? std::byteswap(value) : value;
    }

    // The text that the string descriptor at `offset` (length, then position) points to.
    std::optional<std::string_view> text(std::size_t offset) const
    {
        const auto length = word(offset);
        const auto position = word(offset + 4);
        if (!length || !position || *position > m_bytes.size() || m_bytes.size() - *position < *length) {
            return std::nullopt;
        }
        return m_bytes.substr(*position, *length);
    }

private:
    std::string_view m_bytes;
    bool m_swapped;
};

bool declaresUtf8(std::string_view header)
{
    const auto charset = header.find("charset=");
    if (charset == std::string_view::npos) {
        // A catalogue without a character set holds ASCII, which is UTF-8.
        return true;
    }
    // When no delimiter follows, the search gives `npos`; the count is then larger than the rest
    // of the header, and `substr` stops at its end.
    std::string name(header.substr(charset + 8, header.find_first_of(" ;\n", charset + 8) - (charset + 8)));
    for (auto& character : name) {
        character = static_cast<char>(character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character);
    }
    return name == "utf-8" || name == "utf8" || name == "ascii" || name == "us-ascii";
}

} // namespace

std::optional<MessageCatalog> MessageCatalog::read(const std::filesystem::path& file)
{
    auto bytes = readRegularFile(file.string(), largestFile);
    if (!bytes) {
        return std::nullopt;
    }
    return parse(std::move(*bytes));
}

std::optional<MessageCatalog> MessageCatalog::parse(std::string bytes)
{
    MessageCatalog catalog;
    // The string lives on the heap behind a shared pointer, so moving or copying the catalogue
    // leaves the views valid.
    catalog.m_bytes = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view view(*catalog.m_bytes);
    // The magic number is read unswapped to learn the byte order; the second reader then applies
    // that order to the other words.
    const auto first = Reader(view, false).word(0);
    if (!first || (*first != catalogMagic && *first != swappedCatalogMagic)) {
        return std::nullopt;
    }
    const Reader reader(view, *first == swappedCatalogMagic);
    const auto revision = reader.word(4);
    const auto count = reader.word(8);
    const auto originals = reader.word(12);
    const auto translations = reader.word(16);
    // Major revisions other than 0 and 1 may change the layout.
    if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations) {
        return std::nullopt;
    }
    // Each entry takes two descriptors of 8 bytes: a larger count cannot be true.
    if (*count > view.size() / 16) {
        return std::nullopt;
    }

    catalog.m_entries.reserve(*count);
    for (std::size_t entry = 0; entry < *count; ++entry) {
        const auto original = reader.text(*originals + entry * 8);
        const auto translation = reader.text(*translations + entry * 8);
        if (!original || !translation) {
            return std::nullopt;
        }
        // The entry with an empty original is the catalogue's header, which holds the character
        // set and is no translation.
        if (original->empty()) {
            if (!declaresUtf8(*translation)) {
                return std::nullopt;
            }
            continue;
        }
        // A NUL separates plural forms; "\x04" a context from the text.
        if (original->find('\0') != std::string_view::npos || original->find('\x04') != std::string_view::npos
            || translation->empty()) {
            continue;
        }
        catalog.m_entries.push_back({*original, *translation});
    }
    // Compilers write the originals in order; a catalogue that does not is put in order.
    const auto byOriginal = [](const Entry& lhs, const Entry& rhs) { return lhs.original < rhs.original; };
    if (!std::ranges::is_sorted(catalog.m_entries, byOriginal)) {
        // Being stable, the sort keeps equal originals in file order, and `lower_bound` in `find`
        // then lands on the first of them.
        std::ranges::stable_sort(catalog.m_entries, byOriginal);
    }
    return catalog;
}

const std::string_view* MessageCatalog::find(std::string_view original) const
{
    const auto found = std::ranges::lower_bound(m_entries, original, {}, &Entry::original);
    // The pointer leads into the catalogue's own table, so it must not be used after that
    // catalogue is gone.
    return found == m_entries.end() || found->original != original ? nullptr : &found->translation;
}

} // namespace kestrivalon
