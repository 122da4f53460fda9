#pragma once

#include <optional>
#include <span>
#include <string_view>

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

} // namespace kestrivalon::recordChanges
