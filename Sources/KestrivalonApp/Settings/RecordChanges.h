#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Json.h"

namespace kestrivalon::recordChanges {

// This process's change of a stored record, from `base` to `mine`, put on top of `theirs`, the
// record as another writer left it after going its own way from `base`. Member by member: what
// this process left as in `base` keeps `theirs`'s value, what it changed takes `mine`'s (also when
// the other writer changed it too: the later change wins). Objects are brought together member by
// member at every depth, except the top-level members named in `whole` (a place, a timetable:
// values whose parts mean nothing apart). A null pointer stands for a missing value; nothing
// comes back when the result is missing.
std::optional<Json> onTopOf(const Json* base, const Json* mine, const Json* theirs, std::span<const std::string_view> whole = {});

// The top-level members of a stored record that reading it did not keep as stored, by their keys:
// `kept` is the record read and written again. A member counts when its stored value is not null
// and the record as kept lacks it (only for the members named in `optional`, which are written
// only when present; another member missing there is one this version does not know) or holds
// something else in it. Objects are compared member by member, so members added by the reading
// (an older record's missing fields, at their defaults) count for nothing, nor do nested members
// the kept record lacks. An integer kept as another integer was clamped into its range, as the
// reading rules say: it counts for nothing either.
std::vector<std::string> unkeptMembers(const Json& stored, const Json& kept, std::span<const std::string_view> optional);

} // namespace kestrivalon::recordChanges
