#pragma once

#include <filesystem>
#include <string>

#include "Location/PlaceIndex.h"

namespace kestrivalon {

// Where the gazetteer's index comes from. `openIndex` runs once, on a worker thread, and must
// not touch Qt objects; it throws `std::runtime_error` (its message says what could not be read)
// when there is no index to be had.
class PlaceIndexSource {
public:
    virtual ~PlaceIndexSource() = default;
    virtual PlaceIndex openIndex() const = 0;

protected:
    PlaceIndexSource() = default;
    PlaceIndexSource(const PlaceIndexSource&) = default;
    PlaceIndexSource& operator=(const PlaceIndexSource&) = default;
};

// The index file that the build writes, mapped read-only and searched in place: opening it reads
// its header and its zones, and a query reads only the pages it needs. The mapping is never written, so its pages are shared
// with the page cache and count as the file's, not the program's own memory. Places are named in
// `language`, a locale name such as "de_DE" or "ar".
class MappedPlaceIndexSource : public PlaceIndexSource {
public:
    MappedPlaceIndexSource(std::filesystem::path file, std::string language);

    PlaceIndex openIndex() const override;

    // The index of the content folder, or an empty path when there is no content folder.
    static std::filesystem::path defaultFile();

private:
    std::filesystem::path m_file;
    std::string m_language;
};

} // namespace kestrivalon
