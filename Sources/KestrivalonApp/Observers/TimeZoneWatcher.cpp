#include "Observers/TimeZoneWatcher.h"

namespace kestrivalon {

TimeZoneWatcher::TimeZoneWatcher(QString folder, std::function<std::string()> currentIdentifier, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_currentIdentifier(std::move(currentIdentifier))
{
}

bool TimeZoneWatcher::start()
{
    if (m_watcher) {
        return true;
    }
    m_identifier = m_currentIdentifier();
    m_watcher = new QFileSystemWatcher(this);
    if (!m_watcher->addPath(m_folder)) {
        return false;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TimeZoneWatcher::folderChanged);
    return true;
}

void TimeZoneWatcher::folderChanged()
{
    std::string identifier = m_currentIdentifier();
    if (identifier == m_identifier) {
        return;
    }
    m_identifier = std::move(identifier);
    Q_EMIT timeZoneChanged();
}

} // namespace kestrivalon
