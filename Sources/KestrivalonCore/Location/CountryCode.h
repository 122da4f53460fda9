#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrivalon {

// A country code as the system keeps it: trimmed of white space and line breaks at both ends
// and upper-cased; nothing when no code is given or nothing is left after trimming. Every
// place where a code enters (a new location, the recommended settings, the method move)
// goes through here, so " gb\n" and "GB" choose the same methods.
std::optional<std::string> normalizedCountryCode(std::optional<std::string_view> code);

} // namespace kestrivalon
