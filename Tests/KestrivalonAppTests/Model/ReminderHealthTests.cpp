/*
 * Checks the reminder diagnostics, which turn settings and the state of the computer into a level,
 * a title, a detail and sometimes a fix to offer. The tests feed plain values to ReminderHealth's
 * functions, mostly from tables, and compare the results through one helper, so the exact English
 * wording is part of what they pin. At the end the combined list is built once, to fix its length
 * and order.
 */
#include <gtest/gtest.h>

#include "Model/ReminderHealth.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;
using Level = ReminderCheck::Level;
using Fix = ReminderCheck::Fix;

namespace {

// What one check must report. A row that leaves out the fix still asserts something: the default
// nullopt demands that the check offers none.
struct Expected {
    Level level;
    const char* title;
    const char* detail;
    std::optional<Fix> fix = std::nullopt;
};

// Uses EXPECT rather than ASSERT, so a wrong row reports each field that differs and the rows
// after it still run.
void expectCheck(const ReminderCheck& check, const char* id, const Expected& expected)
{
    EXPECT_EQ(check.id, id);
    EXPECT_EQ(check.level, expected.level);
    EXPECT_EQ(check.title, QString::fromUtf8(expected.title));
    EXPECT_EQ(check.detail, QString::fromUtf8(expected.detail));
    EXPECT_EQ(check.fix, expected.fix);
}

} // namespace

TEST(ReminderHealthTest, RemindersAndLocation)
{
    // The rows separate the two ways of being reminded: with the alert on, 0 minutes before is
    // enough, and with the alert off, 5 minutes before is enough. Sunrise alone counts as off,
    // even with the alert on and 10 minutes set, because it is not one of the five prayers.
    struct Case {
        std::set<PrayerName> enabled;
        bool alert;
        std::int64_t before;
        Expected expected;
    };
    const std::set<PrayerName> all(prayers.begin(), prayers.end());
    const Case cases[] = {
        {all, true, 10, {Level::ok, "Reminders are on", "For all five prayers"}},
        {{PrayerName::fajr, PrayerName::asr, PrayerName::isha}, true, 0,
            {Level::ok, "Reminders are on", "For 3 of the five prayers"}},
        {{PrayerName::dhuhr}, false, 5, {Level::ok, "Reminders are on", "For 1 of the five prayers"}},
        {all, false, 0,
            {Level::warning, "Reminders are off", "Turn on the alert at prayer time or a reminder before it, below."}},
        {{PrayerName::sunrise}, true, 10,
            {Level::warning, "Reminders are off", "Turn on the alert at prayer time or a reminder before it, below."}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.expected.detail);
        ReminderSettings reminders;
        reminders.setEnabledPrayers(testCase.enabled);
        reminders.setAlertAtPrayerTime(testCase.alert);
        reminders.setPreReminderMinutes(testCase.before);
        expectCheck(ReminderHealth::remindersCheck(reminders), "reminders", testCase.expected);
    }

    expectCheck(ReminderHealth::locationCheck(modelFixtures::london()), "location",
        {Level::ok, "Times for London", "Calculated on this computer; your location is never sent to us."});
    expectCheck(ReminderHealth::locationCheck(std::nullopt), "location",
        {Level::warning, "No location", "Without a location there are no prayer times and no reminders."});
}

TEST(ReminderHealthTest, OpenAtLogin)
{
    struct Case {
        bool available;
        bool enabled;
        Expected expected;
    };
    // Availability is judged before the switch: available false with enabled true must give info,
    // not "Opens at login". The fix appears only where it can work, when the entry is available
    // but switched off.
    const Case cases[] = {
        {false, true,
            {Level::info, "Open at login",
                "Not available: the program's location cannot be written into an autostart entry."}},
        {true, true, {Level::ok, "Opens at login", "Reminders keep working after a restart."}},
        {true, false,
            {Level::warning, "Doesn't open at login", "After a restart, reminders wait until you open Kestrivalon.",
                Fix::turnOnOpenAtLogin}},
    };
    for (const Case& testCase : cases) {
        expectCheck(ReminderHealth::openAtLoginCheck(testCase.available, testCase.enabled), "login", testCase.expected);
    }
}

