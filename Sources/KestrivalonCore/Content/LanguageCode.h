#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrivalon {

// The base of a language code: the first piece between hyphens, lower-cased ("pt-BR" gives
// "pt"). Only "-" separates, so "pt_BR" gives "pt_br". Nothing when the code is empty or made
// of hyphens only.
std::optional<std::string> baseLanguageCode(std::string_view code);

} // namespace kestrivalon
