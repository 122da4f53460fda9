/*
 * Checks how reminder settings, and the Friday, per-prayer and sound values inside them, are read
 * from JSON, written back, clamped, compared and hashed. Texts go through `read` into a settings
 * object that is compared with one built from named values, so equality and the constructor take
 * part in much of what is checked. Reading forgives a bad value inside a settings object but
 * throws when the whole value has the wrong type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "CorePrinters.h"
#include "Reminders/ReminderSettings.h"

using namespace kestrivalon;

namespace kestrivalon {

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the namespace
// of `ReminderSettings`; in the unnamed namespace below it would not be found for that type.
inline void PrintTo(const ReminderSettings& settings, std::ostream* out)
{
    *out << settings.toJson().dump();
}

inline void PrintTo(const ReminderSound& sound, std::ostream* out)
{
    *out << sound.toJson().dump();
}

} // namespace kestrivalon

namespace {

ReminderSound tone(const char* name)
{
    return ReminderSound::tone(name);
}

// The text has to be valid JSON, as it is parsed before `fromJson` sees it. A `DecodingError`
// expected from a well-formed text therefore speaks for the settings reader and not for the
// parser.
ReminderSettings read(const char* text)
{
    return ReminderSettings::fromJson(Json::parse(text));
}

} // namespace

TEST(ReminderSettingsTest, DefaultsAreWrittenWithEveryKeyInTheStoredOrder)
{
    EXPECT_EQ(read("{}"), ReminderSettings());
    // Comparing the dumped text instead of the parsed value fixes the key order and the number
    // format as well, such as 0.8 for the volume. `friday` and `prayerOptions` are written even
    // when they hold nothing but defaults.
    EXPECT_EQ(ReminderSettings().toJson().dump(),
        R"({"preReminderMinutes":10,"alertAtPrayerTime":true,)"
        R"("enabledPrayers":["fajr","dhuhr","asr","maghrib","isha"],"snoozeMinutes":10,"playSound":true,)"
        R"("soundVolume":0.8,"softStart":true,"soundOnlyInHeadphones":false,"silentDuringCalls":true,)"
        R"("iqamahReminderMinutes":0,"adhkarReminders":true,"adhkarDelayMinutes":15,"endOfTimeMinutes":10,)"
        R"("soundName":"Glass","pauseMediaAtAdhan":false,"sunnahFastReminders":false,)"
        R"("friday":{"enabled":true,"morning":true,"beforeJumuah":true,"lastHour":true,"beforeJumuahMinutes":60},)"
        R"("prayerOptions":{}})");
}

// The constructor corrects values as well, a NaN volume for one, so a row states the number
// expected after correction: a stored 90 is written as 60. An empty `{}` means that every value
// keeps its default.
TEST(ReminderSettingsTest, ReadsEachKeyLenientlyAndClamps)
{
    using Values = ReminderSettings::Values;
    using Options = std::map<PrayerName, PrayerReminderOptions>;
    // Builds a table whose single entry is for asr, since the reader leaves out prayers that have
    // no entry instead of filling them with defaults.
    const auto asr = [](std::int64_t minutes, ReminderSound sound) {
        return Options{{PrayerName::asr, PrayerReminderOptions(minutes, std::move(sound))}};
    };
    struct Case {
        const char* json;
        Values expected;
    };
    // Out of range and unreadable are different outcomes. An integer 90 is clamped to 60, while
    // 1e300 and 18446744073709551615, which is 2^64 - 1 and too large for a signed 64-bit integer,
    // fall back to the default 10. In the list of prayers the unknown text "dawn" is skipped, but
    // the number 3 makes the whole list unreadable and all five stay. An empty list is a valid
    // choice and enables none. Sunrise may be enabled there, although its entry in `prayerOptions`
    // is dropped.
    const Case cases[] = {
        // Minutes: clamped into their ranges; anything that is not an integer keeps the default.
        {R"({"preReminderMinutes": 90})", {.preReminderMinutes = 60}},
        {R"({"preReminderMinutes": -5})", {.preReminderMinutes = 0}},
        {R"({"preReminderMinutes": 12.5})", {}},
        {R"({"preReminderMinutes": "20"})", {}},
        {R"({"preReminderMinutes": null})", {}},
        {R"({"preReminderMinutes": 1e300})", {}},
        {R"({"preReminderMinutes": 18446744073709551615})", {}},
        {R"({"snoozeMinutes": 0})", {.snoozeMinutes = 1}},
        {R"({"snoozeMinutes": -40})", {.snoozeMinutes = 1}},
        {R"({"iqamahReminderMinutes": 45})", {.iqamahReminderMinutes = 45}},
        {R"({"adhkarDelayMinutes": 120})", {.adhkarDelayMinutes = 90}},
        {R"({"endOfTimeMinutes": 61})", {.endOfTimeMinutes = 60}},
        // Volume.
        {R"({"soundVolume": 1.7})", {.soundVolume = 1.0}},
        {R"({"soundVolume": -0.2})", {.soundVolume = 0.0}},
        {R"({"soundVolume": 0.25})", {.soundVolume = 0.25}},
        {R"({"soundVolume": "loud"})", {}},
        // Sound name: one of the list, else "Glass".
        {R"({"soundName": "Ping"})", {.soundName = "Ping"}},
        {R"({"soundName": "Sosumi"})", {}},
        {R"({"soundName": "ping"})", {}},
        {R"({"soundName": 5})", {}},
        // Booleans: a value of another type keeps the default.
        {R"({"alertAtPrayerTime": "no"})", {}},
        {R"({"soundOnlyInHeadphones": "yes"})", {}},
        {R"({"playSound": 0})", {}},
        {R"({"playSound": false, "sunnahFastReminders": true})", {.playSound = false, .sunnahFastReminders = true}},
        // Enabled prayers: unknown names skipped, duplicates collapse; not a list of texts keeps the five.
        {R"({"enabledPrayers": ["fajr", "isha", "dawn", "isha"]})", {.enabledPrayers = {PrayerName::fajr, PrayerName::isha}}},
        {R"({"enabledPrayers": []})", {.enabledPrayers = {}}},
        {R"({"enabledPrayers": ["sunrise"]})", {.enabledPrayers = {PrayerName::sunrise}}},
        {R"({"enabledPrayers": "fajr"})", {}},
        {R"({"enabledPrayers": ["fajr", 3]})", {}},
        // Friday: each key on its own; not an object keeps the defaults.
        {R"({"friday": {"enabled": false}})", {.friday = FridayReminderSettings({.enabled = false})}},
        {R"({"friday": {"beforeJumuahMinutes": 10, "morning": 1}})", {.friday = FridayReminderSettings({.beforeJumuahMinutes = 30})}},
        {R"({"friday": {"beforeJumuahMinutes": 500, "lastHour": false}})",
            {.friday = FridayReminderSettings({.lastHour = false, .beforeJumuahMinutes = 180})}},
        {R"({"friday": "off"})", {}},
        // Per-prayer options: sunrise dropped; a table that is no object is unreadable.
        {R"({"prayerOptions": {"sunrise": {"beforeMinutes": 5}, "asr": {"beforeMinutes": 75}}})", {.prayerOptions = asr(60, tone("Glass"))}},
        {R"({"prayerOptions": {"asr": {"sound": "silent"}}})", {.prayerOptions = asr(10, ReminderSound::silent())}},
        {R"({"prayerOptions": {"asr": {"sound": 3, "beforeMinutes": -1}}})", {.prayerOptions = asr(0, tone("Glass"))}},
        {R"({"prayerOptions": {"asr": {"beforeMinutes": null, "sound": "Hero"}}})", {.prayerOptions = asr(10, tone("Hero"))}},
        {R"({"prayerOptions": {"asr": {"sound": "Sosumi"}}})", {.prayerOptions = asr(10, tone("Glass"))}},
        // Read entry by entry: one that names no prayer or is no object costs only itself.
        {R"({"prayerOptions": {"asr": {}, "dawn": {}}})", {.prayerOptions = asr(10, tone("Glass"))}},
        {R"({"prayerOptions": {"asr": {}, "isha": 5}})", {.prayerOptions = asr(10, tone("Glass"))}},
        {R"({"prayerOptions": {"asr": 5}})", {}},
        {R"({"prayerOptions": [{"asr": {}}]})", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(read(text), ReminderSettings(expected)) << text;
    }
}

TEST(ReminderSettingsTest, OnlyANonObjectFailsToRead)
{
    // The nested types throw too when read directly. Inside a settings object the same mistake
    // costs less: `"friday": "off"` leaves the Friday defaults, and `"asr": 5` loses that entry
    // alone.
    for (const char* text : {"[]", "5", "null", "\"settings\""}) {
        EXPECT_THROW(read(text), DecodingError) << text;
        EXPECT_THROW(FridayReminderSettings::fromJson(Json::parse(text)), DecodingError) << text;
        EXPECT_THROW(PrayerReminderOptions::fromJson(Json::parse(text)), DecodingError) << text;
    }
}

TEST(ReminderSettingsTest, RoundTripsThroughItsStoredText)
{
    // Each field named here differs from its default, so a key lost in writing or reading would
    // come back as the default and break the equality. A new field needs a value here to be
    // covered in the same way.
    const ReminderSettings settings({
        .preReminderMinutes = 25,
        .alertAtPrayerTime = false,
        .enabledPrayers = {PrayerName::dhuhr, PrayerName::isha},
        .snoozeMinutes = 3,
        .soundVolume = 0.35,
        .soundOnlyInHeadphones = true,
        .iqamahReminderMinutes = 7,
        .adhkarDelayMinutes = 40,
        .endOfTimeMinutes = 0,
        .soundName = "Submarine",
        .pauseMediaAtAdhan = true,
        .sunnahFastReminders = true,
        .friday = FridayReminderSettings({.morning = false, .beforeJumuahMinutes = 95}),
        .prayerOptions = {{PrayerName::fajr, PrayerReminderOptions(30, ReminderSound::silent())},
            {PrayerName::maghrib, PrayerReminderOptions(0, tone("Pop"))}},
    });
    const std::string text = settings.toJson().dump();
    EXPECT_EQ(read(text.c_str()), settings);
    // Equality after a round trip would also hold if writer and reader shared a wrong spelling, so
    // the stored form itself is checked: prayer names as keys, and silence and tones alike as a
    // plain text under `sound`.
    EXPECT_NE(text.find(R"("prayerOptions":{"fajr":{"beforeMinutes":30,"sound":"silent"},"maghrib":{"beforeMinutes":0,"sound":"Pop"}})"),
        std::string::npos)
        << text;
}

TEST(ReminderSettingsTest, EveryAssignmentKeepsTheRanges)
{
    // The minute setters clamp just as the reader does. The limits differ by field: 91 becomes 90
    // for the adhkar delay, 90 becomes 60 for the pre-reminder, and a snooze of 0 becomes 1, its
    // lowest value.
    ReminderSettings settings;
    settings.setPreReminderMinutes(90);
    settings.setSnoozeMinutes(0);
    settings.setIqamahReminderMinutes(-1);
    settings.setAdhkarDelayMinutes(91);
    settings.setEndOfTimeMinutes(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(settings.preReminderMinutes(), 60);
    EXPECT_EQ(settings.snoozeMinutes(), 1);
    EXPECT_EQ(settings.iqamahReminderMinutes(), 0);
    EXPECT_EQ(settings.adhkarDelayMinutes(), 90);
    EXPECT_EQ(settings.endOfTimeMinutes(), 0);

    for (double volume : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // Starting each pass from 0.1 shows that a volume that is not finite resets to the default
        // 0.8: the earlier value is not kept, and infinity is not clamped to 1.0 as 1.7 is. NaN is
        // neither less nor greater than a limit, so a plain clamp would let it through.
        settings.setSoundVolume(0.1);
        settings.setSoundVolume(volume);
        EXPECT_EQ(settings.soundVolume(), 0.8) << volume;
    }
    EXPECT_EQ(ReminderSettings({.soundVolume = std::nan("")}).soundVolume(), 0.8);

    settings.setSoundName("Sosumi");
    EXPECT_EQ(settings.soundName(), "Glass");
    EXPECT_EQ(ReminderSettings({.soundName = "Sosumi"}).soundName(), "Glass");

    // The initializer drops a sunrise entry; an assignment stores the table as given.
    const std::map<PrayerName, PrayerReminderOptions> withSunrise{
        {PrayerName::sunrise, PrayerReminderOptions(5, tone("Pop"))}, {PrayerName::asr, PrayerReminderOptions(5, tone("Pop"))}};
    EXPECT_EQ(ReminderSettings({.prayerOptions = withSunrise}).prayerOptions().size(), 1u);
    settings.setPrayerOptions(withSunrise);
    EXPECT_EQ(settings.prayerOptions().size(), 2u);

    FridayReminderSettings friday;
    // The range here is 30 to 180 minutes, so 10 rises to 30 and 500 falls to 180.
    friday.setBeforeJumuahMinutes(10);
    EXPECT_EQ(friday.beforeJumuahMinutes(), 30);
    friday.setBeforeJumuahMinutes(500);
    EXPECT_EQ(friday.beforeJumuahMinutes(), 180);

    PrayerReminderOptions options(-3, ReminderSound::silent());
    EXPECT_EQ(options.beforeMinutes(), 0);
    options.setBeforeMinutes(99);
    EXPECT_EQ(options.beforeMinutes(), 60);
}

TEST(ReminderSettingsTest, PerPrayerValuesFallBackToTheGeneralOnes)
{
    ReminderSettings settings({.preReminderMinutes = 10, .playSound = true, .soundName = "Hero"});
    // With no entry for fajr, the options are put together from the general minutes and the
    // general sound.
    EXPECT_EQ(settings.options(PrayerName::fajr), PrayerReminderOptions(10, tone("Hero")));

    settings.setPlaySound(false);
    // Switching the general sound off turns the fallback into silence, whatever tone is named in
    // the settings.
    EXPECT_EQ(settings.sound(PrayerName::asr), ReminderSound::silent());
    // A prayer's own sound plays even while the general switch is off.
    settings.setPrayerOptions({{PrayerName::asr, PrayerReminderOptions(25, tone("Ping"))}});
    EXPECT_EQ(settings.sound(PrayerName::asr), tone("Ping"));
    EXPECT_EQ(settings.beforeMinutes(PrayerName::asr), 25);
    EXPECT_EQ(settings.beforeMinutes(PrayerName::isha), 10);
    EXPECT_EQ(settings.options(PrayerName::isha), PrayerReminderOptions(10, ReminderSound::silent()));
}

TEST(ReminderSettingsTest, FridaySwitchesNeedTheMasterSwitch)
{
    const FridayReminderSettings onlyMorning({.beforeJumuah = false, .lastHour = false});
    EXPECT_TRUE(onlyMorning.isOn(FridayMoment::morning));
    EXPECT_FALSE(onlyMorning.isOn(FridayMoment::beforeJumuah));
    EXPECT_FALSE(onlyMorning.isOn(FridayMoment::lastHour));
    for (const FridayMoment moment : allCases<FridayMoment>()) {
        EXPECT_FALSE(FridayReminderSettings({.enabled = false}).isOn(moment)) << rawValue(moment);
    }
    // The master switch hides the other switches without rewriting them: they are stored as true
    // and the 45 minutes are kept, so the choices survive while it is off.
    EXPECT_EQ(FridayReminderSettings({.enabled = false, .beforeJumuahMinutes = 45}).toJson().dump(),
        R"({"enabled":false,"morning":true,"beforeJumuah":true,"lastHour":true,"beforeJumuahMinutes":45})");
}

TEST(ReminderSettingsTest, HashesAsItCompares)
{
    using Options = std::map<PrayerName, PrayerReminderOptions>;
    // Each differs from the defaults, and from every other, in one value.
    const std::vector<ReminderSettings> distinct{
        ReminderSettings(),
        ReminderSettings({.preReminderMinutes = 5}),
        ReminderSettings({.alertAtPrayerTime = false}),
        ReminderSettings({.enabledPrayers = {PrayerName::fajr}}),
        ReminderSettings({.snoozeMinutes = 5}),
        ReminderSettings({.soundVolume = 0.5}),
        ReminderSettings({.soundOnlyInHeadphones = true}),
        ReminderSettings({.endOfTimeMinutes = 20}),
        ReminderSettings({.soundName = "Pop"}),
        ReminderSettings({.friday = FridayReminderSettings({.beforeJumuahMinutes = 90})}),
        ReminderSettings({.friday = FridayReminderSettings({.lastHour = false})}),
        ReminderSettings({.prayerOptions = Options{{PrayerName::asr, PrayerReminderOptions(5, tone("Pop"))}}}),
        ReminderSettings({.prayerOptions = Options{{PrayerName::asr, PrayerReminderOptions(5, ReminderSound::silent())}}}),
        ReminderSettings({.prayerOptions = Options{{PrayerName::isha, PrayerReminderOptions(5, tone("Pop"))}}}),
    };
    // The set drops equal elements, so a size equal to the list's proves that no two entries
    // compare equal. A hash collision would not change the size.
    const std::unordered_set<ReminderSettings> set(distinct.begin(), distinct.end());
    EXPECT_EQ(set.size(), distinct.size());
    for (const ReminderSettings& settings : distinct) {
        // Going through JSON gives an object built afresh from the stored values. Finding it in
        // the set takes both an equal hash and equality, so a hash that disagreed with `==` could
        // make the lookup miss.
        const ReminderSettings copy = ReminderSettings::fromJson(settings.toJson());
        EXPECT_TRUE(set.contains(copy)) << settings.toJson().dump();
        EXPECT_EQ(std::hash<ReminderSettings>{}(copy), std::hash<ReminderSettings>{}(settings)) << settings.toJson().dump();
    }
    // The hash sees the stored value and not the argument: 10 is raised to 30 on construction, so
    // both objects are equal and must hash alike. The same holds below, where 75 minutes are cut
    // to 60.
    EXPECT_EQ(std::hash<FridayReminderSettings>{}(FridayReminderSettings({.beforeJumuahMinutes = 10})),
        std::hash<FridayReminderSettings>{}(FridayReminderSettings({.beforeJumuahMinutes = 30})));
    EXPECT_EQ(std::hash<PrayerReminderOptions>{}(PrayerReminderOptions(75, tone("Hero"))),
        std::hash<PrayerReminderOptions>{}(PrayerReminderOptions(60, tone("Hero"))));
}

TEST(ReminderSoundTest, ReadsItsOneText)
{
    struct Case {
        const char* json;
        ReminderSound expected;
    };
    // Matching is exact: "Silent" with a capital does not mean silence but counts as an unknown
    // name, which becomes "Glass".
    const Case cases[] = {
        {R"("silent")", ReminderSound::silent()},
        {R"("Ping")", tone("Ping")},
        {R"("Pop")", tone("Pop")},
        {R"("Sosumi")", tone("Glass")},
        {R"("Silent")", tone("Glass")},
        {R"("")", tone("Glass")},
    };
    for (const auto& [text, expected] : cases) {
        const ReminderSound sound = ReminderSound::fromJson(Json::parse(text));
        EXPECT_EQ(sound, expected) << text;
        // The corrected sound has to be stable: "Sosumi" is read as "Glass", written as "Glass"
        // and read as the same again.
        EXPECT_EQ(ReminderSound::fromJson(sound.toJson()), sound) << text;
    }
    // Read alone, a value that is not a text throws; inside per-prayer options, `"sound": 3` falls
    // back to a tone instead.
    EXPECT_THROW(ReminderSound::fromJson(Json::parse("3")), DecodingError);
    EXPECT_THROW(ReminderSound::fromJson(Json::parse("null")), DecodingError);
    EXPECT_NE(tone("Ping"), ReminderSound::silent());
    EXPECT_NE(tone("Ping"), tone("Pop"));
    EXPECT_EQ(PrayerReminderOptions(5, ReminderSound::silent()).toJson().dump(), R"({"beforeMinutes":5,"sound":"silent"})");
}
