/*
 * Answers the feelings page's questions without keeping state: which feeling an id names, which
 * feelings typed words find, and which passage can be shown or moved to. The feelings come back as
 * pointers into the caller's vector, so they hold only while that vector stays unchanged. matches
 * leans on trimmed, titleKeywords and chosen to get from typed text to those pointers.
 */
#include "AppWindow/FeelingsChoice.h"

#include <algorithm>

#include "Content/ContentViews/ReadingText.h"
#include "Content/FeelingMatcher.h"

namespace kestrivalon {

const Feeling* FeelingsChoice::chosen(const std::vector<Feeling>& feelings, const std::string& selectedID)
{
    const auto found
        = std::ranges::find_if(feelings, [&](const Feeling& feeling) { return feeling.id == selectedID; });
    return found == feelings.end() ? nullptr : &*found;
}

std::map<std::string, std::vector<std::string>> FeelingsChoice::titleKeywords(const std::vector<Feeling>& feelings)
{
    std::map<std::string, std::vector<std::string>> keywords;
    for (const Feeling& feeling : feelings) {
        // A repeated id keeps the first feeling's title.
        keywords.try_emplace(feeling.id, std::vector{ReadingText::contentText(feeling.title).toStdString()});
    }
    return keywords;
}

QString FeelingsChoice::trimmed(const QString& typed)
{
    return typed.trimmed();
}

bool FeelingsChoice::showsClosest(const QString& typed)
{
    return trimmed(typed).size() >= 3;
}

std::vector<const Feeling*> FeelingsChoice::matches(
    const QString& typed, const std::vector<Feeling>& feelings, std::optional<std::string> language)
{
    const std::vector<Feeling> found = FeelingMatcher::matches(trimmed(typed).toStdString(), feelings,
        language ? std::optional<std::string_view>(*language) : std::nullopt, titleKeywords(feelings));
    std::vector<const Feeling*> result;
    for (const Feeling& match : found) {
        if (result.size() == shownMatches) {
            break;
        }
        // The matcher returns copies that end with this function, so each is looked up by id in
        // the caller's list.
        if (const Feeling* feeling = chosen(feelings, match.id)) {
            result.push_back(feeling);
        }
    }
    return result;
}

int FeelingsChoice::shownPosition(int index, int count)
{
    // The inner max keeps the range valid without passages. Index 7 of 3 passages gives 2.
    return std::clamp(index, 0, std::max(count - 1, 0));
}

bool FeelingsChoice::canMove(int target, int count)
{
    return target >= 0 && target < count;
}

int FeelingsChoice::direction(int index, int target)
{
    return index < target ? 1 : -1;
}

Qt::Key FeelingsChoice::passageKey(int direction, bool rightToLeft)
{
    // Forward gives Right, or Left when right to left; back gives the opposite.
    return (direction > 0) != rightToLeft ? Qt::Key_Right : Qt::Key_Left;
}

} // namespace kestrivalon
