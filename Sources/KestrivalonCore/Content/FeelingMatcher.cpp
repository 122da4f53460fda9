/*
 * Scores each feeling by how many places in the typed text one of its keywords starts at, and
 * returns copies of those that score, best first. Text and keywords are split by the same word
 * function and then into characters, so both sides are compared in the same form. The word rule is
 * applied position by position, and the sets of places found for a feeling's keywords are merged
 * into its score.
 */
#include "Content/FeelingMatcher.h"

#include <algorithm>

#include "Content/SearchText.h"

namespace kestrivalon {

namespace {

// A search word as its characters, so that lengths and prefixes count characters.
using Characters = std::vector<std::string>;

std::vector<Characters> charactersOfWords(const std::vector<std::string>& words)
{
    std::vector<Characters> result;
    result.reserve(words.size());
    for (const auto& word : words) {
        result.push_back(SearchText::characters(word));
    }
    return result;
}

bool beginsWith(const Characters& text, const Characters& prefix)
{
    return prefix.size() <= text.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

// The minimum of 4 keeps short words from matching by prefix. The query "lone" finds the keyword
// "lonely", but the keyword "sad" does not match "sadness", because the shorter word has only 3
// characters.
bool wordMatches(const Characters& keyword, const Characters& query)
{
    return keyword == query || (keyword.size() >= 4 && beginsWith(query, keyword))
        || (query.size() >= 4 && beginsWith(keyword, query));
}

std::set<std::int64_t> startsOfCharacters(const std::vector<Characters>& keyword, const std::vector<Characters>& query)
{
    std::set<std::int64_t> places;
    // An empty keyword must stop here: with no words to compare, the loop below would accept every
    // place.
    if (keyword.empty() || keyword.size() > query.size()) {
        return places;
    }
    // Adding on the left avoids subtracting unsigned sizes. A keyword of 2 words in a query of 3
    // is tried at places 0 and 1.
    for (std::size_t place = 0; place + keyword.size() <= query.size(); ++place) {
        bool allMatch = true;
        for (std::size_t index = 0; index < keyword.size() && allMatch; ++index) {
            allMatch = wordMatches(keyword[index], query[place + index]);
        }
        if (allMatch) {
            places.insert(static_cast<std::int64_t>(place));
        }
    }
    return places;
}

} // namespace

std::set<std::int64_t> FeelingMatcher::starts(const std::vector<std::string>& keyword, const std::vector<std::string>& query)
{
    return startsOfCharacters(charactersOfWords(keyword), charactersOfWords(query));
}

std::vector<Feeling> FeelingMatcher::matches(std::string_view text, const std::vector<Feeling>& feelings,
    std::optional<std::string_view> language, const std::map<std::string, std::vector<std::string>>& extra)
{
    const std::vector<Characters> query = charactersOfWords(SearchText::words(text));
    std::size_t queryLength = 0;
    for (const auto& word : query) {
        queryLength += word.size();
    }
    // The length is summed over the words without the blanks between them, so words of one and two
    // characters together are just enough.
    if (queryLength < 3) {
        return {};
    }

    struct Match {
        // Points into the caller's list, which outlives this call's use of it; the feelings are
        // copied only for the result.
        const Feeling* feeling;
        std::int64_t score;
        std::int64_t order;
    };
    std::vector<Match> found;
    for (std::size_t order = 0; order < feelings.size(); ++order) {
        const Feeling& feeling = feelings[order];
        std::vector<std::string> keywords = feeling.keywordsFor(language);
        if (const auto more = extra.find(feeling.id); more != extra.end()) {
            keywords.insert(keywords.end(), more->second.begin(), more->second.end());
        }
        std::set<std::int64_t> places;
        for (const auto& keyword : keywords) {
            const auto keywordWords = charactersOfWords(SearchText::words(keyword));
            // Merging drops places already present, so "anxious" and "anxious heart" both starting
            // at place 0 add one point, not two.
            places.merge(startsOfCharacters(keywordWords, query));
        }
        if (!places.empty()) {
            found.push_back(Match{&feeling, static_cast<std::int64_t>(places.size()), static_cast<std::int64_t>(order)});
        }
    }
    // std::sort does not keep equal elements in order, so the position in the given list is
    // compared explicitly to break ties.
    std::sort(found.begin(), found.end(), [](const Match& lhs, const Match& rhs) {
        return lhs.score != rhs.score ? lhs.score > rhs.score : lhs.order < rhs.order;
    });

    std::vector<Feeling> result;
    result.reserve(found.size());
    for (const auto& match : found) {
        result.push_back(*match.feeling);
    }
    return result;
}

} // namespace kestrivalon
