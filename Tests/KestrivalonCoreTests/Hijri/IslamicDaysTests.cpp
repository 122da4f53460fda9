/*
 * Lists the coming Islamic days from a given date and checks their order, dates and texts. The
 * local upcoming() supplies the Riyadh zone and a calendar with the wanted offset, and kinds() and
 * find() reduce the returned list to what a test needs. Expected lists give the Gregorian and the
 * Hijri date together, so an error in either one shows. Limit and horizon have defaults wide
 * enough to reach every kind that a single search can find.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"
#include "Hijri/IslamicDays.h"

using namespace kestrivalon;
using Kind = IslamicDay::Kind;

namespace kestrivalon {

inline void PrintTo(const IslamicDay& day, std::ostream* out)
{
    *out << day.id() << " (" << day.hijri.description() << ")";
}

} // namespace kestrivalon

namespace {

const TimeZone& riyadh()
{
    static const TimeZone zone = *TimeZone::named("Asia/Riyadh");
    return zone;
}

// The Maghrib switch is on, yet the expected days are the plain calendar days: 26 June 2025 is 1
// Muharram, not the 25th. A search over whole days must not turn the date at Maghrib.
std::vector<IslamicDay> upcoming(LocalDay from, std::int64_t offset = 0, int limit = 20, int horizon = 400)
{
    return IslamicDays::upcoming(from, riyadh(), HijriCalendar(offset, true), limit, horizon);
}

std::vector<Kind> kinds(const std::vector<IslamicDay>& days)
{
    std::vector<Kind> result;
    for (const auto& day : days) {
        result.push_back(day.kind);
    }
    return result;
}

// The pointer refers into the caller's vector and is valid until that vector is reassigned or
// destroyed. It is null when the kind is absent, so tests assert on it before using it.
const IslamicDay* find(const std::vector<IslamicDay>& days, Kind kind)
{
    for (const auto& day : days) {
        if (day.kind == kind) {
            return &day;
        }
    }
    return nullptr;
}

} // namespace

TEST(IslamicDaysTest, AcrossTheHijriNewYear)
{
    // Friday 20 June 2025 is 24 Dhu al-Hijjah 1446; 1 Muharram 1447 is 26 June.
    const std::vector<IslamicDay> expected{
        {Kind::jumuah, {2025, 6, 20}, {1446, 12, 24}},
        {Kind::mondayFast, {2025, 6, 23}, {1446, 12, 27}},
        {Kind::newYear, {2025, 6, 26}, {1447, 1, 1}},
        {Kind::ashura, {2025, 7, 5}, {1447, 1, 10}},
        {Kind::whiteDays, {2025, 7, 8}, {1447, 1, 13}},
        {Kind::ramadan, {2026, 2, 18}, {1447, 9, 1}},
        {Kind::eidAlFitr, {2026, 3, 20}, {1447, 10, 1}},
    };
    EXPECT_EQ(upcoming({2025, 6, 20}, 0, 7), expected);

    // All nine findable kinds, in order of day; Arafah is the eve of Eid al-Adha.
    const auto all = upcoming({2025, 6, 20});
    // The tenth kind, the Thursday fast, is absent because one weekday fast is listed, the nearer:
    // from Friday 20 June that is Monday the 23rd, ahead of Thursday the 26th.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(kinds(all), (std::vector{Kind::jumuah, Kind::mondayFast, Kind::newYear, Kind::ashura, Kind::whiteDays,
                              Kind::ramadan, Kind::eidAlFitr, Kind::arafah, Kind::eidAlAdha}));
    EXPECT_EQ(all[7].hijri, HijriDate(1447, 12, 9));
    EXPECT_EQ(all[8].hijri, HijriDate(1447, 12, 10));
    EXPECT_EQ(all[7].day.adding(1), all[8].day);
    EXPECT_EQ(all[2].title(), "Islamic New Year 1447");
    EXPECT_EQ(all[5].title(), "Ramadan 1447");
}

TEST(IslamicDaysTest, HijriOffsetMovesTheMoonDaysButNotTheWeekdays)
{
    // With an offset of one, 1 Muharram moves from 26 to 25 June. Jumu'ah stays on Friday 20 June,
    // but its Hijri date becomes the 25th instead of the 24th.
    const std::vector<IslamicDay> expected{
        {Kind::jumuah, {2025, 6, 20}, {1446, 12, 25}},
        {Kind::mondayFast, {2025, 6, 23}, {1446, 12, 28}},
        {Kind::newYear, {2025, 6, 25}, {1447, 1, 1}},
        {Kind::ashura, {2025, 7, 4}, {1447, 1, 10}},
        {Kind::whiteDays, {2025, 7, 7}, {1447, 1, 13}},
        {Kind::ramadan, {2026, 2, 17}, {1447, 9, 1}},
        {Kind::eidAlFitr, {2026, 3, 19}, {1447, 10, 1}},
    };
    EXPECT_EQ(upcoming({2025, 6, 20}, 1, 7), expected);
    // An offset of -2 works the other way: 26 June plus two days is 28 June.
    const auto lateSighting = upcoming({2025, 6, 20}, -2, 7);
    ASSERT_NE(find(lateSighting, Kind::newYear), nullptr);
    EXPECT_EQ(find(lateSighting, Kind::newYear)->day, LocalDay(2025, 6, 28));
}

TEST(IslamicDaysTest, OneWeekdayFastAndNoneInsideRamadan)
{
    // From a Tuesday: the Thursday, and no Monday.
    auto days = upcoming({2025, 7, 1});
    ASSERT_NE(find(days, Kind::thursdayFast), nullptr);
    EXPECT_EQ(find(days, Kind::thursdayFast)->day, LocalDay(2025, 7, 3));
    EXPECT_EQ(find(days, Kind::mondayFast), nullptr);

    // From a Sunday: the Monday, and no Thursday.
    days = upcoming({2025, 7, 6});
    ASSERT_NE(find(days, Kind::mondayFast), nullptr);
    EXPECT_EQ(find(days, Kind::mondayFast)->day, LocalDay(2025, 7, 7));
    EXPECT_EQ(find(days, Kind::thursdayFast), nullptr);

    // From Monday 10 Ramadan 1446: the fast is the first Monday of Shawwal, after Eid.
    days = upcoming({2025, 3, 10}, 0, 4);
    // Ramadan holds back the weekday fast but not the White Days or Jumu'ah. Eid falls on Sunday
    // 30 March, so the first Monday after it is the 31st.
    const std::vector<IslamicDay> expected{
        {Kind::whiteDays, {2025, 3, 13}, {1446, 9, 13}},
        {Kind::jumuah, {2025, 3, 14}, {1446, 9, 14}},
        {Kind::eidAlFitr, {2025, 3, 30}, {1446, 10, 1}},
        {Kind::mondayFast, {2025, 3, 31}, {1446, 10, 2}},
    };
    EXPECT_EQ(days, expected);
}

TEST(IslamicDaysTest, KindsOnTheSameDayKeepTheirOrder)
{
    // Friday 28 July 2023 was 10 Muharram 1445; Friday 19 July 2024 was 13 Muharram 1446.
    auto days = upcoming({2023, 7, 28}, 0, 2);
    // Both entries share one date, so the order comes from the kind: Jumu'ah stands ahead of the
    // moon day.
    EXPECT_EQ(kinds(days), (std::vector{Kind::jumuah, Kind::ashura}));
    EXPECT_EQ(days[1].day, LocalDay(2023, 7, 28));
    days = upcoming({2024, 7, 19}, 0, 2);
    EXPECT_EQ(kinds(days), (std::vector{Kind::jumuah, Kind::whiteDays}));
    EXPECT_EQ(days[1].day, LocalDay(2024, 7, 19));
}

TEST(IslamicDaysTest, LimitsAndHorizon)
{
    EXPECT_TRUE(upcoming({2025, 6, 20}, 0, 0).empty());
    EXPECT_TRUE(upcoming({2025, 6, 20}, 0, -1).empty());
    EXPECT_TRUE(upcoming({2025, 6, 20}, 0, 5, 0).empty());
    EXPECT_TRUE(upcoming({2025, 6, 20}, 0, 5, -3).empty());
    EXPECT_EQ(kinds(upcoming({2025, 6, 20}, 0, 2)), (std::vector{Kind::jumuah, Kind::mondayFast}));
    // The horizon counts the starting day: with 1 just Friday 20 June is searched, and the Monday
    // three days later is out of reach.
    EXPECT_EQ(kinds(upcoming({2025, 6, 20}, 0, 5, 1)), (std::vector{Kind::jumuah}));
}

TEST(IslamicDaysTest, IdsTitlesAndMoonRemarks)
{
    const auto days = upcoming({2026, 1, 2}, 0, 1);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].id(), "jumuah.2026-01-02");
    EXPECT_EQ(days[0].title(), "Jumu'ah");
    // The year in the title comes from the Hijri date stored in the entry, not from the Gregorian
    // one.
    EXPECT_EQ((IslamicDay{Kind::ramadan, {2027, 2, 8}, {1448, 9, 1}}).title(), "Ramadan 1448");
    EXPECT_EQ((IslamicDay{Kind::arafah, {2027, 5, 16}, {1448, 12, 9}}).id(), "arafah.2027-05-16");
    // Runs over every kind with one and the same date, so the answer must come from the kind
    // alone. A kind added later is expected to depend on the moon unless it is also named in the
    // weekly list here.
    for (const Kind kind : allCases<Kind>()) {
        const IslamicDay day{kind, {2026, 1, 2}, {1447, 7, 13}};
        const bool weekly = kind == Kind::jumuah || kind == Kind::mondayFast || kind == Kind::thursdayFast;
        EXPECT_EQ(day.dependsOnMoon(), !weekly) << rawValue(kind);
    }
}
