#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "Content/AdhkarCategory.h"
#include "Content/ContentLibrary.h"
#include "Prayer/PrayerName.h"

namespace kestrivalon {

// One entry of the adhkar page: an item with the category it is listed under.
struct AdhkarEntry {
    const AdhkarItem* item = nullptr;
    const AdhkarCategory* category = nullptr;
};

// What the adhkar page lists, as plain functions of the content and the page's choices.
namespace AdhkarFilter {

inline constexpr const char* favouritesID = "favourites";

struct Chip {
    std::string id;
    QString title;
    friend bool operator==(const Chip&, const Chip&) = default;
};

// The category the page opens on: "ramadan" at maghrib and isha in Ramadan, else "sleep" at
// isha, else "morning-evening"; the first category when the wanted one is missing; "" with none.
std::string defaultCategory(const ContentLibrary& library, std::optional<PrayerName> current, bool ramadan);
// "Favourites" first while there are favourites, then every category in file order.
std::vector<Chip> chips(const ContentLibrary& library, bool hasFavourites);
// The query with white space removed at both ends; searching is a non-empty trimmed query.
QString trimmedQuery(const QString& query);
bool isSearching(const QString& query);
// Every entry, by category and item in file order.
std::vector<AdhkarEntry> allEntries(const ContentLibrary& library);
// The entries to list: a search runs over every entry (each query word a substring of the
// entry's search text); otherwise the favourites or the selected category. Always in file order.
std::vector<AdhkarEntry> filteredEntries(const ContentLibrary& library, const QString& query,
    const std::string& selection, const std::set<std::string>& favourites);
// The folded text a search is matched against: titles, `when` texts and category titles (as
// written and translated), the hadith reference, the hadith's Arabic, and each passage's label
// and translations. Never the Arabic of the Quran.
std::string searchText(const AdhkarEntry& entry, const ContentLibrary& library);
// Whether any entry is a dua known only by its hadith (the information line shows then).
bool hasLinkEntries(const std::vector<AdhkarEntry>& entries);

} // namespace AdhkarFilter

} // namespace kestrivalon