TEST(ReminderHealthTest, Sound)
{
    using State = AudioOutput::State;
    const State speakers{.isHeadphones = false, .isMuted = false, .volume = 0.5F};
    const State headphones{.isHeadphones = true, .isMuted = false, .volume = 0.5F};
    const Expected muted{Level::warning, "Your computer is muted", "You'll see reminders in the notch but won't hear them.",
        Fix::openSoundSettings};
    struct Case {
        const char* what;
        // Applied to a default ReminderSettings, so a row names only what differs. The 80% in the
        // headphones row is therefore the default sound volume.
        std::function<void(ReminderSettings&)> settings;
        std::optional<State> audio;
        Expected expected;
    };
    // The rows fix which finding wins: having no sound to play comes before a muted computer. The
    // mute limit lies between 0.009 and 0.01. As a float, 0.01F is slightly below the double 0.01,
    // so testing it with "< 0.01" in double would report it as muted. A volume of 0.555 is 55.5
    // percent and must round up to 56.
    const Case cases[] = {
        {"the general sound off", [](ReminderSettings& r) { r.setPlaySound(false); }, speakers,
            {Level::info, "Sound is off", "Reminders open the notch without a sound."}},
        {"only sunrise enabled", [](ReminderSettings& r) { r.setEnabledPrayers({PrayerName::sunrise}); }, speakers,
            {Level::info, "Sound is off", "Reminders open the notch without a sound."}},
        {"muted, but no sound to hear",
            [](ReminderSettings& r) { r.setPlaySound(false); }, State{.isMuted = true, .volume = 0.5F},
            {Level::info, "Sound is off", "Reminders open the notch without a sound."}},
        {"no output device", [](ReminderSettings&) {}, std::nullopt,
            {Level::warning, "No sound output", "This computer has no sound output right now, so reminders are silent.",
                Fix::openSoundSettings}},
        {"a per-prayer tone with the general sound off",
            [](ReminderSettings& r) {
                r.setPlaySound(false);
                // Asr alone gets a tone of its own, which makes the muted output matter again
                // although the general sound is off.
                r.setPrayerOptions({{PrayerName::asr, PrayerReminderOptions(10, ReminderSound::tone("Ping"))}});
            },
            State{.isMuted = true, .volume = 0.5F}, muted},
        {"the volume at 0.009", [](ReminderSettings&) {}, State{.volume = 0.009F}, muted},
        {"the volume at 0.01", [](ReminderSettings& r) { r.setSoundVolume(0.5); }, State{.volume = 0.01F},
            {Level::ok, "You'll hear reminders", "At 50% of the system volume"}},
        {"an output without a volume", [](ReminderSettings& r) { r.setSoundVolume(0.555); }, State{},
            {Level::ok, "You'll hear reminders", "At 56% of the system volume"}},
        {"headphones only, on speakers", [](ReminderSettings& r) { r.setSoundOnlyInHeadphones(true); }, speakers,
            {Level::info, "No headphones connected",
                "The sound plays only in headphones, so reminders are silent until you connect them."}},
        {"headphones only, on headphones", [](ReminderSettings& r) { r.setSoundOnlyInHeadphones(true); }, headphones,
            {Level::ok, "You'll hear reminders", "In your headphones, at 80%"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        ReminderSettings reminders;
        testCase.settings(reminders);
        expectCheck(ReminderHealth::soundCheck(reminders, testCase.audio), "sound", testCase.expected);
    }

    // The last two arguments are available and enabled. If checks() passed them on in the wrong
    // order, the login entry would be a warning instead of info.
    const std::vector<ReminderCheck> checks
        = ReminderHealth::checks(modelFixtures::settingsAt(std::nullopt), speakers, false, true);
    // Must be an ASSERT: checks[2] below would read past the end of a shorter list.
    ASSERT_EQ(checks.size(), 4U);
    EXPECT_EQ(checks[2].level, Level::info) << "not available counts over enabled";
    std::vector<std::string> ids;
    for (const ReminderCheck& check : checks) {
        ids.push_back(check.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"reminders", "location", "login", "sound"}));
}
