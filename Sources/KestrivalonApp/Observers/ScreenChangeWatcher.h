#pragma once

#include <QObject>

class QScreen;

namespace kestrivalon {

// Screens coming, going, becoming the primary one, or changing their geometry, as Qt reports
// them. Without a QGuiApplication there is nothing to watch.
class ScreenChangeWatcher : public QObject {
    Q_OBJECT

public:
    explicit ScreenChangeWatcher(QObject* parent = nullptr);

    // Begins watching; false without a QGuiApplication.
    bool start();

Q_SIGNALS:
    void screenParametersChanged();

private:
    void watch(QScreen* screen);

    bool m_started = false;
};

} // namespace kestrivalon
