#pragma once

#include <vector>

#include "Location/GazetteerCity.h"

namespace kestrivalon {

// Where the gazetteer's cities come from. `readCities` runs once, on a worker thread, and must
// not touch Qt objects; it throws `std::runtime_error` (its message says what could not be read)
// when there are no cities to be had.
class CitySource {
public:
    virtual ~CitySource() = default;
    virtual std::vector<GazetteerCity> readCities() const = 0;

protected:
    CitySource() = default;
    CitySource(const CitySource&) = default;
    CitySource& operator=(const CitySource&) = default;
};

} // namespace kestrivalon
