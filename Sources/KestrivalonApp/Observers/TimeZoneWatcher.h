#pragma once

#include <functional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace kestrivalon {

// Changes of the system's time zone. Setting the zone replaces /etc/localtime (a link into the
// zone database) and, on Debian, rewrites /etc/timezone; a watch on the link itself would
// follow it into the database and miss the replacement, so the folder is watched and every
// change in it compares the zone's identifier with the last one. $TZ, which names the zone
// when set, cannot change from outside the process: while it names a zone, the identifier stays
// and nothing is reported.
class TimeZoneWatcher : public QObject {
    Q_OBJECT

public:
    // `folder` is watched; `currentIdentifier` reads the zone in force.
    TimeZoneWatcher(QString folder, std::function<std::string()> currentIdentifier, QObject* parent = nullptr);

    // Takes the zone in force and begins watching; false when the folder cannot be watched.
    bool start();

Q_SIGNALS:
    void timeZoneChanged();

private:
    void folderChanged();

    QString m_folder;
    std::function<std::string()> m_currentIdentifier;
    QFileSystemWatcher* m_watcher = nullptr;
    std::string m_identifier;
};

} // namespace kestrivalon
