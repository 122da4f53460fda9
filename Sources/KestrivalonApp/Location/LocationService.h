#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <optional>
#include <string>

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "Location/FoundPlace.h"
#include "Location/GazetteerPlace.h"
#include "Location/LocationServiceError.h"

namespace kestrivalon {

class Gazetteer;
class PositionSource;

// Finds where the user is and turns places into `Location` values. One current-location request
// runs at a time: idle, then waiting (for access and a position, at most 20 s from the request),
// then naming (the position named by the nearest gazetteer city), then idle again with exactly
// one answer. Positions are named and typed text is found in the offline gazetteer: nothing of
// either leaves the machine. Main thread only.
class LocationService : public QObject {
    Q_OBJECT

public:
    enum class State { idle, waiting, naming };

    static constexpr std::chrono::milliseconds requestTimeout{20'000};
    // A position farther than this from every city is named by its coordinates.
    static constexpr double namingRadiusKilometers = 150.0;

    // Takes the position source over (it becomes a child of the service). `timeout` is for tests.
    LocationService(PositionSource* source, Gazetteer& gazetteer, QObject* parent = nullptr,
        std::chrono::milliseconds timeout = requestTimeout);
    ~LocationService() override;

    State state() const { return m_state; }
    Gazetteer& gazetteer() const { return m_gazetteer; }

    // Asks for the current position and its name. The completion is called exactly once, on the
    // main thread, unless `receiver` is destroyed first; busy and denied are answered before the
    // call returns. While a request runs, every other one is answered busy.
    void requestCurrentLocation(QObject* receiver, LocationCompletion completion);
    // Finds typed text in the gazetteer: blank text is not found at once; otherwise the answer
    // comes once the gazetteer is read (at once when it is), and only while `receiver` exists.
    // Independent of the current-location request and of other searches.
    void searchCity(const QString& text, QObject* receiver, LocationCompletion completion);

    // The best match of the text, or why there is none. Without a receiver the answer is tied
    // to the service's own life.
    void forwardGeocode(const QString& text, QObject* receiver,
        std::function<void(const std::expected<FoundPlace, LocationServiceError>&)> handler);
    // The nearest city within the naming radius; an unknown or unreachable place list, or no
    // city near enough, leaves everything but the coordinate unknown. Never fails.
    void reverseGeocode(double latitude, double longitude, QObject* receiver,
        std::function<void(const FoundPlace&)> handler);

    // "City, Country" joined with the display language's list separator ("اسطنبول، تركيا");
    // nothing when both are empty.
    static std::optional<std::string> displayName(const GazetteerPlace& place, const QLocale& locale = QLocale());
    static FoundPlace foundPlace(const GazetteerPlace& place);
    // The found name, else the coordinates ("21.4225, 39.8262"); the found zone, else the
    // system's; the country code as found.
    static Location makeLocation(const FoundPlace& place);
    // Latitude and longitude with four decimals and a point, joined by a comma and a blank.
    static std::string coordinateName(double latitude, double longitude);

private:
    void authorizationChanged();
    // Denied ends the request, authorized asks for the position, undecided asks for access
    // when `mayAsk` (at the request) and waits otherwise (at a change).
    void actOnAuthorization(bool mayAsk);
    void received(double latitude, double longitude);
    void positionFailed(bool denial, const QString& description);
    void startTimeout();
    void finish(const LocationResult& result);

    PositionSource* m_source;
    Gazetteer& m_gazetteer;
    State m_state = State::idle;
    LocationCompletion m_completion;
    QPointer<QObject> m_receiver;
    bool m_hasReceiver = false;
    QTimer m_timeout;
};

} // namespace kestrivalon
