/*
 * Words the header and the footer of the reminder check. The header depends only on the number of
 * warnings. The footer takes the time between two dates, has relativeTime() word it through ICU
 * from one minute up, and adds a fixed sentence.
 */
#include "SettingsWindow/ReminderCheckTexts.h"

#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace kestrivalon::ReminderCheckTexts {

namespace {

// "5 minutes ago", "2 hours ago", "yesterday": the largest whole unit, in the interface language.
QString relativeTime(double secondsAgo)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toStdString().c_str());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) {
        return {};
    }
    // Whole units are rounded down: 7,100 seconds is 1 hour, not 2, and 90 seconds is 1 minute.
    double amount = std::floor(secondsAgo / 60.0);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_MINUTE;
    if (secondsAgo >= 86'400) {
        amount = std::floor(secondsAgo / 86'400);
        unit = UDAT_REL_UNIT_DAY;
    } else if (secondsAgo >= 3'600) {
        amount = std::floor(secondsAgo / 3'600);
        unit = UDAT_REL_UNIT_HOUR;
    }
    icu::UnicodeString text;
    // ICU reads a negative offset as the past, so -5 minutes becomes "5 minutes ago" and -1 day
    // can become "yesterday".
    formatter.format(-amount, unit, text, status);
    if (U_FAILURE(status)) {
        return {};
    }
    // Both sides are UTF-16; QString copies the characters, so the result outlives `text`.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString title(int needsAttention)
{
    if (needsAttention == 0) {
        return QCoreApplication::translate("ReminderCheckSection", "Reminders: all set");
    }
    return QCoreApplication::translate("ReminderCheckSection", "Reminders: %n things to check", nullptr, needsAttention);
}

QString checkedLine(Date checkedAt, Date now)
{
    const double elapsed = now.timeIntervalSince(checkedAt);
    QString line;
    // Written as a negation so that a negative time, after the clock was set back, also reads as
    // just now.
    if (!(elapsed >= 60)) {
        line = QCoreApplication::translate("ReminderCheckSection", "Checked just now.");
    } else {
        line = QCoreApplication::translate("ReminderCheckSection", "Checked %1.", "%1: a relative time, 5 minutes ago")
                   .arg(relativeTime(elapsed));
    }
    return line + QLatin1Char(' ')
        + QCoreApplication::translate("ReminderCheckSection", "We check again after every wake.");
}

} // namespace kestrivalon::ReminderCheckTexts
