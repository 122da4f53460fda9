#pragma once

#include <QPointer>

#include "Location/PositionSource.h"

class QGeoPositionInfoSource;

namespace kestrivalon {

// The position from GeoClue2 through Qt Positioning. Access is what GeoClue's manager offers:
// an available accuracy level of none, no GeoClue on the system bus, or no system bus at all
// means denied; the agent's refusal of a request arrives as a denial too. Each request gets a
// fresh Qt source, so a request never inherits the timer or the stray signals of the one before,
// and each is answered at most once.
class GeocluePositionSource : public PositionSource {
    Q_OBJECT

public:
    explicit GeocluePositionSource(QObject* parent = nullptr);
    ~GeocluePositionSource() override;

    Authorization authorization() const override;
    void requestAuthorization() override;
    void requestPosition() override;
    void stop() override;

private:
    void answer(bool denial, const QString& description);

    Authorization m_authorization = Authorization::notDetermined;
    bool m_checking = false;
    QPointer<QGeoPositionInfoSource> m_source;
};

} // namespace kestrivalon
