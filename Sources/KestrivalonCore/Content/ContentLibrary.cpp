/*
 * Loads the content folder into one library for a chosen language. "sources.json" is read first
 * because it names the files of the Arabic text, the translation and the transliteration; these
 * are joined into the Quran text, and the feelings and adhkar follow. Every file goes through one
 * FolderReader, which keeps names inside the folder and turns failures into a LoadError. The first
 * failure ends the load, so a library exists only when all its parts were read.
 */
#include "Content/ContentLibrary.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "Content/ContentResources.h"
#include "Content/LanguageCode.h"
#include "Content/TranslationFile.h"
#include "Support/RegularFile.h"

namespace kestrivalon {

namespace {

using LoadError = ContentLibrary::LoadError;

// Takes the length from the lead byte, then gathers six bits from each following byte: C3 A9 gives
// 3 << 6 | 0x29 = 0xE9. Empty text is valid.
bool isValidUTF8(std::string_view text)
{
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        if (lead < 0x80) {
            ++index;
            continue;
        }
        std::size_t length = 0;
        char32_t scalar = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            scalar = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            scalar = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            scalar = lead & 0x07;
        } else {
            // A continuation byte with no lead before it (80 to BF), or a lead from F8 up.
            return false;
        }
        // The index is below the size here, so the subtraction cannot wrap; a character cut off by
        // the end of the text fails before its bytes are read.
        if (text.size() - index < length) {
            return false;
        }
        for (std::size_t offset = 1; offset < length; ++offset) {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            scalar = (scalar << 6) | (next & 0x3F);
        }
        // Well-formed bits can still spell a forbidden value. C0 80 gives 0, which fits in one
        // byte; ED A0 80 gives 0xD800, a surrogate; F4 90 80 80 gives 0x110000, past the last code
        // point.
        const bool overlong = (length == 2 && scalar < 0x80) || (length == 3 && scalar < 0x800)
            || (length == 4 && scalar < 0x10000);
        if (overlong || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
            return false;
        }
        index += length;
    }
    return true;
}

// Reads the files of one content folder. The names come from "sources.json", which is data:
// a name may only reach a file inside the folder, so an absolute name, a ".." step or a link
// that resolves outside is refused before anything is opened.
class FolderReader {
public:
    explicit FolderReader(const std::filesystem::path& folder)
    {
        // Links in the folder's own path are resolved here, because `isInsideFolder` compares it
        // step by step with resolved file paths. A constructor cannot return the error, so it is
        // kept and each read reports it.
        m_folder = std::filesystem::canonical(folder, m_folderError);
    }

    std::expected<std::string, LoadError> read(const std::string& name) const
    {
        // Must come first: after a failure `m_folder` is empty, and an empty folder would count as
        // containing every path.
        if (m_folderError) {
            return std::unexpected(LoadError::unreadable(name, m_folderError.message()));
        }
        // Checked on the name alone, before the disk is touched. Joining a rooted name would
        // replace the folder, and a NUL would cut the name short in system calls. Whole steps are
        // compared, so "a/../b" is refused but "..notes" is not.
        const std::filesystem::path relative(name);
        const bool leadsOut = name.find('\0') != std::string::npos || relative.has_root_path()
            || std::ranges::any_of(relative, [](const auto& step) { return step == ".."; });
        if (leadsOut) {
            return refused(name);
        }
        std::error_code error;
        const auto resolved = std::filesystem::canonical(m_folder / relative, error);
        if (error) {
            return std::unexpected(LoadError::unreadable(name, error.message()));
        }
        // A name without ".." can still lead out through a link, which shows only once the path is
        // resolved.
        if (!isInsideFolder(resolved)) {
            return refused(name);
        }
        return readWhole(name, resolved);
    }

    // Reads and decodes a JSON file as `Record`.
    template <class Record>
    std::expected<Record, LoadError> decode(const std::string& name) const
    {
        auto text = read(name);
        if (!text) {
            return std::unexpected(text.error());
        }
        try {
            const Json document = json::parse(*text);
            // The parsed document no longer needs the text, so its memory is released before the
            // records are built beside it.
            text->clear();
            text->shrink_to_fit();
            return Record::fromJson(document);
        } catch (const DecodingError& error) {
            return std::unexpected(LoadError::unreadable(name,
                "DecodingError at " + error.codingPath() + ": " + error.description()));
        }
    }

private:
    static std::unexpected<LoadError> refused(const std::string& name)
    {
        return std::unexpected(LoadError::unreadable(name, std::string(ContentLibrary::outsideFolderReason)));
    }

    bool isInsideFolder(const std::filesystem::path& resolved) const
    {
        // Steps are compared whole, not as a string prefix: for the folder /data/content, the path
        // /data/content-old/a.json fails at "content-old".
        auto step = resolved.begin();
        for (const auto& folderStep : m_folder) {
            if (step == resolved.end() || *step != folderStep) {
                return false;
            }
            ++step;
        }
        // Something must remain after the folder's steps, so the folder itself, as the name "."
        // gives, is not inside.
        return step != resolved.end();
    }

    static std::expected<std::string, LoadError> readWhole(const std::string& name, const std::filesystem::path& path)
    {
        // Not blocking, so that a named pipe in the folder cannot stall the load.
        auto text = readRegularFile(path.string(), std::numeric_limits<std::size_t>::max());
        if (!text) {
            return std::unexpected(LoadError::unreadable(name, text.error().description()));
        }
        return std::move(*text);
    }

    std::filesystem::path m_folder;
    std::error_code m_folderError;
};

