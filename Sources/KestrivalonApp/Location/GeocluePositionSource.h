#pragma once

#include <QPointer>

#include "Location/PositionSource.h"

class QThread;

namespace kestrivalon {

class GeoclueRequest;

// The position from GeoClue2 through Qt Positioning. Access is what GeoClue's manager offers:
// an available accuracy level of none, no GeoClue on the system bus, or no system bus at all
// means denied; the agent's refusal of a request arrives as a denial too. A denial holds for the
// request it answers; the next request asks again.
//
// Qt's GeoClue plugin makes blocking D-Bus calls (the accuracy level, the client's settings), so
// each request runs on a thread of its own source: a fresh Qt source per request, which never
// inherits the timer or the stray signals of the one before, and whose one answer is handed back
// to the main thread.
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
    void report(Authorization authorization);

    Authorization m_authorization = Authorization::notDetermined;
    bool m_checking = false;
    QThread* m_thread = nullptr;
    GeoclueRequest* m_request = nullptr;
};

} // namespace kestrivalon
