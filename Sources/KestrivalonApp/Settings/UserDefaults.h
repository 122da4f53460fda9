#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QByteArray>

#include "Support/Json.h"

namespace kestrivalon {

// What one key of the user defaults holds: a JSON value (Boolean, number, text, array, object
// or null) or bytes. Bytes are kept apart from text so that they come back exactly as given.
using UserDefaultsValue = std::variant<Json, QByteArray>;

// The application's persistent key-value store. Platform code writes to a file; tests use a fake.
// Everything runs on the main thread. No operation throws: a failure to store is logged and the
// value read back stays what the process last set.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The value under the key; nothing when the key is missing.
    virtual std::optional<UserDefaultsValue> object(std::string_view key) const = 0;
    virtual void set(UserDefaultsValue value, std::string_view key) = 0;
    // Removing a missing key does nothing.
    virtual void removeObject(std::string_view key) = 0;

    // Typed reads: nothing (false for `boolean`) when the key is missing or holds another kind
    // of value. Nothing is converted: the text "true" is not a Boolean, a number is not text.
    std::optional<QByteArray> data(std::string_view key) const;
    bool boolean(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    // Nothing unless the value is an array whose elements are all texts.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;

protected:
    UserDefaults() = default;
    UserDefaults(const UserDefaults&) = default;
    UserDefaults& operator=(const UserDefaults&) = default;
};

} // namespace kestrivalon
