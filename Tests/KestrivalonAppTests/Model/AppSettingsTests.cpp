/*
 * Checks how AppSettings is written to JSON and read back. One group of tests fixes the exact
 * output: the text for the defaults, the key order for a fully changed value, and the raw values
 * of three enums. The other feeds hand-written JSON to fromJson and compares the whole result with
 * a default value to which a small function has applied the expected changes. Together they
 * describe a lenient reader: a missing or bad field falls back by itself, and only a top level
 * that is not an object throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Model/AppSettings.h"
#include "TestSupport/RecordPrinters.h"

using namespace kestrivalon;

namespace {

// Joins the raw values with single spaces in the order allCases gives them, so one string
// comparison covers spelling, order and completeness. The separator is left out while the text is
// still empty.
template <RawRepresentable Enum>
std::string joinedRawValues()
{
    std::string text;
    for (Enum value : allCases<Enum>()) {
        text += (text.empty() ? "" : " ") + std::string(rawValue(value));
    }
    return text;
}

// Returns the keys in the order the Json object holds them. The expected list in the test below is
// not alphabetical, so that comparison relies on Json keeping insertion order.
std::vector<std::string> keys(const Json& object)
{
    std::vector<std::string> result;
    for (const auto& [key, value] : object.items()) {
        result.push_back(key);
    }
    return result;
}

// This text is used both inside the input of the location cases and, through meccaLocation(), for
// their expected value, so the two cannot drift apart.
const char* const mecca =
    R"({"name":"Mecca","latitude":21.4225,"longitude":39.8262,"timeZoneIdentifier":"Asia/Riyadh"})";
const char* const timetable =
    R"({"name":"Central Mosque","days":[{"day":{"year":2026,"month":12,"day":16},)"
    R"("times":{"fajr":353,"dhuhr":718,"asr":850,"maghrib":990,"isha":1080}}],"jumuah":[780]})";

Location meccaLocation()
{
    return Location::fromJson(json::parse(mecca));
}

// Every field away from its default, each nested record too.
AppSettings everyFieldChanged()
{
    // A new field should be given a non-default value here as well. If it kept its default, a
    // reader or writer that dropped it would still pass the round trip.
    AppSettings settings;
    settings.location = Location("Leeds", 53.8, -1.55, "Europe/London", "gb");
    settings.prayer = PrayerSettings{CalculationMethodOption::moonsightingCommittee, AsrMethod::hanafi,
        HighLatitudeOption::twilightAngle, PrayerAdjustmentsMinutes{.isha = 3}};
    settings.reminders = ReminderSettings({.snoozeMinutes = 5, .soundVolume = 0.25, .soundName = "Pop"});
    settings.hijriDayOffset = -1;
    settings.hijriChangesAtMaghrib = false;
    settings.openOnHover = false;
    settings.hideInFullScreen = false;
    settings.preferredDisplay = DisplayPreference::active;
    settings.showLevelHUD = true;
    // The switch on the next line survives being read back only because this timetable is set too;
    // without a readable one it is read as false.
    settings.mosqueTimetable = MosqueTimetable::fromJson(json::parse(timetable));
    settings.useMosqueTimetable = true;
    settings.ramadan = RamadanSettings(RamadanSettings::Mode::on, 15, 45, false);
    settings.onboardingCompleted = true;
    settings.excusedDays = true;
    // The largest count the reader accepts without clamping, so it comes back unchanged.
    settings.prayersToMakeUp = 100'000;
    settings.hideFromScreenCapture = false;
    settings.discreetNames = true;
    settings.pauseScreen = false;
    settings.pauseScreenAlwaysDark = true;
    settings.tasbihShortcut = TasbihShortcut::off;
    settings.calendarWarnings = true;
    settings.calendarShowsTitles = true;
    settings.earStyle = EarStyle::compact;
    settings.notchAnimation = NotchAnimation::none;
    return settings;
}

} // namespace

TEST(AppSettingsTest, TheSettingEnumsListTheirCasesWithExactRawValues)
{
    EXPECT_EQ(joinedRawValues<DisplayPreference>(), "builtIn main active");
    EXPECT_EQ(joinedRawValues<EarStyle>(), "standard compact");
    EXPECT_EQ(joinedRawValues<NotchAnimation>(), "calm none");
    // Matching is case-sensitive: "BuiltIn" differs from "builtIn" in one letter and finds no
    // case.
    EXPECT_EQ(fromRawValue<DisplayPreference>("BuiltIn"), std::nullopt);
}

TEST(AppSettingsTest, TheDefaultsAreWrittenAsTwentyTwoKeysWithoutLocationOrTimetable)
{
    const Json encoded = AppSettings().toJson();
    // Comparing the dumped text pins key order, number format and nested records all at once. Any
    // new or renamed setting changes this string and, if it is a top-level key, perhaps the count
    // below.
    EXPECT_EQ(encoded.dump(),
        R"({"prayer":{"method":"muslimWorldLeague","asrMethod":"standard","highLatitude":"automatic",)"
        R"("adjustments":{"fajr":0,"sunrise":0,"dhuhr":0,"asr":0,"maghrib":0,"isha":0}},)"
        R"("reminders":{"preReminderMinutes":10,"alertAtPrayerTime":true,)"
        R"("enabledPrayers":["fajr","dhuhr","asr","maghrib","isha"],"snoozeMinutes":10,"playSound":true,)"
        R"("soundVolume":0.8,"softStart":true,"soundOnlyInHeadphones":false,"silentDuringCalls":true,)"
        R"("iqamahReminderMinutes":0,"adhkarReminders":true,"adhkarDelayMinutes":15,"endOfTimeMinutes":10,)"
        R"("soundName":"Glass","pauseMediaAtAdhan":false,"sunnahFastReminders":false,)"
        R"("friday":{"enabled":true,"morning":true,"beforeJumuah":true,"lastHour":true,"beforeJumuahMinutes":60},)"
        R"("prayerOptions":{}},)"
        R"("hijriDayOffset":0,"hijriChangesAtMaghrib":true,"openOnHover":true,"hideInFullScreen":true,)"
        R"("preferredDisplay":"builtIn","showLevelHUD":false,"useMosqueTimetable":false,)"
        R"("ramadan":{"mode":"automatic","imsakMinutes":10,"suhoorReminderMinutes":30,"lastTenNightsReminder":true},)"
        R"("onboardingCompleted":false,"excusedDays":false,"prayersToMakeUp":0,"hideFromScreenCapture":true,)"
        R"("discreetNames":false,"pauseScreen":true,"pauseScreenAlwaysDark":false,"tasbihShortcut":"controlOptionT",)"
        R"("calendarWarnings":false,"calendarShowsTitles":false,"earStyle":"standard","notchAnimation":"calm"})");
    // Two fewer than the 24 keys of a fully set value: an unset location or timetable is left out
    // altogether, not written as null.
    EXPECT_EQ(encoded.size(), 22u);
    EXPECT_EQ(AppSettings::fromJson(json::parse("{}")), AppSettings());
}

TEST(AppSettingsTest, AValueWithEveryFieldSetWritesAllKeysInOrderAndReadsBackEqual)
{
    const AppSettings settings = everyFieldChanged();
    const Json encoded = settings.toJson();
    EXPECT_EQ(keys(encoded),
        (std::vector<std::string>{"location", "prayer", "reminders", "hijriDayOffset", "hijriChangesAtMaghrib",
            "openOnHover", "hideInFullScreen", "preferredDisplay", "showLevelHUD", "mosqueTimetable",
            "useMosqueTimetable", "ramadan", "onboardingCompleted", "excusedDays", "prayersToMakeUp",
            "hideFromScreenCapture", "discreetNames", "pauseScreen", "pauseScreenAlwaysDark", "tasbihShortcut",
            "calendarWarnings", "calendarShowsTitles", "earStyle", "notchAnimation"}));
    // Passing through text, and not just the Json object, also tests that values such as 0.25 and
    // -1.55 survive printing and parsing.
    const AppSettings decoded = AppSettings::fromJson(json::parse(encoded.dump()));
    EXPECT_EQ(decoded, settings);
    // Guards the comparison itself, which would prove nothing if two different settings counted as
    // equal.
    EXPECT_NE(decoded, AppSettings());
}

TEST(AppSettingsTest, EachFieldIsReadOnItsOwnAndABadOneKeepsItsDefault)
{
    struct Case {
        std::string text;
        std::function<void(AppSettings&)> expected;
    };
    // The closing brace is missing on purpose: each case that uses this prefix adds either the
    // brace alone or one more key and the brace.
    const std::string location = std::string(R"({"location":)") + mecca;
    // For the integers, wrong type and out of range end differently. An integer outside the limits
    // is clamped, so -3 becomes 0, but "1", 12.5, 1.0 and true leave the default. So does
    // 18446744073709551615, the largest unsigned 64-bit value: it is not clamped to 100,000.
    const std::vector<Case> cases{
        // A place implies a finished setup only when the record does not say otherwise.
        {location + "}",
            [](AppSettings& s) {
                s.location = meccaLocation();
                s.onboardingCompleted = true;
            }},
        {location + R"(,"onboardingCompleted":false})", [](AppSettings& s) { s.location = meccaLocation(); }},
        {location + R"(,"onboardingCompleted":"yes"})",
            [](AppSettings& s) {
                // "yes" is not a Boolean, so it counts as absent and the place again implies a
                // finished setup, unlike the explicit false in the case before.
                s.location = meccaLocation();
                s.onboardingCompleted = true;
            }},
        {R"({"location":{"name":"Mecca","latitude":21.4}})", [](AppSettings&) {}},
        {R"({"location":null,"onboardingCompleted":true})", [](AppSettings& s) { s.onboardingCompleted = true; }},
        // A place off the globe is no place, so the program asks for one; an unknown zone is kept.
        {R"({"location":{"name":"X","latitude":400,"longitude":0,"timeZoneIdentifier":"UTC"}})", [](AppSettings&) {}},
        {R"({"location":{"name":"X","latitude":0,"longitude":500,"timeZoneIdentifier":"UTC"}})", [](AppSettings&) {}},
        {R"({"location":{"name":"X","latitude":-90.5,"longitude":-180,"timeZoneIdentifier":"UTC"},)"
         R"("onboardingCompleted":true})",
            [](AppSettings& s) { s.onboardingCompleted = true; }},
        {R"({"location":{"name":"X","latitude":90,"longitude":-180,"timeZoneIdentifier":"Nowhere/Else"}})",
            [](AppSettings& s) {
                // Latitude 90 and longitude -180 are the limits themselves and are accepted,
                // whereas -90.5 above is refused.
                s.location = Location("X", 90, -180, "Nowhere/Else");
                s.onboardingCompleted = true;
            }},
        // The two integers are clamped, and only integers are read.
        {R"({"hijriDayOffset":5,"prayersToMakeUp":-3})", [](AppSettings& s) { s.hijriDayOffset = 2; }},
        {R"({"hijriDayOffset":-7,"prayersToMakeUp":250000})",
            [](AppSettings& s) {
                // Both values are pulled to the nearest limit: -7 to -2 and 250,000 to 100,000.
                s.hijriDayOffset = -2;
                s.prayersToMakeUp = 100'000;
            }},
        {R"({"hijriDayOffset":"1","prayersToMakeUp":12.5})", [](AppSettings&) {}},
        {R"({"hijriDayOffset":1.0,"prayersToMakeUp":true})", [](AppSettings&) {}},
        {R"({"hijriDayOffset":-1,"prayersToMakeUp":18446744073709551615})",
            [](AppSettings& s) { s.hijriDayOffset = -1; }},
        // Enums take only their exact raw values.
        {R"({"preferredDisplay":"Main","earStyle":1,"notchAnimation":"none","tasbihShortcut":"ControlOptionT"})",
            [](AppSettings& s) { s.notchAnimation = NotchAnimation::none; }},
        {R"({"preferredDisplay":"main","earStyle":"compact","tasbihShortcut":"off"})",
            [](AppSettings& s) {
                s.preferredDisplay = DisplayPreference::main;
                s.earStyle = EarStyle::compact;
                s.tasbihShortcut = TasbihShortcut::off;
            }},
        // The timetable switch is read only beside a readable timetable.
        {R"({"useMosqueTimetable":true})", [](AppSettings&) {}},
        {R"({"mosqueTimetable":"Central Mosque","useMosqueTimetable":true})", [](AppSettings&) {}},
        {std::string(R"({"useMosqueTimetable":true,"mosqueTimetable":)") + timetable + "}",
            [](AppSettings& s) {
                // The switch comes before the timetable in this text, so the result must not
                // depend on the order of the keys.
                s.mosqueTimetable = MosqueTimetable::fromJson(json::parse(timetable));
                s.useMosqueTimetable = true;
            }},
        // A nested record is taken whole or not at all; inside, it reads its own keys leniently.
        {R"({"reminders":[10,true],"showLevelHUD":true,"ramadan":"on"})",
            [](AppSettings& s) { s.showLevelHUD = true; }},
        {R"({"reminders":{"snoozeMinutes":5,"playSound":"no"},"ramadan":{"mode":"off"},)"
         R"("prayer":{"asrMethod":"hanafi"}})",
            [](AppSettings& s) {
                // Only the good keys of each record show up here; "playSound":"no" is skipped and
                // keeps its default without spoiling snoozeMinutes beside it.
                s.reminders.setSnoozeMinutes(5);
                s.ramadan.setMode(RamadanSettings::Mode::off);
                s.prayer.asrMethod = AsrMethod::hanafi;
            }},
        // Booleans are JSON Booleans only; keys from elsewhere are ignored.
        {R"({"pauseScreen":0,"discreetNames":"true","excusedDays":true,"somethingNew":{"x":1},"0":false})",
            [](AppSettings& s) { s.excusedDays = true; }},
    };
    for (const auto& [text, change] : cases) {
        SCOPED_TRACE(text);
        // Each case starts from fresh defaults and compares the complete value, so a bad field
        // that disturbed a neighbour would show as well.
        AppSettings expected;
        change(expected);
        EXPECT_EQ(AppSettings::fromJson(json::parse(text)), expected);
    }
}

TEST(AppSettingsTest, OnlyAValueThatIsNotAnObjectFailsToDecode)
{
    // Each text is valid JSON, so the parser accepts it and the error has to come from
    // AppSettings. An array holding an object, and null, are refused as well rather than read as
    // defaults.
    for (const char* text : {"[]", "[{}]", "7", R"("appSettings")", "null", "true"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(AppSettings::fromJson(json::parse(text)), DecodingError);
    }
}
