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

bool covers(const Json& stored, const Json& kept)
{
    if (stored.is_null()) {
        return true;
    }
    if (stored.is_object()) {
        if (!kept.is_object()) {
            return false;
        }
        for (const auto& [key, value] : stored.items()) {
            const auto found = kept.find(key);
            if (found != kept.end() && !covers(value, *found)) {
                return false;
            }
        }
        return true;
    }
    if (stored.is_number_integer() && kept.is_number_integer()) {
        return true;
    }
    return stored == kept;
}

} // namespace

std::optional<Json> onTopOf(const Json* base, const Json* mine, const Json* theirs, std::span<const std::string_view> whole)
{
    return changeOnTop(base, mine, theirs, whole, false);
}

std::vector<std::string> unkeptMembers(const Json& stored, const Json& kept, std::span<const std::string_view> optional)
{
    std::vector<std::string> unkept;
    if (!stored.is_object()) {
        return unkept;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_null()) {
            continue;
        }
        const auto found = kept.is_object() ? kept.find(key) : kept.end();
        if (found == kept.end() ? std::ranges::find(optional, std::string_view(key)) != optional.end()
                                : !covers(value, *found)) {
            unkept.push_back(key);
        }
    }
    return unkept;
}

} // namespace kestrivalon::recordChanges
