/*
 * Checks what AppModel hands to the views for display: the menu summary, times and place name, day
 * wording, the mosque row, the flag for a prayer about to end, and the tasbih shown while
 * collapsed. A ModelHarness fixes the clock at a UTC instant and holds the storage, and records a
 * test needs are stored before harness.make(), because the model loads them as it is created.
 * Prayer values exist only after recompute or accepted settings, so the tests call one of these
 * before reading them.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <unicode/locid.h>

#include "Format/PrayerTimeFormatter.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::at;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// The polar station (UTC) with two timetable rows told apart by their Fajr: on these days the
// times are the rows' own.
AppSettings polarTimetable()
{
    MosqueDay secondDay = fixtures::standardRow();
    secondDay.fajr = at(4, 0);
    AppSettings settings = settingsAt(fixtures::polarStation());
    settings.mosqueTimetable = fixtures::timetable(
        {{LocalDay(2026, 6, 1), fixtures::standardRow()}, {LocalDay(2026, 6, 2), secondDay}});
    settings.useMosqueTimetable = true;
    return settings;
}

class AppModelDisplayTest : public testing::Test {
protected:
    // The expected times are formatted with an en_US ICU locale, so the default Qt locale, which
    // holds for the whole process, is pinned to match instead of following the machine.
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
};


TEST_F(AppModelDisplayTest, TheMenuSummaryNamesTheNextPrayerAndTheTimeLeftOrGivesAHint)
{
    ModelHarness harness(utc(2026, 5, 4, 12, 0));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    EXPECT_EQ(model.menuSummary(), "Set your location in Settings");

    {
        // No day is ever calculated there; its coordinates cannot even be saved, so the settings
        // are refused and the place stays unset.
        LogCapture log;
        EXPECT_FALSE(model.setSettings(settingsAt(fixtures::nowhere())));
    }
    EXPECT_EQ(model.menuSummary(), "Set your location in Settings");

    AppSettings settings = settingsAt(london());
    model.setSettings(settings);
    ASSERT_TRUE(model.status().has_value());
    const PrayerEvent next = model.status()->next;
    // The time left is read from the clock when the menu opens, not from the last recompute.
    harness.clock.current = harness.clock.current + 30;
    // The expected countdown is the plain number of seconds, taken after the clock moved on by 30.
    // A summary built at the last recompute would show a number 30 higher and fail.
    const QString left = QString::number(next.date - harness.clock.current) + QLatin1Char('s');
    EXPECT_EQ(model.menuSummary(), "Next: " + QString::fromLatin1(rawValue(next.prayer).data()) + " in " + left);

    settings.discreetNames = true;
    model.setSettings(settings);
    // The clock has not moved since the last reading, so the same time left still applies and only
    // the name may differ.
    EXPECT_EQ(model.menuSummary(), "Next: discreet " + QString::fromLatin1(rawValue(next.prayer).data()) + " in " + left);
}

TEST_F(AppModelDisplayTest, TimesAreWrittenInTheLocationsZoneOrTheSystemsWithoutOne)
{
    const Date date = utc(2026, 5, 4, 12, 0);
    // The system zone differs from London's on purpose: 12:00 UTC is 17:00 in Karachi and 13:00 in
    // London in May, so the text shows which zone was used.
    ModelHarness harness(date, *TimeZone::named("Asia/Karachi"));
    AppModel& model = harness.make();
    const icu::Locale english("en_US");
    EXPECT_EQ(model.timeText(date).toStdString(),
        PrayerTimeFormatter::string(date, *TimeZone::named("Asia/Karachi"), english));
    EXPECT_EQ(model.locationName(), "No location");

    model.setSettings(settingsAt(london()));
    EXPECT_EQ(model.timeText(date).toStdString(),
        PrayerTimeFormatter::string(date, *TimeZone::named("Europe/London"), english));
    EXPECT_EQ(model.locationName(), "London");
}

TEST_F(AppModelDisplayTest, TheDayOfATimeIsTheLocationsDay)
{
    // 22:00 in Auckland, while the system's zone (UTC) reads 10:00.
    const Date now = utc(2026, 5, 4, 10, 0);
    ModelHarness harness(now);
    harness.storeSettings(settingsAt(Location("Auckland", -36.85, 174.76, "Pacific/Auckland", "NZ")));
    AppModel& model = harness.make();
    model.recompute(now);
    struct Case {
        Date date;
        const char* prefix;
    };
    // Auckland is 12 hours ahead in May, so these read 23:59 on 4 May, 00:05 on 5 May, 00:05 on 6
    // May and 22:00 on 3 May. Days other than today and tomorrow, past ones included, get the
    // plain "At".
    const Case cases[] = {
        {utc(2026, 5, 4, 11, 59), "Today at "},
        {utc(2026, 5, 4, 12, 5), "Tomorrow at "},
        {utc(2026, 5, 5, 12, 5), "At "},
        {utc(2026, 5, 3, 10, 0), "At "},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(model.dayAndTimeText(testCase.date), testCase.prefix + model.timeText(testCase.date))
            << testCase.date.timeIntervalSinceReferenceDate();
    }
}

TEST_F(AppModelDisplayTest, TheMosqueRowAfterMidnightIsTheShownPrayerDays)
{
    ModelHarness harness(utc(2026, 6, 2, 0, 30));
    harness.storeSettings(polarTimetable());
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    ASSERT_FALSE(model.prayerDay().empty());
    EXPECT_EQ(model.prayerDay().front().day, LocalDay(2026, 6, 1)) << "Isha of the day before is running";
    EXPECT_EQ(model.mosqueToday(), fixtures::standardRow());

    // At 4:30 the second row's Fajr at 4:00 has passed, so the prayer day has turned to 2 June and
    // the row must turn with it.
    model.recompute(utc(2026, 6, 2, 4, 30));
    ASSERT_TRUE(model.mosqueToday().has_value());
    EXPECT_EQ(model.mosqueToday()->fajr, at(4, 0));

    AppSettings off = model.settings();
    // The timetable itself stays in the settings; the switch alone is enough to hide the row.
    off.useMosqueTimetable = false;
    model.setSettings(off);
    EXPECT_EQ(model.mosqueToday(), std::nullopt);
}

TEST_F(AppModelDisplayTest, APrayerEndingWithinTenMinutesUnmarkedIsFlagged)
{
    // Asr runs 15:00 to Maghrib at 19:00 on these rows.
    struct Case {
        const char* name;
        Date at;
        std::optional<PrayerAnswer> mark;
        bool excusedDays;
        bool flagged;
    };
    // The limit is inclusive: 18:50:00 leaves exactly 600 s and is flagged, one second earlier is
    // not. Either mark clears the flag, even the one for a prayer not prayed.
    const Case cases[] = {
        {"600 s left", utc(2026, 6, 1, 18, 50), std::nullopt, false, true},
        {"601 s left", utc(2026, 6, 1, 18, 49, 59), std::nullopt, false, false},
        {"1 s left", utc(2026, 6, 1, 18, 59, 59), std::nullopt, false, true},
        {"marked late", utc(2026, 6, 1, 18, 55), PrayerAnswer::late, false, false},
        {"marked not prayed", utc(2026, 6, 1, 18, 55), PrayerAnswer::notPrayed, false, false},
        {"excused days", utc(2026, 6, 1, 18, 55), std::nullopt, true, false},
    };
    for (const auto& testCase : cases) {
        ModelHarness harness(testCase.at);
        AppSettings settings = polarTimetable();
        settings.excusedDays = testCase.excusedDays;
        harness.storeSettings(settings);
        if (testCase.mark) {
            // The mark has to be in the store before the model is made, since creation is when the
            // log is loaded.
            PrayerLog log;
            log.set(*testCase.mark, PrayerName::asr, LocalDay(2026, 6, 1));
            harness.store.savePrayerLog(log);
        }
        AppModel& model = harness.make();
        model.recompute(testCase.at);
        const auto flagged = model.endingUnmarkedPrayer();
        EXPECT_EQ(flagged.has_value(), testCase.flagged) << testCase.name;
        if (flagged) {
            EXPECT_EQ(flagged->prayer, PrayerName::asr) << testCase.name;
        }
    }
}

TEST_F(AppModelDisplayTest, TheEarsShowARunningTasbihOnlyWhileCollapsed)
{
    ModelHarness harness(utc(2026, 5, 4, 12, 0));
    TasbihSession running = TasbihSession::afterSalah();
    running.increment();
    harness.store.saveTasbih(running);
    AppModel& model = harness.make();
    EXPECT_EQ(model.collapsedTasbih(), running);
    EXPECT_EQ(model.collapsedHUD(), std::nullopt);

    model.setPresentedState(NotchState::peek());
    EXPECT_EQ(model.collapsedTasbih(), std::nullopt);
    // Back to collapsed, so that the empty results below come from the session and not from the
    // presented state.
    model.setPresentedState(NotchState::collapsed());

    model.setTasbih(TasbihSession::afterSalah());
    EXPECT_EQ(model.collapsedTasbih(), std::nullopt) << "no bead counted";
    TasbihSession finished = TasbihSession::istighfar();
    // A hundred beads complete this session, and a complete one is no longer running.
    for (int bead = 0; bead < 100; ++bead) {
        finished.increment();
    }
    model.setTasbih(finished);
    EXPECT_EQ(model.collapsedTasbih(), std::nullopt) << "finished";
}

} // namespace
