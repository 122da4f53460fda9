#include "Location/LocationService.h"

#include <array>
#include <charconv>
#include <utility>

#include "Localization/DisplayTexts.h"
#include "Location/Gazetteer.h"
#include "Location/PositionSource.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

namespace {

std::string fourDecimals(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::fixed, 4);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("nan");
}

} // namespace

LocationService::LocationService(
    PositionSource* source, Gazetteer& gazetteer, QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent)
    , m_source(source)
    , m_gazetteer(gazetteer)
{
    m_source->setParent(this);
    m_timeout.setSingleShot(true);
    m_timeout.setTimerType(Qt::PreciseTimer);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        m_source->stop();
        finish(std::unexpected(LocationServiceError::timedOut()));
    });
    connect(m_source, &PositionSource::authorizationChanged, this, &LocationService::authorizationChanged);
    connect(m_source, &PositionSource::positionReceived, this, &LocationService::received);
    connect(m_source, &PositionSource::failed, this, &LocationService::positionFailed);
}

LocationService::~LocationService() = default;

void LocationService::requestCurrentLocation(QObject* receiver, LocationCompletion completion)
{
    if (m_state != State::idle) {
        completion(std::unexpected(LocationServiceError::busy()));
        return;
    }
    m_completion = std::move(completion);
    m_receiver = receiver;
    m_hasReceiver = receiver != nullptr;
    m_state = State::waiting;
    startTimeout();
    actOnAuthorization(true);
}

void LocationService::authorizationChanged()
{
    if (m_state == State::waiting) {
        actOnAuthorization(false);
    }
}

void LocationService::actOnAuthorization(bool mayAsk)
{
    switch (m_source->authorization()) {
    case PositionSource::Authorization::denied:
        finish(std::unexpected(LocationServiceError::denied()));
        break;
    case PositionSource::Authorization::notDetermined:
        if (mayAsk) {
            m_source->requestAuthorization();
        }
        break;
    case PositionSource::Authorization::authorized:
        m_source->requestPosition();
        break;
    }
}

void LocationService::received(double latitude, double longitude)
{
    if (m_state != State::waiting) {
        return;
    }
    // No time limit applies to naming: once a position is here, the request ends in a Location.
    m_timeout.stop();
    m_state = State::naming;
    reverseGeocode(latitude, longitude, this, [this](const FoundPlace& place) { finish(makeLocation(place)); });
}

void LocationService::positionFailed(bool denial, const QString& description)
{
    if (m_state != State::waiting) {
        return;
    }
    finish(std::unexpected(denial ? LocationServiceError::denied() : LocationServiceError::failed(description)));
}

void LocationService::startTimeout()
{
    m_timeout.start();
}

void LocationService::finish(const LocationResult& result)
{
    m_timeout.stop();
    m_state = State::idle;
    if (!m_completion) {
        return;
    }
    // Cleared before the call, so that the completion may start the next request.
    auto completion = std::exchange(m_completion, {});
    const bool deliver = !m_hasReceiver || m_receiver;
    m_receiver = nullptr;
    m_hasReceiver = false;
    if (deliver) {
        completion(result);
    }
}

void LocationService::searchCity(const QString& text, QObject* receiver, LocationCompletion completion)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        completion(std::unexpected(LocationServiceError::notFound()));
        return;
    }
    forwardGeocode(trimmed, receiver,
        [completion = std::move(completion)](const std::expected<FoundPlace, LocationServiceError>& found) {
            if (!found) {
                completion(std::unexpected(found.error()));
                return;
            }
            completion(makeLocation(*found));
        });
}

void LocationService::forwardGeocode(const QString& text, QObject* receiver,
    std::function<void(const std::expected<FoundPlace, LocationServiceError>&)> handler)
{
    m_gazetteer.withIndex(receiver != nullptr ? receiver : this,
        [gazetteer = &m_gazetteer, query = text.toStdString(), handler = std::move(handler)](const PlaceIndex* index) {
            if (index == nullptr) {
                handler(std::unexpected(LocationServiceError::failed(gazetteer->errorText())));
                return;
            }
            const auto best = index->search(query, 1);
            if (best.empty()) {
                handler(std::unexpected(LocationServiceError::notFound()));
                return;
            }
            handler(foundPlace(index->place(best.front())));
        });
}

void LocationService::reverseGeocode(
    double latitude, double longitude, QObject* receiver, std::function<void(const FoundPlace&)> handler)
{
    QObject* context = receiver != nullptr ? receiver : this;
    m_gazetteer.withIndex(context, [latitude, longitude, handler = std::move(handler)](const PlaceIndex* index) {
        const auto nearest
            = index == nullptr ? std::nullopt : index->nearest(latitude, longitude, namingRadiusKilometers);
        if (!nearest) {
            handler(FoundPlace{.latitude = latitude, .longitude = longitude});
            return;
        }
        // The coordinate stays the one asked about, not the city's.
        FoundPlace place = foundPlace(index->place(*nearest));
        place.latitude = latitude;
        place.longitude = longitude;
        handler(place);
    });
}

std::optional<std::string> LocationService::displayName(const GazetteerPlace& place, const QLocale& locale)
{
    const std::string separator = listSeparator(locale).toStdString();
    std::string name;
    for (const std::string* part : {&place.name, &place.country}) {
        if (part->empty()) {
            continue;
        }
        name += name.empty() ? "" : separator;
        name += *part;
    }
    return name.empty() ? std::nullopt : std::optional(name);
}

FoundPlace LocationService::foundPlace(const GazetteerPlace& place)
{
    const auto optionalText = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional(text);
    };
    return {displayName(place), optionalText(place.timeZoneIdentifier), optionalText(place.countryCode),
        place.latitude, place.longitude};
}

Location LocationService::makeLocation(const FoundPlace& place)
{
    return Location(place.name.value_or(coordinateName(place.latitude, place.longitude)), place.latitude,
        place.longitude, place.timeZoneIdentifier.value_or(TimeZone::current().identifier()), place.countryCode);
}

std::string LocationService::coordinateName(double latitude, double longitude)
{
    return fourDecimals(latitude) + ", " + fourDecimals(longitude);
}

} // namespace kestrivalon
