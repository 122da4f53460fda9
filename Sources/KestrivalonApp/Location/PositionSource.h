#pragma once

#include <QObject>
#include <QString>

namespace kestrivalon {

// Where the current position comes from: the desktop's location service, or a fake in tests.
// Main thread only; every answer arrives as a signal on the main thread.
class PositionSource : public QObject {
    Q_OBJECT

public:
    enum class Authorization {
        // Not known yet: `requestAuthorization()` finds out.
        notDetermined,
        // Access is refused, or there is no location service to ask.
        denied,
        authorized,
    };

    using QObject::QObject;

    virtual Authorization authorization() const = 0;
    // Asks for access; `authorizationChanged` follows once the answer is known.
    virtual void requestAuthorization() = 0;
    // Asks for one position; `positionReceived` or `failed` follows, at most once per request.
    virtual void requestPosition() = 0;
    // Drops the running request; nothing more is reported for it.
    virtual void stop() = 0;

Q_SIGNALS:
    void authorizationChanged();
    void positionReceived(double latitude, double longitude);
    // `denial` tells a refusal of access from any other failure; `description` says what failed.
    void failed(bool denial, const QString& description);
};

} // namespace kestrivalon