// The file of the first source with that identifier.
std::expected<std::string, LoadError> sourceFile(const std::vector<ContentSourceFile>& sources, std::string_view id)
{
    const auto found = std::ranges::find(sources, id, &ContentSourceFile::id);
    if (found == sources.end()) {
        // The error names "sources.json", since that is where the entry is lacking.
        return std::unexpected(LoadError::unreadable("sources.json", "no source " + std::string(id)));
    }
    return found->file;
}

} // namespace

std::string ContentLibrary::LoadError::description() const
{
    switch (m_kind) {
    case Kind::unreadable:
        return m_file + " couldn't be read: " + m_reason;
    case Kind::missingFolder:
        return "The content files are missing from the app.";
    }
    return {};
}

const std::set<std::string>& ContentLibrary::languagesWithoutTranslation()
{
    static const std::set<std::string> languages{"ar"};
    return languages;
}

ContentLibrary::ContentLibrary(std::shared_ptr<const QuranText> quran, std::vector<Feeling> feelings,
    std::vector<AdhkarCategory> adhkar, std::vector<ContentSourceFile> sources,
    std::optional<ContentSourceFile> translation)
    : m_quran(std::move(quran))
    , m_feelings(std::move(feelings))
    , m_adhkar(std::move(adhkar))
    , m_sources(std::move(sources))
    , m_translation(std::move(translation))
{
}

std::optional<ContentSourceFile> ContentLibrary::translation(std::string_view language,
    const std::vector<ContentSourceFile>& sources)
{
    // A regional code is reduced to its base; a code that has none is compared as it stands.
    const std::string base = baseLanguageCode(language).value_or(std::string(language));
    if (languagesWithoutTranslation().contains(base)) {
        return std::nullopt;
    }
    std::optional<ContentSourceFile> english;
    for (const auto& source : sources) {
        if (!source.isTranslation() || !source.language) {
            continue;
        }
        // An exact match wins wherever it stands in the list, so English is only remembered and
        // the search goes on. For "de" with English listed first and German third, German is
        // returned. With neither listed the result is empty, as it is for Arabic.
        if (*source.language == base) {
            return source;
        }
        if (!english && *source.language == "en") {
            english = source;
        }
    }
    return english;
}

std::expected<ContentLibrary, ContentLibrary::LoadError> ContentLibrary::loadBundled(std::string_view language)
{
    const auto folder = ContentResources::folder();
    if (!folder) {
        return std::unexpected(LoadError::missingFolder());
    }
    return load(*folder, language);
}

std::expected<ContentLibrary, ContentLibrary::LoadError> ContentLibrary::load(const std::filesystem::path& folder,
    std::string_view language)
{
    const FolderReader reader(folder);

    auto sources = reader.decode<SourcesFile>("sources.json");
    if (!sources) {
        return std::unexpected(sources.error());
    }

    const auto quranFile = sourceFile(sources->sources, quranSourceID);
    if (!quranFile) {
        return std::unexpected(quranFile.error());
    }
    auto tanzil = reader.read(*quranFile);
    if (!tanzil) {
        return std::unexpected(tanzil.error());
    }
    // The Arabic file is plain text and skips the JSON decoding, so its encoding is checked here,
    // before it is taken apart.
    if (!isValidUTF8(*tanzil)) {
        return std::unexpected(LoadError::unreadable(*quranFile, "not UTF-8 text"));
    }

    auto translationSource = translation(language, sources->sources);
    std::optional<TranslationFile> translationFile;
    if (translationSource) {
        auto decoded = reader.decode<TranslationFile>(translationSource->file);
        // A translation that is listed but cannot be read fails the load; it does not fall back to
        // English.
        if (!decoded) {
            return std::unexpected(decoded.error());
        }
        translationFile = std::move(*decoded);
    }

    const auto transliterationFile = sourceFile(sources->sources, transliterationSourceID);
    if (!transliterationFile) {
        return std::unexpected(transliterationFile.error());
    }
    auto transliteration = reader.decode<TranslationFile>(*transliterationFile);
    if (!transliteration) {
        return std::unexpected(transliteration.error());
    }

    // Without a translation, as for Arabic, the text is built from the Arabic and the
    // transliteration alone. The decoded parts are moved in, so neither file may be used
    // afterwards.
    auto quran = translationFile
        ? QuranText::make(*tanzil, std::move(translationFile->text), translationFile->id,
              std::move(translationFile->footnotes), std::move(transliteration->text))
        : QuranText::make(*tanzil, std::nullopt, "translation", std::nullopt, std::move(transliteration->text));
    if (!quran) {
        // The reason is put under one file name: the translation's when there is one, else the
        // Arabic text's.
        const std::string& file = translationSource ? translationSource->file : *quranFile;
        return std::unexpected(LoadError::unreadable(file, quran.error().description()));
    }
    // Nothing below reads the raw text, so it is released before the next files are loaded.
    tanzil->clear();
    tanzil->shrink_to_fit();

    auto feelings = reader.decode<FeelingsFile>("feelings.json");
    if (!feelings) {
        return std::unexpected(feelings.error());
    }
    auto adhkar = reader.decode<AdhkarFile>("adhkar.json");
    if (!adhkar) {
        return std::unexpected(adhkar.error());
    }
    // The chosen translation is a copy of its entry, not a pointer into the list, so moving the
    // sources out leaves it intact.
    return ContentLibrary(std::move(*quran), std::move(feelings->feelings), std::move(adhkar->categories),
        std::move(sources->sources), std::move(translationSource));
}

} // namespace kestrivalon
