#include "Observers/ScreenChangeWatcher.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestrivalon {

ScreenChangeWatcher::ScreenChangeWatcher(QObject* parent)
    : QObject(parent)
{
}

bool ScreenChangeWatcher::start()
{
    if (m_started) {
        return true;
    }
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application) {
        return false;
    }
    m_started = true;
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        Q_EMIT screenParametersChanged();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &ScreenChangeWatcher::screenParametersChanged);
    connect(application, &QGuiApplication::primaryScreenChanged, this,
        &ScreenChangeWatcher::screenParametersChanged);
    return true;
}

void ScreenChangeWatcher::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenChangeWatcher::screenParametersChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenChangeWatcher::screenParametersChanged);
}

} // namespace kestrivalon
