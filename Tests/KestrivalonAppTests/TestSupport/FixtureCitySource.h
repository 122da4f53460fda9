#pragma once

#include <charconv>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>

#include "Location/CitySource.h"

namespace kestrivalon {

// The small gazetteer of Tests/Fixtures/Gazetteer/cities.tsv: one city a line, tab-separated
// (see its first line), other spellings separated by "|".
class FixtureCitySource : public CitySource {
public:
    std::vector<GazetteerCity> readCities() const override
    {
        std::ifstream file(KESTRIVALON_TEST_FIXTURES "/Gazetteer/cities.tsv");
        if (!file) {
            throw std::runtime_error("fixture missing");
        }
        std::vector<GazetteerCity> cities;
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.front() == '#') {
                continue;
            }
            const auto fields = split(line, '\t');
            GazetteerCity city;
            city.place = {fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4), number(fields.at(6)),
                number(fields.at(7)), static_cast<std::uint32_t>(number(fields.at(5)))};
            city.spellings.push_back(fields.at(0));
            for (const auto& spelling : split(fields.at(8), '|')) {
                if (!spelling.empty()) {
                    city.spellings.push_back(spelling);
                }
            }
            city.regions = {fields.at(1), fields.at(2)};
            cities.push_back(std::move(city));
        }
        return cities;
    }

private:
    static std::vector<std::string> split(const std::string& text, char separator)
    {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
            parts.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        parts.push_back(text.substr(start));
        return parts;
    }

    static double number(const std::string& text)
    {
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// A city source that cannot read anything.
class FailingCitySource : public CitySource {
public:
    std::vector<GazetteerCity> readCities() const override { throw std::runtime_error("no list of places"); }
};

// The fixture, held back on the worker thread until the test opens the gate.
class GatedCitySource : public FixtureCitySource {
public:
    GatedCitySource()
        : m_opened(m_gate.get_future().share())
    {
    }

    std::vector<GazetteerCity> readCities() const override
    {
        m_opened.wait();
        return FixtureCitySource::readCities();
    }

    void open() { m_gate.set_value(); }

private:
    std::promise<void> m_gate;
    std::shared_future<void> m_opened;
};

} // namespace kestrivalon
