#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
// Another process of the same user may write the same file (a second session on another bus, or
// a second copy the single-instance claim could not stop). Every write holds an exclusive
// advisory lock on "defaults.json.lock" beside the file (made again when missing; whatever stands
// there, a folder say, is locked as it is) while it checks the file and replaces it. When the
// file is no longer the one this store last read or wrote (its device, inode, size, time of
// change and the stamp inside differ), it is read again: the keys this process did not change
// take their values from it, and a key both changed is merged (`setMerge`) or takes this
// process's value. A file gone meanwhile (its folder reset by hand) is written whole from what
// this process holds. The temporary files of cut-off saves are removed only under the lock.
//
// File form: {"version": 1, "origin": "<16 hex>", "stamp": "<16 hex>", "values": {"<key>":
// {"value": <JSON>} or {"data": "<base64>"}}}, one key a line, each value written compactly, so
// the file is never much larger than what it holds. The stamp is new at every save; the origin is
// kept by every save on top of the file and made anew only when a file is started from nothing,
// so that a file from another origin is known not to descend from the one read before (its
// changes cannot be told from this process's then, and each key both hold is merged without a
// common value). Earlier versions read the file as before: they ignore the two members.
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
    QString location() const override { return m_filePath; }
    void setMerge(std::string_view key, UserDefaultsMerge merge) override;
    void setChangedElsewhere(std::function<void(const std::vector<std::string>& keys)> handler) override;

    // A value and the size of its line in the file. The line itself is written only when the
    // file is: kept beside the value, a record stored as bytes (the tracker) would be held twice.
    struct Entry {
        UserDefaultsValue value;
        std::size_t lineSize = 0;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;
    using Values = std::map<std::string, UserDefaultsValue, std::less<>>;

    // A file as it was read or written: what tells it from a later one.
    struct FileVersion {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        // Empty in a file without one (an earlier version's, or one edited by hand).
        std::string stamp;
        friend bool operator==(const FileVersion&, const FileVersion&) = default;
    };

private:
    void readFile();
    // Moves the file aside (`whole`) or copies it there; false when it could not, and changes are
    // then held in memory only.
    bool keepAside(const QString& reason, bool whole);
    // Writes the entries under the lock, after taking another writer's changes; tells the
    // handler of the keys that changed here.
    StoreOutcome save();
    // Under the lock: when the file is no longer the one last seen, reads it and brings its
    // values together with this process's. False when its file must stay as it is.
    bool takeOtherWrites(std::vector<std::string>& changedHere);
    // Under the lock: writes the entries as they are.
    StoreOutcome writeFileLocked();
    std::size_t fileSizeWith(std::string_view key, std::size_t lineSize) const;
    QString lockPath() const;

    QString m_filePath;
    Entries m_entries;
    // The sum of the entries' line sizes.
    std::size_t m_linesSize = 0;
    bool m_fileIsOurs = true;
    UserDefaultsOpening m_opening;
    // The values as this process last read or wrote them in the file, and that file: the base
    // against which its own changes and another writer's are told apart. No file: there was none.
    Values m_seen;
    std::optional<FileVersion> m_seenFile;
    // The origin of the file last read or written; empty before any.
    std::string m_origin;
    std::map<std::string, UserDefaultsMerge, std::less<>> m_merges;
    std::function<void(const std::vector<std::string>&)> m_changedElsewhere;
};

} // namespace kestrivalon
