#include "Localization/Countdown.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "Format/CountdownFormatter.h"
#include "Localization/Localization.h"
#include "Support/DecimalText.h"

namespace kestrivalon {

namespace {

// The counts go in as %1 in the compact forms (abbreviations, the same for every number) and as
// %n with plural forms in the spoken ones. Every count goes in as a number, never as text made
// beforehand, so that a translation writing %L1 and %L2 (or %Ln) gets every number of a countdown
// in the locale's digits alike. The count is converted before the call: lupdate does not see a
// translate() whose last argument holds a template's angle brackets.
QString compactHours(long long hours)
{
    return QCoreApplication::translate("Countdown", "%1h",
        "Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)")
        .arg(hours);
}

// At most 166,666 hours (the longest interval), so the count fits an int.
QString spokenHours(long long hours)
{
    const auto count = static_cast<int>(hours);
    return QCoreApplication::translate("Countdown", "%n hours", "Countdown, spoken: number of hours", count);
}

QString spokenMinutes(long long minutes)
{
    const auto count = static_cast<int>(minutes);
    return QCoreApplication::translate("Countdown", "%n minutes", "Countdown, spoken: number of minutes", count);
}

QString translatedCountdown(double interval, CountdownStyle style)
{
    if (std::isnan(interval) || interval <= 0) {
        return QCoreApplication::translate("Countdown", "now", "Countdown: the time has come");
    }
    if (interval < 60) {
        return style == CountdownStyle::compact
            ? QCoreApplication::translate("Countdown", "<1m", "Countdown: less than a minute, very short")
            : QCoreApplication::translate("Countdown", "less than a minute", "Countdown, spoken");
    }
    const long long totalMinutes = CountdownFormatter::wholeMinutes(interval);
    const long long hours = totalMinutes / 60;
    const long long minutes = totalMinutes % 60;

    if (style == CountdownStyle::compact) {
        if (totalMinutes < 60) {
            return QCoreApplication::translate("Countdown", "%1m", "Countdown, compact: minutes, e.g. 45m")
                .arg(minutes);
        }
        if (minutes == 0) {
            return compactHours(hours);
        }
        return QCoreApplication::translate("Countdown", "%1h %2m", "Countdown, compact: hours and minutes, e.g. 1h 5m")
            .arg(hours)
            .arg(minutes);
    }
    QStringList parts;
    if (totalMinutes >= 60) {
        parts.append(spokenHours(hours));
    }
    if (minutes > 0) {
        parts.append(spokenMinutes(minutes));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString Countdown::string(double interval, CountdownStyle style)
{
    if (Localization::isEnglish()) {
        return QString::fromStdString(CountdownFormatter::string(interval, style));
    }
    return translatedCountdown(interval, style);
}

std::optional<QString> Countdown::fullMinutes(double interval)
{
    if (std::isnan(interval) || interval < 60 || CountdownFormatter::wholeMinutes(interval) > 59) {
        return std::nullopt;
    }
    return string(interval, CountdownStyle::spoken);
}

std::optional<QString> Countdown::spelledOut(double interval)
{
    if (std::isnan(interval) || interval < 3600) {
        return std::nullopt;
    }
    const long long totalMinutes = CountdownFormatter::wholeMinutes(interval);
    if (totalMinutes % 60 == 0) {
        return std::nullopt;
    }
    const long long hours = totalMinutes / 60;
    if (compactHours(hours) != spokenHours(hours)) {
        return std::nullopt;
    }
    return string(interval, CountdownStyle::spoken);
}

QString Countdown::wholeHours(double interval)
{
    if (std::isnan(interval) || interval < 3600) {
        return string(interval, CountdownStyle::compact);
    }
    const auto hours = static_cast<long long>(std::min(interval, CountdownFormatter::longestInterval) / 3600);
    if (Localization::isEnglish()) {
        return QString::fromStdString(decimalText(hours)) + QLatin1Char('h');
    }
    return compactHours(hours);
}

} // namespace kestrivalon
