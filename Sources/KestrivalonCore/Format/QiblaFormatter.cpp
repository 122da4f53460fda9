#include "Format/QiblaFormatter.h"
#include "Support/DecimalText.h"

#include <cmath>

#include <unicode/numberformatter.h>

namespace kestrivalon {

namespace {

// Halves away from zero, then into 0..<modulus (a negative value counts back from the end).
long long roundedModulo(double value, double modulus)
{
    double reduced = std::fmod(std::round(value), modulus);
    if (reduced < 0.0) {
        reduced += modulus;
    }
    return static_cast<long long>(reduced);
}

std::string groupedDigits(long long value, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(locale)
        .precision(icu::number::Precision::integer());
    const icu::UnicodeString text = formatter.formatInt(value, status).toString(status);
    if (U_FAILURE(status) || text.isEmpty()) {
        return decimalText(value);
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace

std::string_view QiblaFormatter::compassPoint(double bearing)
{
    if (!std::isfinite(bearing)) {
        return compassPoints[0];
    }
    return compassPoints[static_cast<std::size_t>(roundedModulo(bearing / 22.5, 16.0))];
}

std::string QiblaFormatter::string(const Location& location, const icu::Locale& locale)
{
    // The compass point follows the degree that is shown, so 359.6° reads 0° (N).
    const long long degree = roundedModulo(location.qiblaDirection(), 360.0);
    const double distance = location.kaabaDistanceKilometers();
    // Only coordinates that are no numbers give no distance; they show 0 km, as their bearing shows 0°.
    const long long kilometres = std::isfinite(distance) ? static_cast<long long>(std::round(distance)) : 0;

    std::string line = "Qibla: ";
    line += decimalText(degree);
    line += "\u00B0 (";
    line += compassPoint(static_cast<double>(degree));
    line += ") \u00B7 ";
    line += groupedDigits(kilometres, locale);
    line += " km";
    return line;
}

} // namespace kestrivalon
