/*
 * Turns the content library and the page's choices into what the adhkar page shows: the chips, the
 * category it opens on and the entries it lists. The functions keep no state of their own. A
 * listing starts from all the entries and strikes out those that do not fit, which keeps file
 * order without sorting. Entries point into the library rather than copy from it, so a list must
 * not outlive the library it was made from.
 */
#include "AppWindow/AdhkarFilter.h"

#include <algorithm>

#include <QCoreApplication>

#include "Content/ContentViews/ReadingText.h"
#include "Content/SearchText.h"

namespace kestrivalon {

std::string AdhkarFilter::defaultCategory(const ContentLibrary& library, std::optional<PrayerName> current, bool ramadan)
{
    std::string wanted = "morning-evening";
    // An empty `current` equals neither prayer, so without a known prayer the choice stays
    // "morning-evening".
    if (ramadan && (current == PrayerName::maghrib || current == PrayerName::isha)) {
        wanted = "ramadan";
    } else if (current == PrayerName::isha) {
        wanted = "sleep";
    }
    const auto& categories = library.adhkar();
    if (std::ranges::any_of(categories, [&](const AdhkarCategory& category) { return category.id == wanted; })) {
        return wanted;
    }
    // The fallback does not go back through the other wishes: at isha in Ramadan, a library
    // without "ramadan" gives its first category, not "sleep".
    return categories.empty() ? std::string() : categories.front().id;
}

std::vector<AdhkarFilter::Chip> AdhkarFilter::chips(const ContentLibrary& library, bool hasFavourites)
{
    std::vector<Chip> result;
    if (hasFavourites) {
        result.push_back({favouritesID, QCoreApplication::translate("AdhkarView", "Favourites")});
    }
    for (const AdhkarCategory& category : library.adhkar()) {
        result.push_back({category.id, ReadingText::contentText(category.title)});
    }
    return result;
}

QString AdhkarFilter::trimmedQuery(const QString& query)
{
    return query.trimmed();
}

bool AdhkarFilter::isSearching(const QString& query)
{
    return !trimmedQuery(query).isEmpty();
}

std::vector<AdhkarEntry> AdhkarFilter::allEntries(const ContentLibrary& library)
{
    std::vector<AdhkarEntry> entries;
    for (const AdhkarCategory& category : library.adhkar()) {
        for (const AdhkarItem& item : category.items) {
            entries.push_back({&item, &category});
        }
    }
    return entries;
}

std::vector<AdhkarEntry> AdhkarFilter::filteredEntries(const ContentLibrary& library, const QString& query,
    const std::string& selection, const std::set<std::string>& favourites)
{
    std::vector<AdhkarEntry> entries = allEntries(library);
    if (isSearching(query)) {
        // While a search runs, `selection` and `favourites` play no part. `all_of` holds for an
        // empty list, so a query that yields no words keeps every entry.
        const std::vector<std::string> words = SearchText::words(trimmedQuery(query).toStdString());
        std::erase_if(entries, [&](const AdhkarEntry& entry) {
            const std::string text = searchText(entry, library);
            return !std::ranges::all_of(words, [&](const std::string& word) { return text.contains(word); });
        });
    } else if (selection == favouritesID) {
        std::erase_if(entries, [&](const AdhkarEntry& entry) { return !favourites.contains(entry.item->id); });
    } else {
        std::erase_if(entries, [&](const AdhkarEntry& entry) { return entry.category->id != selection; });
    }
    return entries;
}

std::string AdhkarFilter::searchText(const AdhkarEntry& entry, const ContentLibrary& library)
{
    const AdhkarItem& item = *entry.item;
    const std::string when = item.when.value_or(std::string());
    std::vector<std::string> parts{item.title, when, entry.category->title};
    for (const std::string* text : {&item.title, &when, &entry.category->title}) {
        parts.push_back(ReadingText::contentText(*text).toStdString());
    }
    if (item.source) {
        parts.push_back(item.source->label());
        parts.push_back(ReadingText::hadithLabel(*item.source).toStdString());
    } else {
        parts.insert(parts.end(), {std::string(), std::string()});
    }
    if (item.arabic) {
        parts.push_back(item.arabic->text);
    }
    for (const VerseRange& range : item.refs) {
        parts.push_back(range.label());
        for (const Verse& verse : library.quran().verses(range)) {
            parts.push_back(verse.translation);
        }
    }
    // A space follows each part, so that the end of one and the start of the next do not run
    // together into a word neither contains. Folding comes last, once over the whole text, which
    // is built anew for each entry on every search.
    std::string joined;
    for (const std::string& part : parts) {
        joined += part;
        joined += ' ';
    }
    return SearchText::fold(joined);
}

bool AdhkarFilter::hasLinkEntries(const std::vector<AdhkarEntry>& entries)
{
    return std::ranges::any_of(
        entries, [](const AdhkarEntry& entry) { return entry.item->kind().value == AdhkarItem::Kind::Case::link; });
}

} // namespace kestrivalon
