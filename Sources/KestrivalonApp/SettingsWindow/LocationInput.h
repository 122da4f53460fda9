#pragma once

#include <expected>
#include <optional>

#include <QString>
#include <QStringList>

#include "Location/Location.h"

namespace kestrivalon {

// The place typed by hand, as the fields hold it.
struct ManualLocationFields {
    QString name{};
    QString latitude{};
    QString longitude{};
    QString timeZoneIdentifier{};
    QString countryCode{};
};

// Reading and writing the manual place fields, without the C library's locale: a point is the
// decimal separator whatever the language.
namespace LocationInput {

// A coordinate as typed: blanks around it dropped, a decimal comma read as a point and the
// minus sign (U+2212) as a hyphen-minus, then the whole text read as a number in the C grammar
// (sign, digits, fraction, exponent, or a hexadecimal number). Nothing when any of it is left
// over or the number is not finite.
std::optional<double> parseCoordinate(const QString& text);
// Four decimals with a point: "51.5074".
QString coordinateText(double value);
// The checks in order: latitude within ±90, longitude within ±180, a zone the tz database
// knows, a country code of two letters or none, then the name (the coordinates when blank).
// The first failure is its line of text.
std::expected<Location, QString> validate(const ManualLocationFields& fields);
// The fields that show a stored place.
ManualLocationFields fieldsOf(const Location& location);

// Every zone identifier of the tz database, sorted code point by code point; made once.
const QStringList& knownTimeZones();
// The list the picker offers: the known zones, with an identifier they lack in front.
QStringList timeZoneOptions(const QString& selected);

} // namespace LocationInput

} // namespace kestrivalon
