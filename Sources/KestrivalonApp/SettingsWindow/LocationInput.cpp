/*
 * Turns the texts of a manual location form into a checked Location and back, and supplies the
 * time zones to choose from. validate goes through the fields in a fixed order and stops at the
 * first one that fails, so one message is returned at a time. Numbers are read and written with
 * the charconv functions, which ignore the locale, after the reader has evened out the comma and
 * the minus sign a user may type.
 */
#include "SettingsWindow/LocationInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <date/tz.h>

#include "Location/LocationService.h"
#include "Support/TimeZone.h"

namespace kestrivalon::LocationInput {

namespace {

// The number of user-perceived characters when each is a single letter; nothing otherwise.
std::optional<int> letterCount(const QString& text)
{
    // Goes from one grapheme boundary to the next and gives up at the first cluster that is not
    // exactly one letter, such as a digit or a letter with a separate combining mark. "GB" gives
    // 2, "G1" gives nothing and an empty text gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const QString grapheme = text.mid(start, finder.position() - start);
        start = finder.position();
        const char32_t codePoint = grapheme.toUcs4().value(0);
        if (grapheme.toUcs4().size() != 1 || !QChar::isLetter(codePoint)) {
            return std::nullopt;
        }
        ++count;
    }
    return count;
}

} // namespace

std::optional<double> parseCoordinate(const QString& text)
{
    QString normalized = text.trimmed();
    // The comma is taken as a decimal sign, never as a thousands separator: "33,5" reads as 33.5,
    // while "1,234.5" becomes "1.234.5" and fails the end check below.
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    normalized.replace(QChar(0x2212), QLatin1Char('-'));
    const QByteArray bytes = normalized.toUtf8();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars takes neither a sign of its own kind nor a hexadecimal prefix.
    if (first != last && (*first == '+' || *first == '-')) {
        // Without this, "--5" would lose its first sign above, from_chars would read -5 and the
        // result would be turned into 5.
        return std::nullopt;
    }
    std::chars_format format = std::chars_format::general;
    // from_chars expects hexadecimal digits without their prefix, so "0x1F" is read from "1F" and
    // gives 31. A bare "0x" is too short for this branch; it is read as decimal, stops after the 0
    // and is refused.
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        first += 2;
        format = std::chars_format::hex;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, format);
    // from_chars is content with a number at the start, so the end is compared as well, which
    // refuses "51.5N". It also accepts "inf" and "nan", which isfinite turns away.
    if (first == last || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

QString coordinateText(double value)
{
    char buffer[64];
    // Writes four decimals with a dot whatever the locale, so 51.5 becomes "51.5000" and
    // parseCoordinate can read it back. A number too long for the buffer gives an empty text.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    if (error != std::errc()) {
        return {};
    }
    return QString::fromLatin1(buffer, end - buffer);
}

std::expected<Location, QString> validate(const ManualLocationFields& fields)
{
    const std::optional<double> latitude = parseCoordinate(fields.latitude);
    // The limits themselves are allowed: 90 and -90 pass, 90.5 does not.
    if (!latitude || std::abs(*latitude) > 90) {
        return std::unexpected(
            QCoreApplication::translate("LocationSettingsPane", "Latitude must be a number from −90 to 90."));
    }
    const std::optional<double> longitude = parseCoordinate(fields.longitude);
    if (!longitude || std::abs(*longitude) > 180) {
        return std::unexpected(
            QCoreApplication::translate("LocationSettingsPane", "Longitude must be a number from −180 to 180."));
    }
    const std::string zone = fields.timeZoneIdentifier.toStdString();
    if (zone.empty() || !TimeZone::named(zone)) {
        return std::unexpected(QCoreApplication::translate("LocationSettingsPane", "Choose a time zone."));
    }
    const QString code = fields.countryCode.trimmed().toUpper();
    std::optional<std::string> countryCode;
    if (!code.isEmpty()) {
        // An absent count is unequal to 2 as well, so one comparison refuses both a wrong length
        // and anything that is not a letter. A blank code skips the check and leaves the country
        // absent.
        if (letterCount(code) != 2) {
            return std::unexpected(QCoreApplication::translate(
                "LocationSettingsPane", "The country code has two letters, e.g. GB, US or UZ."));
        }
        countryCode = code.toStdString();
    }
    QString name = fields.name.trimmed();
    if (name.isEmpty()) {
        // A blank name is replaced by one made from the coordinates, which is possible only
        // because both have been checked by now.
        name = QString::fromStdString(LocationService::coordinateName(*latitude, *longitude));
    }
    return Location(name.toStdString(), *latitude, *longitude, zone,
        countryCode ? std::optional<std::string_view>(*countryCode) : std::nullopt);
}

// Coordinates are rounded on the way into the form: 41.311081 shows as "41.3111", and that is the
// value validate returns if the user changes nothing.
ManualLocationFields fieldsOf(const Location& location)
{
    return {
        .name = QString::fromStdString(location.name),
        .latitude = coordinateText(location.latitude),
        .longitude = coordinateText(location.longitude),
        .timeZoneIdentifier = QString::fromStdString(location.timeZoneIdentifier),
        .countryCode = location.countryCode ? QString::fromStdString(*location.countryCode) : QString(),
    };
}

const QStringList& knownTimeZones()
{
    // The list is built on the first call and then kept until the program ends, including an empty
    // list after a failed read.
    static const QStringList zones = [] {
        QStringList list;
        try {
            // The system's database lists its links as zones of their own.
            const date::tzdb& database = date::get_tzdb();
            for (const date::time_zone& zone : database.zones) {
                list.append(QString::fromStdString(std::string(zone.name())));
            }
        } catch (const std::exception&) {
            // Without a readable database the picker offers the selected zone alone.
        }
        // Code point order: upper case before lower case, "-" before "_".
        std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
        // std::unique drops only equal neighbours, so this relies on the sort before it.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return zones;
}

QStringList timeZoneOptions(const QString& selected)
{
    const QStringList& known = knownTimeZones();
    if (known.contains(selected)) {
        return known;
    }
    // A zone the database does not list goes first, so the current value is among the options even
    // when no zones could be read.
    QStringList options{selected};
    options.append(known);
    return options;
}

} // namespace kestrivalon::LocationInput
