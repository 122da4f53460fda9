#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Location/CitySource.h"

namespace kestrivalon {

// The cities of libgeonames (the GeoNames cities of 15,000 people or more, with country, state,
// zone, population and coordinates), named in the display language and searchable by their
// names in every language that the package's message catalogues translate them into. The
// catalogues are read as files, not through gettext, so neither the process locale nor its
// character set changes what is read.
class GeonamesCitySource : public CitySource {
public:
    // `language` is a locale name such as "de_DE", "pt-BR" or "ar"; `localeFolder` holds the
    // catalogues as <language>/LC_MESSAGES/geonames.mo.
    explicit GeonamesCitySource(std::string language, std::filesystem::path localeFolder = defaultLocaleFolder());

    std::vector<GazetteerCity> readCities() const override;

    static std::filesystem::path defaultLocaleFolder();
    // The catalogue folders to try for a locale name, most specific first: "pt-BR.UTF-8" gives
    // "pt_BR" and "pt".
    static std::vector<std::string> languageCandidates(std::string_view language);

private:
    std::string m_language;
    std::filesystem::path m_localeFolder;
};

} // namespace kestrivalon
