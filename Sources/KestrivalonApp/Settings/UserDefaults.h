#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

#include "Support/Json.h"

namespace kestrivalon {

// What one key of the user defaults holds: a JSON value (Boolean, number, text, array, object
// or null) or bytes. Bytes are kept apart from text so that they come back exactly as given.
using UserDefaultsValue = std::variant<Json, QByteArray>;

// What became of a change given to the user defaults.
enum class StoreOutcome {
    // Held, and written where it lasts.
    saved,
    // Held for this run, but not written: it is lost at exit unless a later write succeeds.
    notWritten,
    // Not taken: the key keeps its value.
    refused,
};

// What opening the user defaults could not take as it found it; empty texts when all was well.
struct UserDefaultsOpening {
    // Something could not be read and is kept unchanged elsewhere: where.
    QString keptAsideAt;
    // Changes are held for this run only: why.
    QString notSaving;
};

// The application's persistent key-value store. Platform code writes to a file; tests use a fake.
// Everything runs on the main thread. No operation throws: a failure to store is logged and told
// to the caller.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The value under the key; nothing when the key is missing.
    virtual std::optional<UserDefaultsValue> object(std::string_view key) const = 0;
    virtual StoreOutcome set(UserDefaultsValue value, std::string_view key) = 0;
    // Removing a missing key does nothing and counts as saved.
    virtual StoreOutcome removeObject(std::string_view key) = 0;
    virtual UserDefaultsOpening opening() const { return {}; }
    // Keeps a value apart from the store, where no later write rewrites it (a large record that
    // is cut, say), under the key given; answers where, for the user, or nothing when it could
    // not be kept there. The store's own keys are not touched.
    virtual std::optional<QString> keepApart(std::string_view /*key*/, const UserDefaultsValue& /*value*/)
    {
        return std::nullopt;
    }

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
