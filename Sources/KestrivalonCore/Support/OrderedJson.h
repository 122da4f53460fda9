#pragma once

#include <nlohmann/json.hpp>

namespace kestrivalon {

// JSON that keeps its keys in the order they were inserted. Records whose stored form fixes
// the order of its keys write this; reading goes through `Json`, since order never matters there.
using OrderedJson = nlohmann::ordered_json;

} // namespace kestrivalon
