#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace kestrivalon {

template <class Key, class T, class IgnoredLess = std::less<Key>,
    class Allocator = std::allocator<std::pair<const Key, T>>>
class InsertionOrderedMap;

// The project's JSON value: objects keep their keys in insertion order (see Support/Json.h).
using Json = nlohmann::basic_json<InsertionOrderedMap>;

} // namespace kestrivalon
