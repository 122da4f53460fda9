#pragma once

#include <future>
#include <stdexcept>

#include "Location/PlaceIndexSource.h"

namespace kestrivalon {

// The small place index that the build writes from Tests/Fixtures/Places, mapped as the
// program maps its own, places named in English.
class FixturePlaceIndexSource : public MappedPlaceIndexSource {
public:
    FixturePlaceIndexSource()
        : MappedPlaceIndexSource(KESTRIVALON_FIXTURE_PLACE_INDEX, "en_US")
    {
    }
};

// A source that has no index to give.
class FailingPlaceIndexSource : public PlaceIndexSource {
public:
    PlaceIndex openIndex() const override { throw std::runtime_error("no list of places"); }
};

// The fixture, held back on the worker thread until the test opens the gate.
class GatedPlaceIndexSource : public FixturePlaceIndexSource {
public:
    GatedPlaceIndexSource()
        : m_opened(m_gate.get_future().share())
    {
    }

    PlaceIndex openIndex() const override
    {
        m_opened.wait();
        return FixturePlaceIndexSource::openIndex();
    }

    void open() { m_gate.set_value(); }

private:
    std::promise<void> m_gate;
    std::shared_future<void> m_opened;
};

} // namespace kestrivalon
