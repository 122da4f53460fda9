#pragma once

#include <map>
#include <optional>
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

    StoreOutcome set(UserDefaultsValue value, std::string_view key) override
    {
        ++writes;
        if (const auto* bytes = std::get_if<QByteArray>(&value); largestBytes && bytes && bytes->size() > *largestBytes) {
            return StoreOutcome::refused;
        }
        if (const auto failing = failures.find(key); failing != failures.end()) {
            if (failing->second == StoreOutcome::refused) {
                return StoreOutcome::refused;
            }
            values.insert_or_assign(std::string(key), std::move(value));
            return failing->second;
        }
        values.insert_or_assign(std::string(key), std::move(value));
        return StoreOutcome::saved;
    }

    StoreOutcome removeObject(std::string_view key) override
    {
        ++writes;
        if (const auto found = values.find(key); found != values.end()) {
            values.erase(found);
        }
        return StoreOutcome::saved;
    }

    UserDefaultsOpening opening() const override { return openedWith; }

    std::optional<QString> keepApart(std::string_view key, const UserDefaultsValue& value) override
    {
        if (!canKeepApart) {
            return std::nullopt;
        }
        keptApart.insert_or_assign(std::string(key), value);
        return QStringLiteral("apart/") + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    }

    QString location() const override { return where; }

    std::map<std::string, UserDefaultsValue, std::less<>> values;
    // The file the values are said to be kept in.
    QString where;
    // Bytes longer than this are refused, as the file refuses what would make it too large.
    std::optional<qsizetype> largestBytes;
    // Keys whose writes fail, and how.
    std::map<std::string, StoreOutcome, std::less<>> failures;
    UserDefaultsOpening openedWith;
    // What was kept apart from the store, by key; `canKeepApart` false makes that fail.
    std::map<std::string, UserDefaultsValue, std::less<>> keptApart;
    bool canKeepApart = true;
    int writes = 0;
    // How often each key was read.
    mutable std::map<std::string, int, std::less<>> reads;
};

} // namespace kestrivalon
