/*
 * Pins down how a prayer time, a day's row of times and a whole mosque table behave in memory and
 * as JSON. Clock times count minutes from midnight, rows are built from them, and tables hold rows
 * by day plus a list of Friday times. The small helpers build valid values, which the tests place
 * in a time zone, turn into schedules, cut to a bounded number of rows, or write out and read
 * back. Reading gets stricter towards the inside: a bad time or row throws, while the table around
 * it falls back to defaults. Each test builds its own values, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CorePrinters.h"
#include "Support/Calendar.h"
#include "Timetable/MosqueTimetable.h"
#include "Timetable/MosqueTimetableBound.h"

using namespace kestrivalon;

namespace kestrivalon {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of the
// type it prints. In the anonymous namespace below it would not be found for ClockTime.
inline void PrintTo(ClockTime time, std::ostream* out)
{
    *out << time.description();
}

// Times in a failure message appear as minute counts, and absent ones are left out: 353 stands for
// 05:53.
inline void PrintTo(const MosqueDay& row, std::ostream* out)
{
    *out << row.toJson().dump();
}

} // namespace kestrivalon

namespace {

// Dereferences the optional unchecked, so pass only an hour from 0 to 23 and a minute from 0 to
// 59. Tests of rejected values call ClockTime::make directly.
ClockTime at(int hour, int minute)
{
    return *ClockTime::make(hour, minute);
}

// The identifier must be one that TimeZone::named knows, since an empty optional would be
// dereferenced here.
TimeZone zone(const char* identifier)
{
    return *TimeZone::named(identifier);
}

Date utc(int year, int month, int day, int hour, int minute)
{
    return Calendar::gregorianUTC().date(year, month, day, hour, minute);
}

// 2026-11-19 in a mosque's table: 05:53, 07:20, 11:58, 14:10, 16:30, 18:00.
MosqueDay sampleRow(std::optional<ClockTime> sunrise = at(7, 20))
{
    return MosqueDay(at(5, 53), sunrise, at(11, 58), at(14, 10), at(16, 30), at(18, 0), {});
}

} // namespace

TEST(ClockTimeTest, RangeAndText)
{
    // The valid range is 0 to 1439, as 23 * 60 + 59 = 1439, and 1440 is already the next midnight.
    EXPECT_EQ(ClockTime::make(0)->minutes(), 0);
    EXPECT_EQ(ClockTime::make(1439)->minutes(), 1439);
    EXPECT_FALSE(ClockTime::make(-1));
    EXPECT_FALSE(ClockTime::make(1440));
    EXPECT_EQ(ClockTime::make(23, 59)->minutes(), 1439);
    EXPECT_FALSE(ClockTime::make(24, 0));
    // Hour and minute are each checked, not just their sum: 12 * 60 + 60 = 780 would fit the day,
    // and so would 5 * 60 - 1 = 299 further down, yet both are refused.
    EXPECT_FALSE(ClockTime::make(12, 60));
    EXPECT_FALSE(ClockTime::make(-1, 30));
    EXPECT_FALSE(ClockTime::make(5, -1));

    // 754 = 12 * 60 + 34, so division gives the hour and the remainder the minute.
    const ClockTime time = *ClockTime::make(754);
    EXPECT_EQ(time.hour(), 12);
    EXPECT_EQ(time.minute(), 34);
    EXPECT_EQ(time.description(), "12:34");
    EXPECT_EQ(ClockTime::make(7)->description(), "00:07");
    EXPECT_EQ(ClockTime::make(1439)->description(), "23:59");
}

TEST(ClockTimeTest, JsonIsTheBareMinuteCount)
{
    // 5 * 60 + 53 = 353, written as a plain number with no object around it.
    EXPECT_EQ(at(5, 53).toJson().dump(), "353");

    struct Case {
        const char* json;
        int minutes; // -1: fails
        const char* description;
    };
    // Three kinds of failure keep separate messages: an integer outside the day, a number too
    // large for the integer type, and a value of the wrong type. The largest signed 64-bit value
    // still counts as an integer and fails on range, whereas the largest unsigned one fails before
    // the range is looked at. Null has its own wording.
    const Case cases[] = {
        {"0", 0, ""},
        {"1439", 1439, ""},
        {"1440", -1, "Minutes out of range"},
        {"-1", -1, "Minutes out of range"},
        {"9223372036854775807", -1, "Minutes out of range"},
        {"18446744073709551615", -1, "Number 18446744073709551615 does not fit."},
        {"353.5", -1, "Expected to decode integer but found number instead."},
        {"\"353\"", -1, "Expected to decode integer but found string instead."},
        {"true", -1, "Expected to decode integer but found boolean instead."},
        {"null", -1, "Expected integer value but found null instead."},
    };
    for (const auto& [text, minutes, description] : cases) {
        SCOPED_TRACE(text);
        const Json value = Json::parse(text);
        if (minutes >= 0) {
            EXPECT_EQ(ClockTime::fromJson(value).minutes(), minutes);
            continue;
        }
        try {
            // The path is handed in by the caller and must come back unchanged in the error, so
            // that a bad entry deep inside a document can be located.
            ClockTime::fromJson(value, (CodingPath{} / "jumuah")[2]);
            // Reached only when nothing was thrown; without it a value wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "read a time";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.description(), description);
            EXPECT_EQ(error.codingPath(), "jumuah[2]");
        }
    }
}

TEST(ClockTimeTest, PlacedOnADayInTheZone)
{
    // Riyadh is three hours ahead of UTC, so 05:53 becomes 02:53. New York in November is five
    // hours behind, which gives 10:53. The London cases below cover the two days on which the
    // clocks change.
    EXPECT_EQ(at(5, 53).date({2026, 11, 19}, zone("Asia/Riyadh")), utc(2026, 11, 19, 2, 53));
    EXPECT_EQ(at(5, 53).date({2026, 11, 19}, zone("America/New_York")), utc(2026, 11, 19, 10, 53));
    // 01:30 does not exist in London on 2025-03-30: read with the winter offset.
    EXPECT_EQ(at(1, 30).date({2025, 3, 30}, zone("Europe/London")), utc(2025, 3, 30, 1, 30));
    // 01:30 happens twice on 2025-10-26: the earlier one.
    EXPECT_EQ(at(1, 30).date({2025, 10, 26}, zone("Europe/London")), utc(2025, 10, 26, 0, 30));
}

TEST(MosqueDayTest, IqamahTableFillsOnlyThePrayers)
{
    // The list names sunrise on purpose. Sunrise has no iqamah, so 07:30 has to vanish without an
    // error, and it must not slip in as the missing sunrise time either.
    const MosqueDay row(at(5, 53), std::nullopt, at(11, 58), at(14, 10), at(16, 30), at(18, 0),
        {{PrayerName::fajr, at(6, 15)}, {PrayerName::sunrise, at(7, 30)}, {PrayerName::isha, at(18, 30)}});
    EXPECT_EQ(row.begins(PrayerName::fajr), at(5, 53));
    EXPECT_EQ(row.begins(PrayerName::sunrise), std::nullopt);
    EXPECT_EQ(row.begins(PrayerName::isha), at(18, 0));
    EXPECT_EQ(row.iqamah(PrayerName::fajr), at(6, 15));
    EXPECT_EQ(row.iqamah(PrayerName::sunrise), std::nullopt);
    // A prayer that the list does not name has no iqamah; its begin time of 11:58 is not used
    // instead.
    EXPECT_EQ(row.iqamah(PrayerName::dhuhr), std::nullopt);
    EXPECT_EQ(row.iqamah(PrayerName::isha), at(18, 30));
    EXPECT_EQ(row.fajrIqamah, at(6, 15));
    EXPECT_EQ(row.ishaIqamah, at(18, 30));
}

TEST(MosqueDayTest, JsonLeavesOutAbsentTimes)
{
    MosqueDay row = sampleRow(std::nullopt);
    row.fajrIqamah = at(6, 15);
    // The text is compared whole, so key order counts as well. Absent times leave no key at all
    // instead of a null.
    EXPECT_EQ(row.toJson().dump(), R"({"fajr":353,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080,"fajrIqamah":375})");
    EXPECT_EQ(MosqueDay::fromJson(row.toJson()), row);

    MosqueDay full = sampleRow();
    full.fajrIqamah = at(6, 0);
    full.dhuhrIqamah = at(12, 30);
    full.asrIqamah = at(14, 30);
    full.maghribIqamah = at(16, 35);
    full.ishaIqamah = at(19, 0);
    EXPECT_EQ(full.toJson().dump(),
        R"({"fajr":353,"sunrise":440,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080,"fajrIqamah":360,)"
        R"("dhuhrIqamah":750,"asrIqamah":870,"maghribIqamah":995,"ishaIqamah":1140})");
    EXPECT_EQ(MosqueDay::fromJson(full.toJson()), full);
    // Different values may share a hash in principle, so this only shows that these two rows do
    // not. Equal rows having equal hashes, as the next line expects, is a firm rule.
    EXPECT_NE(std::hash<MosqueDay>{}(full), std::hash<MosqueDay>{}(row));
    EXPECT_EQ(std::hash<MosqueDay>{}(MosqueDay::fromJson(full.toJson())), std::hash<MosqueDay>{}(full));
}

TEST(MosqueDayTest, ReadingIsStrict)
{
    // An open fragment without braces or isha, so that each case can add its own ending.
    const std::string begins = R"("fajr":353,"dhuhr":718,"asr":850,"maghrib":990)";
    // A null optional time reads as absent.
    const MosqueDay read = MosqueDay::fromJson(Json::parse("{" + begins + R"(,"isha":1080,"sunrise":null})"));
    EXPECT_EQ(read, sampleRow(std::nullopt));

    struct Case {
        std::string json;
        const char* path;
        const char* description;
    };
    // A missing key is reported at the object that lacks it, here the root, while a present but
    // bad value is reported at its own key. Optional times may be absent or null, but one that is
    // present and unreadable fails the whole row.
    const Case cases[] = {
        {"{" + begins + "}", "<root>", "No value associated with key \"isha\"."},
        {"{" + begins + R"(,"isha":null})", "isha", "Expected integer value but found null instead."},
        {"{" + begins + R"(,"isha":1440})", "isha", "Minutes out of range"},
        {"{" + begins + R"(,"isha":1080,"dhuhrIqamah":-5})", "dhuhrIqamah", "Minutes out of range"},
        {"{" + begins + R"(,"isha":1080,"sunrise":"07:20"})", "sunrise",
            "Expected to decode integer but found string instead."},
        {"[353]", "<root>", "Expected to decode object but found array instead."},
    };
    for (const auto& [text, path, description] : cases) {
        SCOPED_TRACE(text);
        try {
            MosqueDay::fromJson(Json::parse(text));
            ADD_FAILURE() << "read a row";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.codingPath(), path);
            EXPECT_EQ(error.description(), description);
        }
    }
}

TEST(MosqueDayTest, ScheduleNeedsRisingTimesAndASunrise)
{
    const LocalDay day(2026, 11, 19);
    const TimeZone riyadh = zone("Asia/Riyadh");
    // Subtracts Riyadh's fixed three hours by hand, so the expected instants do not depend on the
    // time zone code under test. The hour must be at least 3 to stay on the same UTC day.
    const auto riyadhTime = [](int hour, int minute) { return utc(2026, 11, 19, hour - 3, minute); };

    // The fallback of 06:00 lies between Fajr at 05:53 and Dhuhr at 11:58 and would be accepted by
    // itself, so getting 07:20 shows that the row's own sunrise comes first.
    const auto schedule = sampleRow().schedule(day, riyadh, riyadhTime(6, 0));
    ASSERT_TRUE(schedule);
    EXPECT_EQ(*schedule,
        (DaySchedule{day, riyadhTime(5, 53), riyadhTime(7, 20), riyadhTime(11, 58), riyadhTime(14, 10),
            riyadhTime(16, 30), riyadhTime(18, 0)}))
        << "the row's own sunrise wins over the fallback";

    // Equal times do not count as rising, so each time must be strictly later than the one before.
    MosqueDay dhuhrIsAsr = sampleRow();
    dhuhrIsAsr.asr = dhuhrIsAsr.dhuhr;
    MosqueDay ishaBeforeMaghrib = sampleRow();
    ishaBeforeMaghrib.isha = at(16, 0);

    struct Case {
        const char* name;
        MosqueDay row;
        std::optional<Date> fallback;
        std::optional<Date> sunrise; // nothing: no schedule
    };
    // The fallback is held to the same strict order as a sunrise from the row: 06:41 fits between
    // 05:53 and 11:58, while 05:53 itself does not. Comparisons with NaN are false, so the order
    // must be tested as "is earlier than"; a test for "is not earlier" written the other way round
    // would let NaN through.
    const Case cases[] = {
        {"Dhuhr equal to Asr", dhuhrIsAsr, std::nullopt, std::nullopt},
        {"Isha before Maghrib", ishaBeforeMaghrib, std::nullopt, std::nullopt},
        {"no sunrise anywhere", sampleRow(std::nullopt), std::nullopt, std::nullopt},
        {"fallback between Fajr and Dhuhr", sampleRow(std::nullopt), riyadhTime(6, 41), riyadhTime(6, 41)},
        {"fallback before Fajr", sampleRow(std::nullopt), riyadhTime(5, 0), std::nullopt},
        {"fallback equal to Fajr", sampleRow(std::nullopt), riyadhTime(5, 53), std::nullopt},
        {"fallback after Dhuhr", sampleRow(std::nullopt), riyadhTime(12, 0), std::nullopt},
        {"fallback not a number", sampleRow(std::nullopt), Date(std::numeric_limits<double>::quiet_NaN()),
            std::nullopt},
    };
    for (const auto& [name, row, fallback, sunrise] : cases) {
        SCOPED_TRACE(name);
        const auto result = row.schedule(day, riyadh, fallback);
        // Stops the whole test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(result.has_value(), sunrise.has_value());
        if (result) {
            EXPECT_EQ(result->sunrise, *sunrise);
            EXPECT_EQ(result->fajr, riyadhTime(5, 53));
            EXPECT_EQ(result->day, day);
        }
    }
}

TEST(MosqueTimetableTest, FridayTimesSortedByTheInitializerOnly)
{
    // Sorting keeps duplicates, so 13:30 stays in the list twice.
    MosqueTimetable timetable("Central", {}, {at(13, 30), at(12, 30), at(13, 30)});
    EXPECT_EQ(timetable.jumuah, (std::vector{at(12, 30), at(13, 30), at(13, 30)}));
    // Assigning the field directly bypasses the sorting, so code that does this must supply the
    // order itself.
    timetable.jumuah = {at(13, 30), at(12, 30)};
    EXPECT_EQ(timetable.jumuah, (std::vector{at(13, 30), at(12, 30)}));
}

TEST(MosqueTimetableTest, CoveredPeriod)
{
    MosqueTimetable timetable("Central", {}, {});
    EXPECT_EQ(timetable.firstDay(), std::nullopt);
    EXPECT_EQ(timetable.lastDay(), std::nullopt);
    EXPECT_FALSE(timetable.covers({2026, 11, 19}));

    // Inserted out of order and across two year ends, so the first and last day must come from
    // comparing full dates, not from insertion order or month and day alone.
    for (LocalDay day : {LocalDay(2026, 12, 1), LocalDay(2025, 12, 31), LocalDay(2026, 1, 15)}) {
        timetable.days.insert_or_assign(day, sampleRow());
    }
    EXPECT_EQ(timetable.firstDay(), LocalDay(2025, 12, 31));
    EXPECT_EQ(timetable.lastDay(), LocalDay(2026, 12, 1));
    EXPECT_TRUE(timetable.covers({2026, 1, 15}));
    // Being covered means having a row. 16 January lies between the first and last day but falls
    // in a gap.
    EXPECT_FALSE(timetable.covers({2026, 1, 16}));
}

TEST(MosqueTimetableTest, KeepingAtMostKeepsTheRunOfRowsFromTheGivenDay)
{
    // Rows on the 1st to the 10th of March 2026.
    MosqueTimetable timetable("Central", {}, {at(12, 30)});
    for (int day = 1; day <= 10; ++day) {
        timetable.days.emplace(LocalDay(2026, 3, day), sampleRow());
    }
    struct Case {
        std::size_t count;
        LocalDay from;
        std::optional<LocalDay> first;
        std::optional<LocalDay> last;
    };
    // The window starts at the given day and slides back when too few rows follow. From 9 March
    // only two rows remain, so a count of 4 starts at the 7th. When the table already fits the
    // count, nothing is cut, not even the rows before the given day.
    for (const Case& c : {
             Case{4, {2026, 3, 3}, LocalDay(2026, 3, 3), LocalDay(2026, 3, 6)},
             Case{4, {2026, 2, 1}, LocalDay(2026, 3, 1), LocalDay(2026, 3, 4)}, // before the table
             Case{4, {2026, 3, 9}, LocalDay(2026, 3, 7), LocalDay(2026, 3, 10)}, // too few rows follow
             Case{4, {2027, 1, 1}, LocalDay(2026, 3, 7), LocalDay(2026, 3, 10)}, // after the table
             Case{10, {2026, 3, 5}, LocalDay(2026, 3, 1), LocalDay(2026, 3, 10)}, // within the bound
             Case{0, {2026, 3, 5}, std::nullopt, std::nullopt},
         }) {
        const MosqueTimetable kept = keepingAtMost(timetable, c.count, c.from);
        // No more than the ten existing rows can remain, and a count of 0 leaves an empty table
        // whose name and Friday times survive.
        EXPECT_EQ(kept.days.size(), c.first ? std::min<std::size_t>(c.count, 10) : 0) << c.count << " " << c.from.description();
        EXPECT_EQ(kept.firstDay(), c.first) << c.from.description();
        EXPECT_EQ(kept.lastDay(), c.last) << c.from.description();
        EXPECT_EQ(kept.name, "Central");
        EXPECT_EQ(kept.jumuah, timetable.jumuah);
    }
}

TEST(MosqueTimetableTest, JsonWritesEveryKeyWithDaysAscending)
{
    // Both the Friday times and the rows below are given latest first, while the expected JSON has
    // them ascending: 12:45 is 765 and 13:30 is 810.
    MosqueTimetable timetable("Masjid an-Nur", {}, {at(13, 30), at(12, 45)});
    timetable.days.insert_or_assign(LocalDay(2026, 11, 20), sampleRow(std::nullopt));
    timetable.days.insert_or_assign(LocalDay(2025, 12, 1), sampleRow());
    const std::string rowWithSunrise = R"({"fajr":353,"sunrise":440,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080})";
    const std::string rowWithout = R"({"fajr":353,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080})";
    EXPECT_EQ(timetable.toJson().dump(),
        R"({"name":"Masjid an-Nur","days":[{"day":{"year":2025,"month":12,"day":1},"times":)" + rowWithSunrise
            + R"(},{"day":{"year":2026,"month":11,"day":20},"times":)" + rowWithout + R"(}],"jumuah":[765,810]})");
    const MosqueTimetable read = MosqueTimetable::fromJson(json::parse(timetable.toJson().dump()));
    EXPECT_EQ(read, timetable);
    EXPECT_EQ(std::hash<MosqueTimetable>{}(read), std::hash<MosqueTimetable>{}(timetable));

    // Empty lists are still written as [], unlike the absent times within a row.
    EXPECT_EQ(MosqueTimetable("", {}, {}).toJson().dump(), R"({"name":"","days":[],"jumuah":[]})");
}

TEST(MosqueTimetableTest, LenientReadingKeepsWhatItCan)
{
    const std::string day1 = R"({"day":{"year":2026,"month":11,"day":19},"times":{"fajr":353,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080}})";
    const std::string day2 = R"({"day":{"year":2026,"month":11,"day":20},"times":{"fajr":354,"dhuhr":718,"asr":849,"maghrib":989,"isha":1079}})";
    const std::string noIsha = R"({"day":{"year":2026,"month":11,"day":21},"times":{"fajr":355,"dhuhr":718,"asr":849,"maghrib":989}})";
    const std::string lateTime = R"({"day":{"year":2026,"month":11,"day":21},"times":{"fajr":355,"dhuhr":718,"asr":849,"maghrib":989,"isha":1440}})";
    const std::string badDay = R"({"day":{"year":2026,"month":"11","day":21},"times":{"fajr":355,"dhuhr":718,"asr":849,"maghrib":989,"isha":1079}})";
    const std::string noTimes = R"({"day":{"year":2026,"month":11,"day":21}})";
    const std::string day1Again = R"({"day":{"year":2026,"month":11,"day":19},"times":{"fajr":300,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080}})";

    struct Case {
        std::string json;
        std::string name;
        std::size_t dayCount;
        std::vector<int> jumuah;
    };
    // Leniency works per key, not per entry. One unreadable row empties all the days, even with
    // good rows on both sides, and one bad Friday time empties that list, but neither affects the
    // other keys. A name that is missing, null or not a string becomes "Mosque", while an empty
    // string is kept.
    const Case cases[] = {
        {"{}", "Mosque", 0, {}},
        {R"({"name":null,"days":null,"jumuah":null})", "Mosque", 0, {}},
        {R"({"name":5,"days":[)" + day1 + "]}", "Mosque", 1, {}},
        {R"({"name":"","jumuah":[750]})", "", 0, {750}},
        {R"({"name":"Central","days":[)" + day1 + "," + noIsha + "," + day2 + R"(],"jumuah":[810,750]})", "Central", 0,
            {750, 810}},
        {R"({"name":"Central","days":[)" + day1 + "," + lateTime + R"(],"jumuah":[750]})", "Central", 0, {750}},
        {R"({"name":"Central","days":[)" + badDay + "," + day1 + R"(],"jumuah":[750]})", "Central", 0, {750}},
        {R"({"name":"Central","days":[)" + noTimes + R"(],"jumuah":[750]})", "Central", 0, {750}},
        {R"({"name":"Central","days":[null],"jumuah":[750]})", "Central", 0, {750}},
        {R"({"name":"Central","days":{"2026-11-19":1},"jumuah":[750]})", "Central", 0, {750}},
        {R"({"name":"Central","days":[)" + day1 + "," + day2 + R"(],"jumuah":[810,750,750]})", "Central", 2,
            {750, 750, 810}},
        {R"({"name":"Central","days":[)" + day1 + "," + day2 + R"(],"jumuah":[810,1440]})", "Central", 2, {}},
        {R"({"name":"Central","days":[)" + day1 + R"(],"jumuah":[810,"13:30"]})", "Central", 1, {}},
        {R"({"name":"Central","days":[)" + day1 + R"(],"jumuah":810})", "Central", 1, {}},
    };
    for (const auto& [text, name, dayCount, jumuah] : cases) {
        SCOPED_TRACE(text);
        const MosqueTimetable timetable = MosqueTimetable::fromJson(Json::parse(text));
        EXPECT_EQ(timetable.name, name);
        EXPECT_EQ(timetable.days.size(), dayCount);
        std::vector<int> minutes;
        for (ClockTime time : timetable.jumuah) {
            minutes.push_back(time.minutes());
        }
        EXPECT_EQ(minutes, jumuah);
    }

    // Two entries for one day: the later one is kept.
    const MosqueTimetable twice = MosqueTimetable::fromJson(Json::parse(R"({"days":[)" + day1 + "," + day1Again + "]}"));
    ASSERT_EQ(twice.days.size(), 1u);
    // 300 minutes is 05:00, from the second entry; the first one had 353.
    EXPECT_EQ(twice.days.at({2026, 11, 19}).fajr, at(5, 0));
}

TEST(MosqueTimetableTest, UnreadableStoredValuesNeverCrash)
{
    // The leniency ends at the outermost value: anything other than an object throws, with the
    // caller's path in the error.
    for (const char* text : {"[]", "null", "\"Central\"", "42", "true"}) {
        SCOPED_TRACE(text);
        try {
            MosqueTimetable::fromJson(Json::parse(text), CodingPath{} / "mosqueTimetable");
            ADD_FAILURE() << "read a timetable from a value that is not an object";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.codingPath(), "mosqueTimetable");
        }
    }
    // All of these are objects, so reading them must not throw; an exception would escape and fail
    // the test. They combine deep nesting, a year too large for any integer type, dates at the
    // limits of 32-bit integers and values of the wrong type.
    const char* oddButObjects[] = {
        R"({"days":[[[[[[[[[[]]]]]]]]]]})",
        R"({"days":[{"day":{"year":1e300,"month":1,"day":1},"times":{}}]})",
        (R"({"days":[{"day":{"year":-2147483648,"month":2147483647,"day":2147483647},)"
         R"("times":{"fajr":0,"dhuhr":1,"asr":2,"maghrib":3,"isha":1439}}],"jumuah":[-0,0.0]})"),
        R"({"name":{"name":"x"},"days":"all","jumuah":[[750]]})",
    };
    for (const char* text : oddButObjects) {
        SCOPED_TRACE(text);
        const MosqueTimetable timetable = MosqueTimetable::fromJson(Json::parse(text));
        for (const auto& [day, row] : timetable.days) {
            // Even a day far outside any real calendar is placed without trouble.
            (void)row.schedule(day, zone("Europe/London"), std::nullopt);
        }
    }
}
