/*
 * Writes parts of a day in the current locale through ICU. The public functions name the wanted
 * fields as a skeleton, and the locale's best pattern for it settles order and punctuation.
 * `format` gets the formatter from `formatFor`, whose static map has no lock, so calls must stay
 * on one thread.
 */
#include "AppWindow/DayFormat.h"

#include <map>
#include <memory>

#include <QLocale>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "Support/TimeZone.h"

namespace kestrivalon {

namespace {

icu::Locale currentLocale()
{
    return icu::Locale(QLocale().name().toUtf8().constData());
}

// One formatter per locale and skeleton, kept for the process (the pages run on the main thread).
const icu::SimpleDateFormat* formatFor(const char16_t* skeleton)
{
    static std::map<std::pair<std::string, std::u16string>, std::unique_ptr<icu::SimpleDateFormat>> formats;
    const icu::Locale locale = currentLocale();
    // The locale is read on each call and is part of the key, so a changed default locale gets its
    // own formatter.
    const auto key = std::pair(std::string(locale.getName()), std::u16string(skeleton));
    auto found = formats.find(key);
    if (found == formats.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        std::unique_ptr<icu::SimpleDateFormat> format;
        if (U_SUCCESS(status)) {
            const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
            if (U_SUCCESS(status)) {
                format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
                if (U_SUCCESS(status)) {
                    // The day is handed over as its noon in UTC.
                    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
                } else {
                    format.reset();
                }
            }
        }
        // A failed build is stored as null too: it isn't tried again, and `format` returns empty
        // text for it.
        found = formats.emplace(key, std::move(format)).first;
    }
    return found->second.get();
}

QString format(LocalDay day, const char16_t* skeleton)
{
    const icu::SimpleDateFormat* formatter = formatFor(skeleton);
    if (formatter == nullptr) {
        return {};
    }
    // ICU counts milliseconds from the start of 1970: 2 January 1970 is day 1, so 86,400 + 43,200
    // = 129,600 seconds, or 129,600,000.
    const double noon = (static_cast<double>(civil::daysFromCivil(day.year, day.month, day.day)) * 86'400 + 43'200)
        * 1000.0;
    icu::UnicodeString text;
    formatter->format(noon, text);
    // Both libraries use UTF-16, so the units are copied unconverted, before `text` and its buffer
    // go.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString DayFormat::capitalizedFirst(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    // A surrogate pair is one character.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(length).toUpper() + text.mid(length);
}

QString DayFormat::longDate(LocalDay day)
{
    // Locales such as French begin with a lower-case weekday: "lundi 3 mars" becomes "Lundi 3
    // mars".
    return capitalizedFirst(format(day, u"EEEEdMMMM"));
}

QString DayFormat::weekdayShort(LocalDay day)
{
    return format(day, u"EEE");
}

QString DayFormat::dayNumber(LocalDay day)
{
    return format(day, u"d");
}

QString DayFormat::monthShort(LocalDay day)
{
    // `LLL` is the month's stand-alone form, for use without a day number beside it.
    return format(day, u"LLL");
}

} // namespace kestrivalon
