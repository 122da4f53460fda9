#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrivalon {

// Folds text into search words, so that what a user types and the content compare alike:
// lower case, no apostrophes, Cyrillic letters in Latin, no accents, split into runs of
// letters and digits. "Qoʻrquv", "qo'rquv", "ҚЎРҚУВ" and "qorquv" are all the word "qorquv".
struct SearchText {
    SearchText() = delete;

    // The search words of a text in order; none empty, repeats kept.
    static std::vector<std::string> words(std::string_view text);
    // The search words joined with single blanks; empty when there are none.
    static std::string fold(std::string_view text);

    // The user-perceived characters of a text (a base with its combining marks), each as its
    // own text; lengths and prefixes of search words are counted in these.
    static std::vector<std::string> characters(std::string_view text);

    // The characters dropped from search text.
    static const std::set<char32_t>& apostrophes();
    // Lower-case Cyrillic letters and the Latin text put in their place (Uzbek Latin where
    // Uzbek has a letter of its own).
    static const std::map<char32_t, std::string>& cyrillic();
};

} // namespace kestrivalon
