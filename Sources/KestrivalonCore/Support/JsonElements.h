#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "Support/JsonFwd.h"

namespace kestrivalon::json {

// Reads text of exactly the form {"<key>": [element, ...]} one element at a time, handing each
// to `element` with its index as soon as it is built, so that a long array is never held whole;
// `element` answers false to stop. Answers true when the whole text was read so. Anything else
// (text that is not JSON, another member or none, another type, nesting deeper than
// `maximumDepth`) stops the reading with false, perhaps after some elements were handed over:
// the caller then reads the text whole with `parse`, which names the fault.
bool forEachElement(
    std::string_view text, std::string_view key, const std::function<bool(const Json& element, std::size_t index)>& element);

} // namespace kestrivalon::json
