#pragma once

#include "Location/PositionSource.h"

namespace kestrivalon {

// A position source driven by the test: it records what the service asks and answers when told.
class FakePositionSource : public PositionSource {
    Q_OBJECT

public:
    explicit FakePositionSource(Authorization authorization = Authorization::authorized)
        : m_authorization(authorization)
    {
    }

    Authorization authorization() const override { return m_authorization; }
    void requestAuthorization() override { ++authorizationRequests; }
    void requestPosition() override { ++positionRequests; }
    void stop() override { ++stops; }

    // The user answers the prompt.
    void answerPrompt(Authorization authorization)
    {
        m_authorization = authorization;
        Q_EMIT authorizationChanged();
    }
    void deliver(double latitude, double longitude) { Q_EMIT positionReceived(latitude, longitude); }
    void fail(bool denial, const QString& description) { Q_EMIT failed(denial, description); }

    int authorizationRequests = 0;
    int positionRequests = 0;
    int stops = 0;

private:
    Authorization m_authorization;
};

} // namespace kestrivalon
