#pragma once

#include <map>
#include <string>

#include <QString>

#include "Settings/UserDefaults.h"

namespace kestrivalon {

// The user defaults kept in one JSON file. The whole file is read once, at creation, and
// rewritten after every change through a temporary file that is flushed, synced and renamed
// over the old one, so that a crash or a power cut leaves either the old file or the new one.
//
// A file that cannot be read or parsed is moved aside under a name with the time (the file
// name plus ".unreadable-20250307T101500Z") and the store starts empty. If it cannot even be
// moved aside, the store keeps changes in memory only, so that the file is never overwritten.
//
// File form: {"version": 1, "values": {"<key>": {"value": <JSON>} or {"data": "<base64>"}}}.
class FileUserDefaults final : public UserDefaults {
public:
    explicit FileUserDefaults(QString filePath);

    // "defaults.json" in the application's folder of the user's configuration.
    static QString standardFilePath();

    const QString& filePath() const { return m_filePath; }

    std::optional<UserDefaultsValue> object(std::string_view key) const override;
    // A JSON value that cannot be written as it is (text that is not UTF-8, a number that is
    // not finite) is refused with a log line and the key keeps its value.
    void set(UserDefaultsValue value, std::string_view key) override;
    void removeObject(std::string_view key) override;

private:
    void readFile();
    void moveAside(const QString& reason);
    void writeFile() const;

    QString m_filePath;
    std::map<std::string, UserDefaultsValue, std::less<>> m_values;
    bool m_fileIsOurs = true;
};

} // namespace kestrivalon
