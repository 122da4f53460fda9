#pragma once

#include <expected>
#include <functional>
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

// How one key's value is brought together when this process and another writer of the same
// store both changed it since this process last read it: from the value both started from
// (nothing when there was none, or when the other writer's did not start from this process's),
// this process's and the other writer's (nothing: removed). Answers the value to keep (nothing:
// removed), or why the two cannot be brought together, and then the other writer's stays.
using UserDefaultsMerge = std::function<std::expected<std::optional<UserDefaultsValue>, std::string>(
    const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
    const std::optional<UserDefaultsValue>& theirs)>;

// The application's persistent key-value store. Platform code writes to a file; tests use a fake.
// Everything runs on the main thread. No operation throws: a failure to store is logged and told
// to the caller.
//
// Another process may write the same store (a second session of the same user). A write then
// never replaces what that process wrote without reading it: the keys this process did not
// change take the other writer's values, and a key both changed takes this process's value or,
// where one is set, its merge's.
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
    // Where the values are kept, for the user (a file); empty when nowhere they could look.
    virtual QString location() const { return {}; }
    // The merge of a key that both this process and another writer changed; without one, this
    // process's value wins.
    virtual void setMerge(std::string_view /*key*/, UserDefaultsMerge /*merge*/) {}
    // Told, after a write that took another writer's changes, which keys hold other values here
    // than this process had given them. One handler; an empty function removes it.
    virtual void setChangedElsewhere(std::function<void(const std::vector<std::string>& keys)> /*handler*/) {}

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
