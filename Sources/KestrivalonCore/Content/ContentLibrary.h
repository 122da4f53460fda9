#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Content/AdhkarCategory.h"
#include "Content/ContentSourceFile.h"
#include "Content/Feeling.h"
#include "Content/QuranText.h"

namespace kestrivalon {

// The devotional content, loaded whole from the content folder: the Quran text with the
// translation for the language and the transliteration, the feelings, the adhkar and the list
// of sources. Immutable once loaded; copies share one Quran text, and any thread may read it.
class ContentLibrary {
public:
    // Why the content could not be loaded. The texts are fixed English, shown and logged as they
    // are.
    class LoadError {
    public:
        enum class Kind { unreadable, missingFolder };

        // `file` is the name of the file that failed ("sources.json" for a missing source).
        static LoadError unreadable(std::string file, std::string reason)
        {
            return LoadError(Kind::unreadable, std::move(file), std::move(reason));
        }
        static LoadError missingFolder() { return LoadError(Kind::missingFolder, {}, {}); }

        Kind kind() const { return m_kind; }
        const std::string& file() const { return m_file; }
        const std::string& reason() const { return m_reason; }
        std::string description() const;

        friend bool operator==(const LoadError&, const LoadError&) = default;

    private:
        LoadError(Kind kind, std::string file, std::string reason)
            : m_kind(kind), m_file(std::move(file)), m_reason(std::move(reason))
        {
        }

        Kind m_kind;
        std::string m_file;
        std::string m_reason;
    };

    // The sources the loader looks up by identifier.
    static constexpr std::string_view quranSourceID = "tanzil-uthmani";
    static constexpr std::string_view transliterationSourceID = "transliteration";
    // The reason given for a source file whose name would lead out of the content folder (an
    // absolute path, a ".." step, a link that resolves outside); such a file is never opened.
    static constexpr std::string_view outsideFolderReason = "the file name leads outside the content folder";

    // Languages whose users read no translation beside the Arabic.
    static const std::set<std::string>& languagesWithoutTranslation();

    ContentLibrary(std::shared_ptr<const QuranText> quran, std::vector<Feeling> feelings,
        std::vector<AdhkarCategory> adhkar, std::vector<ContentSourceFile> sources,
        std::optional<ContentSourceFile> translation);

    // Loads the content folder that `ContentResources::folder()` finds.
    static std::expected<ContentLibrary, LoadError> loadBundled(std::string_view language);
    // Reads every file of the folder; the first failure ends the load, and nothing partial is
    // returned.
    static std::expected<ContentLibrary, LoadError> load(const std::filesystem::path& folder, std::string_view language);
    // The translation for a language: the first translation source of the language's base
    // code, else the first English one; nothing for a language that reads no translation.
    static std::optional<ContentSourceFile> translation(std::string_view language,
        const std::vector<ContentSourceFile>& sources);

    const QuranText& quran() const { return *m_quran; }
    const std::vector<Feeling>& feelings() const { return m_feelings; }
    const std::vector<AdhkarCategory>& adhkar() const { return m_adhkar; }
    const std::vector<ContentSourceFile>& sources() const { return m_sources; }
    // The source of the translation in `quran()`; nothing without one.
    const std::optional<ContentSourceFile>& translation() const { return m_translation; }

private:
    std::shared_ptr<const QuranText> m_quran;
    std::vector<Feeling> m_feelings;
    std::vector<AdhkarCategory> m_adhkar;
    std::vector<ContentSourceFile> m_sources;
    std::optional<ContentSourceFile> m_translation;
};

} // namespace kestrivalon
