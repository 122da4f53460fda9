/*
 * Checks the wording a pause screen shows for one fixed prayer window, 13:00 to 15:00 UTC on a
 * Friday. A Showing names just what a case changes, values() expands it into the values of a
 * PauseScreenState, and PauseTexts turns that state, the settings and a clock formatter into lines
 * of text. The formatter passed in is the local clockText, so the expected times do not depend on
 * the machine's time zone. The tables are walked with EXPECT rather than ASSERT, so one wrong line
 * does not hide the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Localization/Countdown.h"
#include "Model/AppSettings.h"
#include "PauseScreen/PauseTexts.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;
using Mode = PauseScreenState::Mode;

namespace {

// 2026-05-08 (a Friday) 13:00 UTC.
const Date fridayPrayerTime = Date::fromUnixSeconds(1'778'245'200.0);
// Two hours after the start, so 15:00. The bar fractions and the "20m" texts below are worked out
// from this length, and change with it.
const Date end = fridayPrayerTime + 7200;
const LocalDay friday(2026, 5, 8);

// Clock times in UTC, "HH:MM".
QString clockText(Date date)
{
    // Rounds down rather than towards zero, so that a moment before 1970 stays in its own second:
    // -0.5 becomes -1, not 0.
    const auto seconds = static_cast<long long>(std::floor(date.unixSeconds()));
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. For -1 that gives 86399 seconds, minute 1439, which prints as 23:59.
    const long long minutes = (seconds % 86'400 + 86'400) % 86'400 / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// What a case may vary about the screen. The defaults describe a live Asr pause at its adhan with
// a known end, so `{}` is that plain case and a designated initializer changes one thing at a
// time.
struct Showing {
    PauseVariant variant = PauseVariant::prayer(PrayerName::asr);
    Mode mode = Mode::adhan;
    bool isPreview = false;
    // An empty value makes a state without an end, for which the bar, the eyebrow, the snoozed
    // detail and the preview moments have their own expectations.
    std::optional<Date> endsAt = end;
};

// Builds a consistent set of state values from a Showing: the reminder, the event and the variant
// all speak of the same prayer on the same day. The event time is 13:00 whatever the prayer, so
// the names in the texts come from the variant and not from the clock.
PauseScreenState::Values values(const Showing& showing)
{
    // Only a variant of kind prayer is asked for its name here; Jumu'ah has none to dereference.
    // Jumu'ah stands in the place of dhuhr and iftar in that of maghrib, so those are the prayers
    // their reminders and events carry.
    const auto prayer = showing.variant.kind() == PauseVariant::Kind::prayer ? *showing.variant.prayerName()
        : showing.variant.kind() == PauseVariant::Kind::jumuah                ? PrayerName::dhuhr
                                                                               : PrayerName::maghrib;
    // The ending mode goes with a reminder about the end of the time; the other three modes,
    // passed included, go with one about the prayer time.
    const auto kind = showing.mode == Mode::ending ? ReminderKind::endOfTime : ReminderKind::prayerTime;
    return {
        .reminder = Reminder{Reminder::makeID(friday, prayer, kind), kind, prayer, fridayPrayerTime,
            fridayPrayerTime, friday},
        .isPreview = showing.isPreview,
        .mode = showing.mode,
        .variant = showing.variant,
        .content = PauseContent(showing.variant),
        .event = PrayerEvent{prayer, fridayPrayerTime, friday},
        .endsAt = showing.endsAt,
        .phase = PauseScreenState::Phase::ask(),
    };
}

// All settings but the discreet names keep their defaults, so a test that needs a location or a
// timetable sets it itself.
AppSettings settings(bool discreetNames = false)
{
    AppSettings result;
    result.discreetNames = discreetNames;
    return result;
}

// Names a table case in a failure message, for example "asr in ending, discreet", since the loops
// run many cases through the same EXPECT lines.
std::string label(const Showing& showing, Mode mode, bool discreet)
{
    std::string text;
    switch (showing.variant.kind()) {
    case PauseVariant::Kind::jumuah: text = "jumuah"; break;
    case PauseVariant::Kind::iftar: text = "iftar"; break;
    case PauseVariant::Kind::prayer: text = std::string(rawValue(*showing.variant.prayerName())); break;
    }
    // Indexed by the numeric value of the mode, so the order must match the order of the
    // enumerators; a new mode needs an entry here or the index runs past the end.
    const char* modes[] = {"adhan", "reminder", "ending", "passed"};
    return text + " in " + modes[static_cast<int>(mode)] + (discreet ? ", discreet" : "");
}

} // namespace

// The question's lines by mode, variant and discreet names, at 20 minutes before the end.
TEST(PauseTextsTest, QuestionByModeAndVariant)
{
    const auto asr = PauseVariant::prayer(PrayerName::asr);
    struct Case {
        PauseVariant variant;
        Mode mode;
        bool discreet;
        const char* title;
        const char* subtitle;
        const char* note;
        const char* primary;
        const char* secondary;
    };
    const Case cases[] = {
        {PauseVariant::prayer(PrayerName::fajr), Mode::adhan, false, "Fajr", "Time to pray, before the sun rises.",
            "20m to pray · two sunnah rak‘ahs first, if you can", "I’m going to pray", "Remind me in 10 min"},
        {PauseVariant::prayer(PrayerName::sunrise), Mode::adhan, false, "Sunrise", "Time to pray, before the sun rises.",
            "20m to pray · two sunnah rak‘ahs first, if you can", "I’m going to pray", "Remind me in 10 min"},
        {PauseVariant::prayer(PrayerName::dhuhr), Mode::adhan, false, "Dhuhr",
            "Time to pray. Step away from the desk for a few minutes.", "20m to pray", "I’m going to pray",
            "Remind me in 10 min"},
        {asr, Mode::adhan, false, "Asr", "Time to pray. The middle prayer: guard it.", "20m to pray",
            "I’m going to pray", "Remind me in 10 min"},
        {PauseVariant::prayer(PrayerName::maghrib), Mode::adhan, false, "Maghrib", "Time to pray. The sun has set.",
            "20m to pray · the shortest window of the day", "I’m going to pray", "Remind me in 10 min"},
        {PauseVariant::prayer(PrayerName::isha), Mode::adhan, false, "Isha", "Time to pray. The last prayer of the day.",
            "20m to pray · witr after it", "I’m going to pray", "Remind me in 10 min"},
        {PauseVariant::jumuah(), Mode::adhan, false, "Jumu‘ah", "Time for the Friday prayer.", "20m to pray",
            "I’m leaving now", "Remind me in 10 min"},
        {PauseVariant::iftar(), Mode::adhan, false, "Iftar", "The sun has set. Break your fast.",
            "20m to pray Maghrib · break your fast first", "Breaking my fast", "Remind me in 10 min"},
        {PauseVariant::iftar(), Mode::adhan, true, "Sunset", "It’s time.", "20m to pray", "I’m going to pray",
            "Remind me in 10 min"},
        {PauseVariant::jumuah(), Mode::adhan, true, "Midday", "It’s time.", "20m to pray", "I’m going to pray",
            "Remind me in 10 min"},
        {asr, Mode::reminder, false, "Asr", "You asked to be reminded. There’s still time.", "20m left",
            "I’m going now", "Prayed"},
        {PauseVariant::iftar(), Mode::reminder, false, "Maghrib", "Time to pray Maghrib, now that you’ve eaten.",
            "20m left", "I’m going now", "Prayed"},
        {PauseVariant::jumuah(), Mode::reminder, false, "Jumu‘ah", "You asked to be reminded. There’s still time.",
            "20m left", "I’m leaving now", "Prayed"},
        {asr, Mode::ending, false, "Asr", "Asr time ends at 15:00.", "The last reminder for Asr", "I’m going now",
            "Prayed"},
        {asr, Mode::ending, true, "Afternoon", "It’s time.", "The last reminder for Afternoon", "I’m going now",
            "Prayed"},
        {asr, Mode::passed, false, "Asr", "Its time has passed, but you can still pray it.", "Ended at 15:00",
            "I’ll pray it now", "Prayed on time"},
        {asr, Mode::passed, true, "Afternoon", "Its time has passed, but you can still pray it.", "Ended at 15:00",
            "I’ll pray it now", "Prayed on time"},
    };
    for (const auto& [variant, mode, discreet, title, subtitle, note, primary, secondary] : cases) {
        // The mode goes both into the state and, below, into each call that takes one, so the two
        // agree in this table.
        const Showing showing{.variant = variant, .mode = mode};
        const PauseScreenState state(values(showing));
        const auto chosen = settings(discreet);
        const PauseTexts texts(state, chosen, clockText);
        const std::string name = label(showing, mode, discreet);
        EXPECT_EQ(texts.title(), QString::fromUtf8(title)) << name;
        EXPECT_EQ(texts.subtitle(mode), QString::fromUtf8(subtitle)) << name;
        // 1200 seconds before the end is 14:40, hence "20m" in the adhan and reminder notes. The
        // ending and passed notes do not count down and read the same at any moment.
        EXPECT_EQ(texts.note(end - 1200, end, mode), QString::fromUtf8(note)) << name;
        EXPECT_EQ(texts.buttons(mode), (PauseTexts::Buttons{QString::fromUtf8(primary), QString::fromUtf8(secondary)}))
            << name;
    }
}

TEST(PauseTextsTest, EyebrowAndKhutbah)
{
    const auto chosen = settings();
    // Builds a new state for each call and asks for the eyebrow at 14:40, so a countdown in it
    // must read 20 minutes. The settings are a parameter because the mosque cases below differ in
    // nothing else.
    const auto eyebrow = [&](const Showing& showing, Mode mode, const AppSettings& with) {
        const PauseScreenState state(values(showing));
        return PauseTexts(state, with, clockText).eyebrow(end - 1200, mode);
    };
    // At iftar the title names the meal, so the eyebrow carries the prayer and its time. With
    // discreet names, or once the mode is reminder, there is no eyebrow at all.
    EXPECT_EQ(eyebrow({.variant = PauseVariant::iftar()}, Mode::adhan, chosen), QString::fromUtf8("Maghrib · 13:00"));
    EXPECT_EQ(eyebrow({.variant = PauseVariant::iftar()}, Mode::adhan, settings(true)), std::nullopt);
    EXPECT_EQ(eyebrow({.variant = PauseVariant::iftar(), .mode = Mode::reminder}, Mode::reminder, chosen), std::nullopt);
    EXPECT_EQ(eyebrow({.mode = Mode::ending}, Mode::ending, chosen), QStringLiteral("20m left"));
    // Without an end the countdown is taken as zero. The expected text is built with Countdown
    // itself, so this line checks the choice of zero and not how zero is worded.
    EXPECT_EQ(eyebrow({.mode = Mode::ending, .endsAt = std::nullopt}, Mode::ending, chosen),
        Countdown::string(0, CountdownStyle::compact) + QStringLiteral(" left"));
    // An ordinary prayer has no eyebrow at its adhan, and neither has Jumu'ah as long as the
    // settings know of no mosque time.
    EXPECT_EQ(eyebrow({}, Mode::adhan, chosen), std::nullopt);
    EXPECT_EQ(eyebrow({.variant = PauseVariant::jumuah()}, Mode::adhan, chosen), std::nullopt);

    // The mosque's first Jumu'ah time on the day, in the location's zone (Tashkent, UTC+5).
    AppSettings withMosque;
    // The zone matters here and not just the place: the timetable holds bare clock times, which
    // become a moment only once they are read in the zone of the location.
    withMosque.location = Location("Tashkent", 41.3, 69.3, "Asia/Tashkent");
    withMosque.mosqueTimetable = MosqueTimetable("Mosque", {}, {*ClockTime::make(12, 30), *ClockTime::make(13, 30)});
    withMosque.useMosqueTimetable = true;
    // 12:30 in Tashkent is 07:30 in UTC, the form clockText prints. A result of 08:30 would mean
    // the second time was taken, and 12:30 that the zone was ignored.
    EXPECT_EQ(eyebrow({.variant = PauseVariant::jumuah()}, Mode::adhan, withMosque), QStringLiteral("Khutbah at 07:30"));
    // Each copy takes away one of the three things the khutbah time needs: the switch, a listed
    // time and a location. Without any one of them there is no eyebrow, rather than a guessed
    // time.
    AppSettings switchedOff = withMosque;
    switchedOff.useMosqueTimetable = false;
    AppSettings noTimes = withMosque;
    noTimes.mosqueTimetable->jumuah.clear();
    AppSettings nowhere = withMosque;
    nowhere.location.reset();
    for (const auto* without : {&switchedOff, &noTimes, &nowhere}) {
        EXPECT_EQ(eyebrow({.variant = PauseVariant::jumuah()}, Mode::adhan, *without), std::nullopt);
    }
}

TEST(PauseTextsTest, TheTimeBar)
{
    // The prayer whose name labels the far end of the bar. Isha wraps round to fajr, so there is a
    // following prayer for the last one of the day too.
    const std::pair<PrayerName, PrayerName> following[] = {
        {PrayerName::fajr, PrayerName::sunrise},
        {PrayerName::sunrise, PrayerName::asr},
        {PrayerName::dhuhr, PrayerName::asr},
        {PrayerName::asr, PrayerName::maghrib},
        {PrayerName::maghrib, PrayerName::isha},
        {PrayerName::isha, PrayerName::fajr},
    };
    for (const auto& [prayer, next] : following) {
        EXPECT_EQ(PauseTexts::followingPrayer(prayer), next) << rawValue(prayer);
    }

    const auto chosen = settings();
    const PauseScreenState shown(values({}));
    const PauseTexts texts(shown, chosen, clockText);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction is the time since the start over the length of the window, held between 0 and
    // 1: 1800 of 7200 seconds is 0.25, a minute early gives 0 and a minute late gives 1. A date
    // that is not a number gives 0, so that no NaN reaches the drawing. These values are exact in
    // binary, so plain equality is enough.
    const std::pair<Date, double> fractions[] = {
        {fridayPrayerTime - 60, 0.0}, {fridayPrayerTime, 0.0}, {fridayPrayerTime + 1800, 0.25}, {end, 1.0},
        {end + 60, 1.0},
        {Date(nan), 0.0}};
    for (const auto& [moment, fraction] : fractions) {
        EXPECT_EQ(texts.barFraction(moment), fraction) << moment - fridayPrayerTime;
    }
    EXPECT_EQ(texts.barStartLabel(), QStringLiteral("Adhan"));
    // The name of the prayer after asr, as in the table above, and not a clock time.
    EXPECT_EQ(texts.barEndLabel(), QStringLiteral("Maghrib"));
    // No end means no bar, which is told apart from a bar at 0 by the empty result.
    const PauseScreenState endless(values({.endsAt = std::nullopt}));
    EXPECT_EQ(PauseTexts(endless, chosen, clockText).barFraction(fridayPrayerTime), std::nullopt);
    // A window of no length must not be divided by: 60 / 0 would be infinite and be held at 1,
    // while the expected fraction is 0.
    const PauseScreenState empty(values({.endsAt = fridayPrayerTime}));
    EXPECT_EQ(PauseTexts(empty, chosen, clockText).barFraction(fridayPrayerTime + 60), 0.0);

    // Outside a preview the moment is the date itself; a preview with an end shows a typical
    // moment of each mode.
    const Date now = fridayPrayerTime + 123;
    const PauseScreenState preview(values({.isPreview = true}));
    const PauseScreenState previewWithoutEnd(values({.isPreview = true, .endsAt = std::nullopt}));
    // In a preview the reminder shows ten minutes after the adhan, ending shows 14:40, twenty
    // minutes before the end, and passed shows 16:00, an hour after it.
    const std::tuple<Mode, Date, Date> moments[] = {
        {Mode::adhan, fridayPrayerTime, now},
        {Mode::reminder, fridayPrayerTime + 600, now},
        {Mode::ending, end - 1200, now},
        {Mode::passed, end + 3600, now},
    };
    // Checks three states for each mode: a preview with an end, a preview without one, and a live
    // screen. The last two must both return the date they were given.
    for (const auto& [mode, inPreview, otherwise] : moments) {
        EXPECT_EQ(PauseTexts(preview, chosen, clockText).moment(now, mode), inPreview);
        EXPECT_EQ(PauseTexts(previewWithoutEnd, chosen, clockText).moment(now, mode), otherwise);
        EXPECT_EQ(texts.moment(now, mode), otherwise);
    }
}

// After an answer: the going, snoozed and prayed texts, with their preview forms.
TEST(PauseTextsTest, AnswerTexts)
{
    // 13:15, the time that appears in the iftar and snoozed texts.
    const Date later = fridayPrayerTime + 900;
    // remindAt is the moment of a further reminder, if one was set; here the iftar cases have one
    // and the others do not.
    struct Case {
        Showing showing;
        bool discreet;
        std::optional<Date> remindAt;
        const char* title;
        const char* detail;
    };
    // Jumu'ah has its own title, but the later question is about Dhuhr, or Midday with discreet
    // names. In a preview the title stays as it would be and the detail alone changes, even when a
    // reminder time is passed, because nothing was really scheduled.
    const Case going[] = {
        {{}, false, std::nullopt, "Take your time", "We’ll ask about Asr when you’re back at your computer."},
        {{}, true, std::nullopt, "Take your time", "We’ll ask about Afternoon when you’re back at your computer."},
        {{.variant = PauseVariant::jumuah()}, false, std::nullopt, "Have a blessed Jumu‘ah",
            "We’ll ask about Dhuhr when you’re back at your computer."},
        {{.variant = PauseVariant::jumuah()}, true, std::nullopt, "Take your time",
            "We’ll ask about Midday when you’re back at your computer."},
        {{.variant = PauseVariant::iftar()}, false, later, "Enjoy your iftar", "We’ll remind you to pray Maghrib at 13:15."},
        {{.isPreview = true}, false, std::nullopt, "Take your time", "This is a preview, so nothing was set."},
        {{.variant = PauseVariant::iftar(), .isPreview = true}, false, later, "Enjoy your iftar",
            "This is a preview, so nothing was set."},
    };
    for (const auto& [showing, discreet, remindAt, title, detail] : going) {
        const PauseScreenState state(values(showing));
        const auto chosen = settings(discreet);
        const PauseTexts texts(state, chosen, clockText);
        // The detail serves as the label since several cases share the title "Take your time".
        EXPECT_EQ(texts.goingTitle(remindAt), QString::fromUtf8(title)) << detail;
        EXPECT_EQ(texts.goingDetail(remindAt), QString::fromUtf8(detail));
    }

    const auto chosen = settings();
    const PauseScreenState shown(values({}));
    const PauseScreenState preview(values({.isPreview = true}));
    const PauseScreenState endless(values({.endsAt = std::nullopt}));
    EXPECT_EQ(PauseTexts(shown, chosen, clockText).snoozedTitle(later), QStringLiteral("We'll remind you at 13:15"));
    EXPECT_EQ(PauseTexts(shown, chosen, clockText).snoozedDetail(),
        QStringLiteral("Asr time ends at 15:00. This screen closes in a moment."));
    // With no end there is no time to name, so the first sentence is left out and the closing one
    // stays.
    EXPECT_EQ(PauseTexts(endless, chosen, clockText).snoozedDetail(), QStringLiteral("This screen closes in a moment."));
    // The preview state does have an end, yet the notice about the preview takes the place of the
    // sentence about 15:00.
    EXPECT_EQ(PauseTexts(preview, chosen, clockText).snoozedDetail(),
        QStringLiteral("This is a preview, so no reminder was set. This screen closes in a moment."));
    EXPECT_EQ(PauseTexts(shown, chosen, clockText).prayedDetail(),
        QStringLiteral("Asr is saved in your tracker, only on this computer."));
    EXPECT_EQ(PauseTexts(preview, chosen, clockText).prayedDetail(), QStringLiteral("This is a preview, so nothing was saved."));

    // The symbol follows from the variant alone, without a state. Jumu'ah has one of its own
    // instead of that of dhuhr, while iftar shares its symbol with isha.
    const std::pair<PauseVariant, const char*> symbols[] = {
        {PauseVariant::prayer(PrayerName::fajr), "sun.horizon"},
        {PauseVariant::prayer(PrayerName::sunrise), "sunrise"},
        {PauseVariant::prayer(PrayerName::dhuhr), "sun.max"},
        {PauseVariant::prayer(PrayerName::asr), "sun.min"},
        {PauseVariant::prayer(PrayerName::maghrib), "sunset"},
        {PauseVariant::prayer(PrayerName::isha), "moon.stars"},
        {PauseVariant::jumuah(), "building.columns"},
        {PauseVariant::iftar(), "moon.stars"},
    };
    for (const auto& [variant, symbol] : symbols) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(PauseTexts::goingSymbol(variant), symbol);
    }
}
