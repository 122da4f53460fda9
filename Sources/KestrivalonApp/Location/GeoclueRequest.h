#pragma once

#include <QObject>
#include <QString>

class QGeoPositionInfoSource;

namespace kestrivalon {

// One position request to Qt's GeoClue plugin, living on the position source's worker thread.
// It reports once: a position or a failure.
class GeoclueRequest : public QObject {
    Q_OBJECT

public:
    explicit GeoclueRequest(QString desktopId);

    // Creates the Qt source and asks it for one position; runs on the worker thread.
    void start();

Q_SIGNALS:
    void positioned(double latitude, double longitude);
    void failed(bool denial, const QString& description);

private:
    void finish();

    QString m_desktopId;
    QGeoPositionInfoSource* m_source = nullptr;
    bool m_answered = false;
};

} // namespace kestrivalon
