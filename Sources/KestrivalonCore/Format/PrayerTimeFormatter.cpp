#include "Format/PrayerTimeFormatter.h"

#include <cmath>
#include <map>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace kestrivalon {

namespace {

// Building a formatter loads locale data and is slow, so each thread keeps one per locale
// (a formatter must not be shared between threads while it formats).
const icu::DateFormat* shortTimeFormat(const icu::Locale& locale)
{
    thread_local std::map<std::string, std::unique_ptr<icu::DateFormat>> formats;
    const std::string key = locale.getName();
    auto found = formats.find(key);
    if (found == formats.end()) {
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
        if (format) {
            // The fields handed to the formatter are already wall-clock fields: read them in UTC.
            format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
        }
        found = formats.emplace(key, std::move(format)).first;
    }
    return found->second.get();
}

} // namespace

std::string PrayerTimeFormatter::string(Date from, const TimeZone& timeZone, const icu::Locale& locale)
{
    const icu::DateFormat* format = shortTimeFormat(locale);
    if (format == nullptr) {
        return {};
    }
    const WallClockFields fields = timeZone.wallClockFields(from);
    const long long wallSeconds = civil::daysFromCivil(fields.year, fields.month, fields.day) * 86'400
        + fields.hour * 3600LL + fields.minute * 60LL + static_cast<long long>(std::floor(fields.second));
    const UDate wallClockAsUTC = static_cast<UDate>(wallSeconds) * 1000.0;
    icu::UnicodeString text;
    format->format(wallClockAsUTC, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace kestrivalon
