#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Feeling.h"

namespace kestrivalon {

// Finds the feelings whose keywords occur in a few typed words, best first.
struct FeelingMatcher {
    FeelingMatcher() = delete;

    // The feelings with at least one keyword in `text`, by the number of distinct places in
    // the text where one of their keywords starts, highest first, then in the given order.
    // `extra` adds keywords by feeling id (the page adds each title in the interface language).
    static std::vector<Feeling> matches(std::string_view text, const std::vector<Feeling>& feelings,
        std::optional<std::string_view> language, const std::map<std::string, std::vector<std::string>>& extra);

    // The places in `query` at which the words of `keyword` occur one after the other. A word
    // matches when it is equal, when the query word extends a keyword word of 4 or more
    // characters, or when the query word of 4 or more characters begins the keyword word.
    static std::set<std::int64_t> starts(const std::vector<std::string>& keyword, const std::vector<std::string>& query);
};

} // namespace kestrivalon
