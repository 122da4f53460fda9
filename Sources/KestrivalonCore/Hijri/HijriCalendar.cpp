#include "Hijri/HijriCalendar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "Prayer/LocalDay.h"

namespace kestrivalon {

namespace {

constexpr double millisecondsPerDay = 86'400'000.0;

// ICU's Umm al-Qura calendar on UTC. Only whole days computed by the caller ever reach it:
// ICU's own zone data is stale, so it never decides which day an instant falls on.
std::unique_ptr<icu::Calendar> makeUmmAlQuraCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        *icu::TimeZone::getGMT(), icu::Locale("@calendar=islamic-umalqura"), status));
    if (U_FAILURE(status) || !calendar || std::string_view(calendar->getType()) != "islamic-umalqura") {
        return nullptr;
    }
    return calendar;
}

// The first day of every month of the years for which the Umm al-Qura calendar has
// published month lengths, read once from ICU. Converting a day through ICU costs about
// 10 µs (it walks the years from the table's start); a lookup here costs a binary search.
class UmmAlQuraMonthStarts {
public:
    static constexpr int firstYear = 1300;
    static constexpr int lastYear = 1600;

    static const UmmAlQuraMonthStarts& shared()
    {
        static const UmmAlQuraMonthStarts table;
        return table;
    }

    // The date of a day (days since 1970-01-01) inside the table's years; nothing outside.
    std::optional<HijriDate> date(long long dayNumber) const
    {
        if (m_starts.size() < 2 || dayNumber < m_starts.front() || dayNumber >= m_starts.back()) {
            return std::nullopt;
        }
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), dayNumber);
        const auto index = static_cast<std::int64_t>(next - m_starts.begin()) - 1;
        return HijriDate(firstYear + index / 12, index % 12 + 1, dayNumber - m_starts[static_cast<std::size_t>(index)] + 1);
    }

private:
    UmmAlQuraMonthStarts()
    {
        const auto calendar = makeUmmAlQuraCalendar();
        if (!calendar) {
            return;
        }
        std::vector<long long> starts;
        starts.reserve((lastYear - firstYear + 1) * 12 + 1);
        for (int year = firstYear; year <= lastYear + 1; ++year) {
            for (int month = 0; month < 12; ++month) {
                UErrorCode status = U_ZERO_ERROR;
                calendar->clear();
                calendar->set(year, month, 1);
                const UDate milliseconds = calendar->getTime(status);
                if (U_FAILURE(status)) {
                    return; // leaves the table empty: every day goes through ICU itself
                }
                starts.push_back(static_cast<long long>(std::floor(milliseconds / millisecondsPerDay)));
                if (year > lastYear) {
                    break; // 1 Muharram after the last year closes the last month
                }
            }
        }
        m_starts = std::move(starts);
    }

    std::vector<long long> m_starts;
};

// Days outside the table's years (before 1882, after 2174) go through ICU itself, which
// falls back to its arithmetic Islamic calendar there.
HijriDate dateThroughIcu(long long dayNumber)
{
    const auto calendar = makeUmmAlQuraCalendar();
    if (!calendar) {
        return HijriDate(0, 1, 1);
    }
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime((static_cast<double>(dayNumber) + 0.5) * millisecondsPerDay, status);
    const int year = calendar->get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar->get(UCAL_MONTH, status);
    const int day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return HijriDate(0, 1, 1);
    }
    return HijriDate(year, month + 1, day);
}

HijriDate ummAlQuraDate(LocalDay day)
{
    const long long dayNumber = civil::daysFromCivil(day.year, day.month, day.day);
    if (auto date = UmmAlQuraMonthStarts::shared().date(dayNumber)) {
        return *date;
    }
    return dateThroughIcu(dayNumber);
}

} // namespace

HijriCalendar::HijriCalendar(std::int64_t dayOffset, bool changesAtMaghrib)
    : m_dayOffset(offsetRange.clamped(dayOffset))
    , m_changesAtMaghrib(changesAtMaghrib)
{
}

HijriDate HijriCalendar::date(Date instant, const TimeZone& timeZone, std::optional<Date> maghrib) const
{
    std::int64_t shift = offsetRange.clamped(m_dayOffset);
    if (m_changesAtMaghrib && maghrib && instant >= *maghrib) {
        shift += 1; // Maghrib itself already belongs to the next Hijri day
    }
    const LocalDay shifted = LocalDay::containing(instant, timeZone).adding(static_cast<int>(shift));
    // The day is read back at its local noon, so a day that the zone skips entirely becomes
    // the day that holds that noon.
    return ummAlQuraDate(LocalDay::containing(shifted.noon(timeZone), timeZone));
}

} // namespace kestrivalon
