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

// At most 166,666 hours (the longest interval), so the count fits an int. After "in" the count
// has entries of its own, which a language whose counts change after a preposition translates
// apart; the others write the same forms twice.
QString spokenHours(long long hours, CountdownPlace place = CountdownPlace::alone)
{
    const auto count = static_cast<int>(hours);
    return place == CountdownPlace::alone
        ? QCoreApplication::translate("Countdown", "%n hours", "Countdown, spoken: number of hours", count)
        : QCoreApplication::translate("Countdown", "%n hours",
              "Countdown, spoken, after \"in\" (Fajr in 2 hours): number of hours", count);
}

QString spokenMinutes(long long minutes, CountdownPlace place)
{
    const auto count = static_cast<int>(minutes);
    return place == CountdownPlace::alone
        ? QCoreApplication::translate("Countdown", "%n minutes", "Countdown, spoken: number of minutes", count)
        : QCoreApplication::translate("Countdown", "%n minutes",
              "Countdown, spoken, after \"in\" (Fajr in 5 minutes): number of minutes", count);
}

QString translatedCountdown(double interval, CountdownStyle style, CountdownPlace place)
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
    if (totalMinutes < 60) {
        return spokenMinutes(minutes, place);
    }
    if (minutes == 0) {
        return spokenHours(hours, place);
    }
    return QCoreApplication::translate("Countdown", "%1 %2",
        "Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)")
        .arg(spokenHours(hours, place), spokenMinutes(minutes, place));
}

} // namespace

QString Countdown::string(double interval, CountdownStyle style, CountdownPlace place)
{
    if (Localization::isEnglish()) {
        return QString::fromStdString(CountdownFormatter::string(interval, style));
    }
    return translatedCountdown(interval, style, place);
}

std::optional<QString> Countdown::fullMinutes(double interval, CountdownPlace place)
{
    if (std::isnan(interval) || interval < 60 || CountdownFormatter::wholeMinutes(interval) > 59) {
        return std::nullopt;
    }
    return string(interval, CountdownStyle::spoken, place);
}

std::optional<QString> Countdown::spelledOut(double interval, CountdownPlace place)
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
    return string(interval, CountdownStyle::spoken, place);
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
