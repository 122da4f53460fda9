/*
 * Walks a loaded content library and collects its breaches as lines of text. One Audit object goes
 * through the whole walk, feelings first, then categories with their items, then the sources; it
 * holds the identifiers met so far, which is how a clash between a passage and an item is noticed.
 * A breach never stops the walk, so one run lists them all and one entry can give several lines.
 * The list of unreviewed entries is a separate walk that shares none of this state.
 */
#include "Content/ContentAudit.h"

#include "Tasbih/TasbihSession.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace kestrivalon {

namespace {

// Identifiers of feelings, passages, duas, categories and items share one name space; feelings
// and categories enter it with a prefix of their own.
class Audit {
public:
    explicit Audit(const QuranText& quran) : m_quran(quran) {}

    void checkDuplicate(const std::string& id)
    {
        // The set keeps the first holder of an identifier, and each later one gives a line: an
        // identifier used three times is reported twice.
        if (!m_seen.insert(id).second) {
            report("Duplicate id " + id);
        }
    }

    void checkRange(const std::string& owner, const VerseRange& range)
    {
        if (!m_quran.contains(range)) {
            report(owner + ": " + range.description() + " is not in the Quran text");
        }
    }

    void checkLinked(const std::string& owner, const std::optional<HadithReference>& source)
    {
        if (source && !source->url) {
            report(owner + ": " + source->label() + " has no link");
        }
    }

    void report(std::string problem) { m_problems.push_back(std::move(problem)); }

    // Moves the list out, so it can only be called on an Audit that is being given up, as in
    // `std::move(audit).problems()`.
    std::vector<std::string> problems() && { return std::move(m_problems); }

private:
    // Borrowed from the library, which must outlive the audit.
    const QuranText& m_quran;
    std::set<std::string> m_seen;
    std::vector<std::string> m_problems;
};

bool hasLinkedSource(const std::optional<HadithReference>& source)
{
    return source && source->url;
}

// Made only of white space and line ends, Unicode's included: Arabic text is often typed
// with no-break spaces or separators that an ASCII test would take for content.
bool isBlank(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t index = 0; index < length;) {
        UChar32 scalar = 0;
        U8_NEXT(bytes, index, length, scalar);
        // U8_NEXT moves the index past one character and gives a negative scalar for malformed
        // bytes, which count as content. A no-break space (bytes C2 A0) is decoded to U+00A0 and
        // skipped as white space. Empty text never enters the loop and is blank.
        if (scalar < 0 || !u_isUWhiteSpace(scalar)) {
            return false;
        }
    }
    return true;
}

void auditFeeling(Audit& audit, const Feeling& feeling)
{
    audit.checkDuplicate("feeling." + feeling.id);
    const auto passageCount = feeling.passages.size();
    // Both ends are allowed: 5 and 10 passages pass, 4 and 11 are reported.
    if (passageCount < 5 || passageCount > 10) {
        audit.report(feeling.id + ": " + std::to_string(passageCount) + " passages; F6.2 wants 5 to 10");
    }
    if (feeling.title.empty() || feeling.heading.empty()) {
        audit.report(feeling.id + ": missing title or heading");
    }
    for (const auto& passage : feeling.passages) {
        audit.checkDuplicate(passage.id);
        audit.checkRange(passage.id, passage.ref);
    }
    if (const auto& dua = feeling.dua) {
        audit.checkDuplicate(dua->id);
        // A verse is enough on its own; without one the linked hadith is the only support. A dua
        // with no verse and a source without a link therefore gives two lines, one here and one
        // from the link check below.
        if (!dua->ref) {
            if (!hasLinkedSource(dua->source)) {
                audit.report(dua->id + ": a dua needs a verse or a linked hadith");
            }
        } else {
            audit.checkRange(dua->id, *dua->ref);
        }
        audit.checkLinked(dua->id, dua->source);
    }
}

