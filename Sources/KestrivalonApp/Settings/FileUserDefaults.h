#pragma once

#include <cstddef>
#include <map>
#include <string>

#include <QString>

#include "Settings/UserDefaults.h"

namespace kestrivalon {

// The user defaults kept in one JSON file. The whole file is read once, at creation, and
// rewritten after every change through a temporary file beside it ("defaults.json.saving-"
// and six random characters) that is written, synced and renamed over the old one, so that a
// crash or a power cut leaves either the old file or the new one. A temporary file left by an
// interrupted save is removed when the store opens. When the file is a symbolic link, the
// file it leads to is replaced and its folder synced.
//
// A file that cannot be read or parsed is moved aside under a name with the time (the file
// name plus ".unreadable-20250307T101500Z") and the store starts empty. A file of which only a
// part cannot be read (an entry of another form, another version of the file) is copied there
// whole and the rest is read. If the file cannot be kept aside, the store keeps changes in
// memory only, so that the file is never overwritten. `opening()` tells what happened.
// Something that is not a regular file (a named pipe, a device, a folder) or a file larger
// than `maximumFileSize` is never read at all: the store starts empty, logs why, and leaves it
// untouched, keeping changes in memory only.
//
// File form: {"version": 1, "values": {"<key>": {"value": <JSON>} or {"data": "<base64>"}}},
// one key a line, each value written compactly, so the file is never much larger than what
// it holds.
class FileUserDefaults final : public UserDefaults {
public:
    // Far above any real settings file (a few hundred kilobytes at most).
    static constexpr std::size_t maximumFileSize = 32 * 1024 * 1024;

    explicit FileUserDefaults(QString filePath);

    // "defaults.json" in the application's folder of the user's configuration.
    static QString standardFilePath();

    const QString& filePath() const { return m_filePath; }

    std::optional<UserDefaultsValue> object(std::string_view key) const override;
    // A JSON value that cannot be written as it is (text that is not UTF-8, a number that is
    // not finite, arrays and objects nested deeper than the file may be) or that would make the
    // file larger than `maximumFileSize` is refused with a log line and the key keeps its value.
    // The same value again writes nothing.
    StoreOutcome set(UserDefaultsValue value, std::string_view key) override;
    StoreOutcome removeObject(std::string_view key) override;
    UserDefaultsOpening opening() const override { return m_opening; }
    // A file beside this one named after it, the key and the time ("defaults.json.appSettings.v1-
    // 20250307T101500Z"), in this file's form with the one key, written and synced as this file is.
    std::optional<QString> keepApart(std::string_view key, const UserDefaultsValue& value) override;

    // A value and the size of its line in the file. The line itself is written only when the
    // file is: kept beside the value, a record stored as bytes (the tracker) would be held twice.
    struct Entry {
        UserDefaultsValue value;
        std::size_t lineSize = 0;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

private:
    void readFile();
    // Moves the file aside (`whole`) or copies it there; false when it could not, and changes are
    // then held in memory only.
    bool keepAside(const QString& reason, bool whole);
    StoreOutcome writeFile() const;
    std::size_t fileSizeWith(std::string_view key, std::size_t lineSize) const;

    QString m_filePath;
    Entries m_entries;
    // The sum of the entries' line sizes.
    std::size_t m_linesSize = 0;
    bool m_fileIsOurs = true;
    UserDefaultsOpening m_opening;
};

} // namespace kestrivalon
