#include "Settings/RecordChanges.h"

#include <algorithm>

namespace kestrivalon::recordChanges {

namespace {

bool sameValue(const Json* first, const Json* second)
{
    return first == nullptr ? second == nullptr : second != nullptr && *first == *second;
}

const Json* memberOf(const Json* object, const std::string& key)
{
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

std::optional<Json> copyOf(const Json* value)
{
    return value ? std::optional(*value) : std::nullopt;
}

// `wholeMembers`: the members of this value that are taken whole; `whole`: this value is.
std::optional<Json> changeOnTop(const Json* base, const Json* mine, const Json* theirs,
    std::span<const std::string_view> wholeMembers, bool whole)
{
    if (sameValue(mine, base) || sameValue(mine, theirs)) {
        return copyOf(theirs);
    }
    if (sameValue(theirs, base)) {
        return copyOf(mine);
    }
    // Both changed it: objects member by member, anything else as this process has it.
    if (whole || mine == nullptr || theirs == nullptr || !mine->is_object() || !theirs->is_object()) {
        return copyOf(mine);
    }
    Json result = Json::object();
    const auto bring = [&](const std::string& key) {
        const bool memberWhole = std::ranges::find(wholeMembers, std::string_view(key)) != wholeMembers.end();
        if (auto value = changeOnTop(memberOf(base, key), memberOf(mine, key), memberOf(theirs, key), {}, memberWhole)) {
            result[key] = std::move(*value);
        }
    };
    // The other writer's members first, in its order, then those only this process has.
    for (const auto& [key, value] : theirs->items()) {
        bring(key);
    }
    for (const auto& [key, value] : mine->items()) {
        if (!theirs->contains(key)) {
            bring(key);
        }
    }
    return result;
}

} // namespace

std::optional<Json> onTopOf(const Json* base, const Json* mine, const Json* theirs, std::span<const std::string_view> whole)
{
    return changeOnTop(base, mine, theirs, whole, false);
}

} // namespace kestrivalon::recordChanges