void auditItem(Audit& audit, const AdhkarItem& item)
{
    audit.checkDuplicate(item.id);
    if (item.repeatCount < 1) {
        audit.report(item.id + ": repeat must be at least 1");
    }
    for (const auto& range : item.refs) {
        audit.checkRange(item.id, range);
    }
    // Runs before the early return for Quran items, so a source they name needs its link too,
    // although they may have none.
    audit.checkLinked(item.id, item.source);
    if (item.arabic) {
        if (isBlank(item.arabic->text)) {
            audit.report(item.id + ": empty Arabic");
        }
        if (!item.refs.empty()) {
            audit.report(item.id + ": Quran items take their Arabic from the Quran text");
        }
        // Independent of the checks further down. An item with blank Arabic and no verses, preset
        // or source gives three lines: the empty Arabic, the Arabic without its hadith, and the
        // dua without one.
        if (!hasLinkedSource(item.source)) {
            audit.report(item.id + ": hadith Arabic needs its linked hadith");
        }
    }
    // From here the branches follow the order of `AdhkarItem::kind`: verses, then preset, then
    // link. Keep the two in step.
    if (!item.refs.empty()) {
        return;
    }
    if (item.tasbih) {
        if (!TasbihSession::preset(*item.tasbih)) {
            audit.report(item.id + ": unknown tasbih preset " + *item.tasbih);
        }
        // Presence is enough here, as a source without a link was already reported above.
        if (!item.source) {
            audit.report(item.id + ": a dhikr needs its hadith source");
        }
    } else if (!hasLinkedSource(item.source)) {
        audit.report(item.id + ": a Sunnah dua needs a linked hadith");
    }
}

void auditSources(Audit& audit, const std::vector<ContentSourceFile>& sources)
{
    for (const auto required : ContentAudit::requiredSources) {
        if (std::ranges::find(sources, required, &ContentSourceFile::id) == sources.end()) {
            audit.report("sources.json: missing " + std::string(required));
        }
    }
    std::set<std::string> languages;
    for (const auto& source : sources) {
        if (!source.isTranslation()) {
            continue;
        }
        if (!source.language || source.language->empty()) {
            audit.report("sources.json: " + source.id + " has no language");
            // Without a language the entry cannot be compared with other translations, so its
            // remaining checks are skipped.
            continue;
        }
        if (!languages.insert(*source.language).second) {
            audit.report("sources.json: two translations for " + *source.language);
        }
        const auto isMissing = [](const std::optional<std::string>& text) { return !text || text->empty(); };
        if (isMissing(source.translator) || isMissing(source.version)) {
            audit.report("sources.json: " + source.id + " needs its translator and version");
        }
    }
    // Compares the exact code "en", as the fall-back in `ContentLibrary::translation` does; a
    // source listed as "en-GB" would serve neither.
    if (!languages.contains("en")) {
        audit.report("sources.json: no English translation to fall back on");
    }
}

} // namespace

std::vector<std::string> ContentAudit::problems(const ContentLibrary& library)
{
    Audit audit(library.quran());
    for (const auto& feeling : library.feelings()) {
        auditFeeling(audit, feeling);
    }
    for (const auto& category : library.adhkar()) {
        audit.checkDuplicate("adhkar." + category.id);
        if (category.items.empty()) {
            audit.report(category.id + ": no items");
        }
        for (const auto& item : category.items) {
            auditItem(audit, item);
        }
    }
    auditSources(audit, library.sources());
    return std::move(audit).problems();
}

std::vector<std::string> ContentAudit::unreviewed(const ContentLibrary& library)
{
    // Walks in the same order as the audit. Only passages, duas and items carry the mark looked at
    // here; a feeling or category itself is never listed.
    std::vector<std::string> result;
    for (const auto& feeling : library.feelings()) {
        for (const auto& passage : feeling.passages) {
            if (!passage.reviewedBy) {
                result.push_back(passage.id);
            }
        }
        if (feeling.dua && !feeling.dua->reviewedBy) {
            result.push_back(feeling.dua->id);
        }
    }
    for (const auto& category : library.adhkar()) {
        for (const auto& item : category.items) {
            if (!item.reviewedBy) {
                result.push_back(item.id);
            }
        }
    }
    return result;
}

} // namespace kestrivalon
