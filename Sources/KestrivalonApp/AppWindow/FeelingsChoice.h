#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "Content/Feeling.h"

namespace kestrivalon {

// The choices of the feelings page as plain functions: which feeling is chosen, what typed
// words find, and where the passage moves.
namespace FeelingsChoice {

// The key of the remembered feeling in the user defaults.
inline constexpr std::string_view selectedKey = "feelings.selected";
// The best matches shown in the "Closest" row.
inline constexpr std::size_t shownMatches = 3;

// The first feeling with the id; nothing for an empty or unknown id.
const Feeling* chosen(const std::vector<Feeling>& feelings, const std::string& selectedID);
// Each feeling's title as the user reads it, as extra keywords by id.
std::map<std::string, std::vector<std::string>> titleKeywords(const std::vector<Feeling>& feelings);
// The typed text with white space removed at both ends.
QString trimmed(const QString& typed);
// The "Closest" row shows from three characters of trimmed text.
bool showsClosest(const QString& typed);
// The best matches of the typed words, at most `shownMatches`, best first; none below three
// characters.
std::vector<const Feeling*> matches(
    const QString& typed, const std::vector<Feeling>& feelings, std::optional<std::string> language);

// The passage shown for `index` among `count` passages: index clamped into 0…count-1 (0 when
// there are none).
int shownPosition(int index, int count);
// Whether a move to `target` is possible: only to a passage that exists, no wrap-around.
bool canMove(int target, int count);
// +1 for a move forward, -1 otherwise.
int direction(int index, int target);
// The arrow key that moves the passage one way (+1 forward, -1 back): the one pointing where the
// button's chevron points, so Right Arrow moves forward, and Left Arrow in a right-to-left
// language, where "Next verse" stands on the left.
Qt::Key passageKey(int direction, bool rightToLeft);

} // namespace FeelingsChoice

} // namespace kestrivalon
