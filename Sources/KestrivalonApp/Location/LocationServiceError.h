#pragma once

#include <expected>
#include <functional>

#include <QString>

#include "Location/Location.h"

namespace kestrivalon {

// Why finding or naming a place failed. `description()` is the text shown inline beside the
// control the user pressed, translated through Qt with the English text as the key.
class LocationServiceError {
public:
    enum class Kind {
        // The position source or the place list reported an error; `message()` says which.
        failed,
        // Location access is off, or the desktop has no location service.
        denied,
        // No position within the time limit.
        timedOut,
        // No place matches the text or the suggestion.
        notFound,
        // A current-location request is already running.
        busy,
    };

    static LocationServiceError failed(QString message) { return {Kind::failed, std::move(message)}; }
    static LocationServiceError denied() { return {Kind::denied, {}}; }
    static LocationServiceError timedOut() { return {Kind::timedOut, {}}; }
    static LocationServiceError notFound() { return {Kind::notFound, {}}; }
    static LocationServiceError busy() { return {Kind::busy, {}}; }

    Kind kind() const { return m_kind; }
    // The failure's own text; empty for every kind but `failed`.
    const QString& message() const { return m_message; }
    QString description() const;

    friend bool operator==(const LocationServiceError&, const LocationServiceError&) = default;

private:
    LocationServiceError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    {
    }

    Kind m_kind;
    QString m_message;
};

using LocationResult = std::expected<Location, LocationServiceError>;
using LocationCompletion = std::function<void(const LocationResult&)>;

} // namespace kestrivalon
