#pragma once

#include <map>
#include <string>

#include "Settings/UserDefaults.h"

namespace kestrivalon {

// User defaults in memory that count the reads and writes made to them.
class FakeUserDefaults final : public UserDefaults {
public:
    std::optional<UserDefaultsValue> object(std::string_view key) const override
    {
        ++reads[std::string(key)];
        const auto found = values.find(key);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void set(UserDefaultsValue value, std::string_view key) override
    {
        ++writes;
        values.insert_or_assign(std::string(key), std::move(value));
    }

    void removeObject(std::string_view key) override
    {
        ++writes;
        if (const auto found = values.find(key); found != values.end()) {
            values.erase(found);
        }
    }

    std::map<std::string, UserDefaultsValue, std::less<>> values;
    int writes = 0;
    // How often each key was read.
    mutable std::map<std::string, int, std::less<>> reads;
};

} // namespace kestrivalon
