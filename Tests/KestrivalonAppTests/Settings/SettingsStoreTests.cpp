#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordPrinters.h"

using namespace kestrivalon;

namespace {

const std::string_view settingsKey = SettingsStore::appSettingsKey;
const std::string_view logKey = SettingsStore::prayerLogKey;
const std::string_view backupKey = SettingsStore::unreadablePrayerLogKey;
const std::string_view settingsBackupKey = SettingsStore::unreadableAppSettingsKey;
const std::string_view tasbihKey = SettingsStore::tasbihSessionKey;

QByteArray bytes(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

// A record whose first member nests 100,000 arrays deep, with more members after it.
QByteArray deeplyNested(const char* rest)
{
    constexpr qsizetype depth = 100'000;
    return "{\"excusedDays\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + ", " + rest + "}";
}

const LocalDay today{2026, 12, 16};

PrayerLog logWith(PrayerAnswer answer, PrayerName prayer, LocalDay day = today)
{
    PrayerLog log;
    log.set(answer, prayer, day);
    return log;
}

TasbihSession counted(TasbihSession session, int beads)
{
    for (int bead = 0; bead < beads; ++bead) {
        session.increment();
    }
    return session;
}

class SettingsStoreTest : public testing::Test {
protected:
    FakeUserDefaults defaults;
    SettingsStore store{defaults};
    LogCapture log;
};


TEST_F(SettingsStoreTest, AFirstLaunchGivesDefaultsAndWritesAndLogsNothing)
{
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_EQ(store.loadPrayerLog(), PrayerLog());
    EXPECT_EQ(store.loadTasbih(), std::nullopt);
    EXPECT_EQ(defaults.writes, 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, SettingsAreReadFieldByFieldAndOnlyAWrongShapeFallsBackToDefaults)
{
    AppSettings whole;
    whole.location = Location("Leeds", 53.8, -1.55, "Europe/London", "GB");
    whole.onboardingCompleted = true;
    whole.tasbihShortcut = TasbihShortcut::optionCommandT;
    whole.prayersToMakeUp = 40;

    // Written before the notch, pause-screen, calendar and tracker options existed, and before
    // onboarding: the fields it has are kept, the rest take their defaults.
    const char* const olderRecord =
        R"({"location":{"name":"Leeds","latitude":53.8,"longitude":-1.55,"timeZoneIdentifier":"Europe/London"},)"
        R"("prayer":{"method":"moonsightingCommittee","asrMethod":"hanafi"},)"
        R"("reminders":{"preReminderMinutes":15,"snoozeMinutes":5,"soundName":"Ping"},)"
        R"("hijriDayOffset":1,"openOnHover":false})";
    AppSettings older;
    older.location = Location("Leeds", 53.8, -1.55, "Europe/London");
    older.prayer.method = CalculationMethodOption::moonsightingCommittee;
    older.prayer.asrMethod = AsrMethod::hanafi;
    older.reminders = ReminderSettings({.preReminderMinutes = 15, .snoozeMinutes = 5, .soundName = "Ping"});
    older.hijriDayOffset = 1;
    older.openOnHover = false;
    older.onboardingCompleted = true;

    AppSettings damaged;
    damaged.excusedDays = true;

    struct Case {
        const char* name;
        UserDefaultsValue stored;
        AppSettings expected;
        const char* logged;
    };
    const Case cases[] = {
        {"whole record", bytes(whole.toJson()), whole, nullptr},
        {"older record with fewer fields", bytes(olderRecord), older, nullptr},
        {"unreadable fields", bytes(R"({"hijriDayOffset":"one","reminders":[],"excusedDays":true})"), damaged,
            "kestrivalon.settings: Kestrivalon: could not read some saved settings (hijriDayOffset, reminders). Using "
            "their defaults and keeping the record as saved aside."},
        // A JSON value put there in place of the store's bytes is unreadable too, and kept.
        {"not bytes", Json{{"excusedDays", true}}, {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: The record is a JSON value, "
            "not the encoded data.). Using defaults."},
        {"not an object", bytes("[1, 2]"),
            {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: Expected to decode object but "
            "found array instead.). Using defaults."},
        {"not JSON", bytes(R"({"excusedDays": true)"),
            {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: The given data was not valid "
            "JSON.). Using defaults."},
        {"nested too deep", deeplyNested(R"("openOnHover": false)"),
            {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: The given data nests deeper "
            "than 256 levels.). Using defaults."},
    };
    for (const auto& testCase : cases) {
        FakeUserDefaults caseDefaults;
        caseDefaults.set(testCase.stored, settingsKey);
        caseDefaults.writes = 0;
        LogCapture caseLog;
        EXPECT_EQ(SettingsStore(caseDefaults).load(), testCase.expected) << testCase.name;
        EXPECT_EQ(caseLog.lines(), testCase.logged ? QStringList{testCase.logged} : QStringList()) << testCase.name;
        EXPECT_EQ(caseDefaults.object(settingsKey), testCase.stored) << testCase.name << ": left as it is";
        // Bytes that did not decode, or not all of whose fields did, are also kept aside; nothing
        // else is written.
        const bool unreadable = testCase.logged != nullptr;
        const auto keptAside = caseDefaults.object(settingsBackupKey);
        EXPECT_EQ(keptAside, unreadable ? std::optional(testCase.stored) : std::nullopt) << testCase.name;
        EXPECT_EQ(caseDefaults.writes, unreadable ? 1 : 0) << testCase.name;
    }
}

TEST_F(SettingsStoreTest, SavingWritesTheJsonBytesAndAFailedEncodingKeepsThePreviousRecord)
{
    AppSettings settings;
    settings.location = Location::mecca();
    settings.pauseScreen = false;
    store.save(settings);
    EXPECT_EQ(defaults.data(settingsKey), bytes(settings.toJson()));
    EXPECT_EQ(store.load(), settings);

    AppSettings unencodable = settings;
    unencodable.location->name = "\xff not UTF-8";
    unencodable.excusedDays = true;
    store.save(unencodable);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(
        log.lines()[0].startsWith("kestrivalon.settings: Kestrivalon: could not save settings ([json.exception"))
        << log.lines()[0];
    EXPECT_TRUE(log.lines()[0].endsWith(").")) << log.lines()[0];
    EXPECT_EQ(store.load(), settings);
}

TEST_F(SettingsStoreTest, ACoordinateJsonCannotHoldIsAFailedEncodingThatKeepsThePreviousRecord)
{
    AppSettings settings;
    settings.location = Location::mecca();
    store.save(settings);
    const auto saved = defaults.data(settingsKey);

    // JSON has no NaN or infinity: written as null, the place would be lost at the next launch.
    for (const double coordinate :
        {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(coordinate);
        log.clear();
        AppSettings unencodable = settings;
        unencodable.location->longitude = coordinate;
        store.save(unencodable);
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].startsWith(
            "kestrivalon.settings: Kestrivalon: could not save settings (location.longitude: Unable to encode "))
            << log.lines()[0];
        EXPECT_EQ(defaults.data(settingsKey), saved);
        EXPECT_EQ(store.load(), settings);
    }
}

TEST_F(SettingsStoreTest, AnUnreadablePrayerLogIsCopiedAsideExactlyNeverOverAnEarlierBackup)
{
    struct Case {
        const char* name;
        QByteArray stored;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", QByteArray("\x00\xff{\"days\": [", 12),
            "kestrivalon.settings: Kestrivalon: could not read the saved prayer marks (<root>: The given data was not "
            "valid JSON.). Kept a backup."},
        {"no prayer name",
            bytes(R"({"days":[{"day":{"year":2026,"month":12,"day":15},"prayers":["fajr","tahajjud"]}]})"),
            "kestrivalon.settings: Kestrivalon: could not read the saved prayer marks (days[0].prayers[1]: Cannot "
            "initialize from invalid raw value tahajjud.). Kept a backup."},
        {"nested too deep", deeplyNested(R"("days": [])"),
            "kestrivalon.settings: Kestrivalon: could not read the saved prayer marks (<root>: The given data nests "
            "deeper than 256 levels.). Kept a backup."},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeUserDefaults caseDefaults;
        caseDefaults.set(testCase.stored, logKey);
        caseDefaults.set(QByteArray("an older copy"), backupKey);
        LogCapture caseLog;
        SettingsStore caseStore(caseDefaults);

        EXPECT_EQ(caseStore.loadPrayerLog(), PrayerLog());
        EXPECT_EQ(caseLog.lines(), QStringList{testCase.logged});
        EXPECT_EQ(caseDefaults.data(logKey), testCase.stored);
        // An earlier backup is never overwritten: these bytes go beside it.
        EXPECT_EQ(caseDefaults.data(backupKey), QByteArray("an older copy"));
        EXPECT_EQ(caseDefaults.data(std::string(backupKey) + ".2"), testCase.stored);

        // The next launch meets the same bytes: they are kept aside already.
        const int writes = caseDefaults.writes;
        EXPECT_EQ(SettingsStore(caseDefaults).loadPrayerLog(), PrayerLog());
        EXPECT_EQ(caseDefaults.writes, writes);
        EXPECT_FALSE(caseDefaults.object(std::string(backupKey) + ".3").has_value());

        // The first mark replaces the unreadable record with one that holds only that mark.
        const PrayerLog firstMark = logWith(PrayerAnswer::prayed, PrayerName::dhuhr);
        caseStore.savePrayerLog(firstMark);
        EXPECT_EQ(caseDefaults.data(logKey), bytes(firstMark.toJson()));
        EXPECT_EQ(caseStore.loadPrayerLog(), firstMark);
        EXPECT_EQ(caseDefaults.data(std::string(backupKey) + ".2"), testCase.stored);
        EXPECT_EQ(caseLog.lines().size(), 2);

        // Later unreadable marks go to the next free place, the earlier backups stay.
        caseDefaults.set(QByteArray("[later garbage"), logKey);
        EXPECT_EQ(caseStore.loadPrayerLog(), PrayerLog());
        EXPECT_EQ(caseDefaults.data(backupKey), QByteArray("an older copy"));
        EXPECT_EQ(caseDefaults.data(std::string(backupKey) + ".2"), testCase.stored);
        EXPECT_EQ(caseDefaults.data(std::string(backupKey) + ".3"), QByteArray("[later garbage"));
    }
}

TEST_F(SettingsStoreTest, UnreadableSettingsAreKeptAsideWithoutOverwritingAnEarlierBackup)
{
    defaults.set(bytes("[1]"), settingsKey);
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_EQ(defaults.data(settingsBackupKey), bytes("[1]"));
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_FALSE(defaults.object(std::string(settingsBackupKey) + ".2").has_value()) << "kept once";

    defaults.set(bytes("[2]"), settingsKey);
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_EQ(defaults.data(settingsBackupKey), bytes("[1]"));
    EXPECT_EQ(defaults.data(std::string(settingsBackupKey) + ".2"), bytes("[2]"));
    EXPECT_EQ(log.lines().size(), 3);

    // Saving replaces the unreadable record, not its backups.
    store.save(AppSettings());
    EXPECT_EQ(defaults.data(settingsKey), bytes(AppSettings().toJson()));
    EXPECT_EQ(defaults.data(settingsBackupKey), bytes("[1]"));
}

TEST_F(SettingsStoreTest, ARecordStoredAsAJsonValueIsKeptAsideLikeUnreadableBytes)
{
    PrayerLog marks = logWith(PrayerAnswer::prayed, PrayerName::asr);
    AppSettings settings;
    settings.openOnHover = false;
    const Json storedLog{{"value", marks.toJson()}};
    const Json storedSettings = settings.toJson();
    // A session of 12 of 33, written by hand in the file's value form.
    const Json storedTasbih = counted(TasbihSession::afterSalah(), 12).toJson();
    defaults.set(storedLog, logKey);
    defaults.set(storedSettings, settingsKey);
    defaults.set(storedTasbih, tasbihKey);
    defaults.where = "/home/u/defaults.json";
    EXPECT_TRUE(store.takeNotice().isEmpty());

    EXPECT_EQ(store.loadPrayerLog(), PrayerLog());
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_EQ(store.loadTasbih(), std::nullopt);
    // Each copy is named for the user: the file and the key.
    EXPECT_EQ(store.takeNotice(),
        (StorageNotice{.keptAside = true,
            .copies = {KeptCopy{"/home/u/defaults.json", "prayerLog.v1.unreadable"},
                KeptCopy{"/home/u/defaults.json", "appSettings.v1.unreadable"},
                KeptCopy{"/home/u/defaults.json", "tasbihSession.v1.unreadable"}}}));
    EXPECT_EQ(defaults.object(backupKey), UserDefaultsValue(storedLog));
    EXPECT_EQ(defaults.object(settingsBackupKey), UserDefaultsValue(storedSettings));
    EXPECT_EQ(defaults.object(SettingsStore::unreadableTasbihSessionKey), UserDefaultsValue(storedTasbih));
    EXPECT_EQ(log.lines(),
        QStringList({"kestrivalon.settings: Kestrivalon: could not read the saved prayer marks (<root>: The record is a "
                     "JSON value, not the encoded data.). Kept a backup.",
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: The record is a JSON value, "
            "not the encoded data.). Using defaults.",
            "kestrivalon.settings: Kestrivalon: could not read the saved tasbih (<root>: The record is a JSON value, "
            "not the encoded data.). Kept a backup."}));

    // Saving the empty tracker and no session back, as the model does, loses nothing: the copies stay.
    store.savePrayerLog(PrayerLog());
    store.saveTasbih(std::nullopt);
    EXPECT_EQ(defaults.object(backupKey), UserDefaultsValue(storedLog));
    EXPECT_EQ(defaults.object(SettingsStore::unreadableTasbihSessionKey), UserDefaultsValue(storedTasbih));
    EXPECT_FALSE(defaults.object(tasbihKey));
}

namespace {

// A user's settings with a place and a timetable of 11 days, as stored.
Json storedSettingsWithTimetable()
{
    AppSettings settings;
    settings.location = Location("Leeds", 53.8, -1.55, "Europe/London", "GB");
    settings.onboardingCompleted = true;
    settings.prayer.method = CalculationMethodOption::moonsightingCommittee;
    settings.hijriDayOffset = 1;
    std::map<LocalDay, MosqueDay> rows;
    for (int day = 0; day < 11; ++day) {
        rows.emplace(today.adding(day),
            MosqueDay(*ClockTime::make(300), std::nullopt, *ClockTime::make(750), *ClockTime::make(900),
                *ClockTime::make(1000), *ClockTime::make(1100), {}));
    }
    settings.mosqueTimetable = MosqueTimetable("Local mosque", std::move(rows), {});
    settings.useMosqueTimetable = true;
    return settings.toJson();
}

} // namespace

TEST_F(SettingsStoreTest, AValueReplacedByItsDefaultIsKeptAsideAtOnceAndAValueReadInAnotherFormIsNot)
{
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        std::vector<std::string> reset;
    };
    const Case cases[] = {
        {"a place as a text", [](Json& record) { record["location"] = "Leeds"; }, {"location"}},
        {"a place off the globe", [](Json& record) { record["location"]["latitude"] = 123.0; }, {"location"}},
        {"a method by its name", [](Json& record) { record["prayer"]["method"] = "Moonsighting Committee"; },
            {"prayer"}},
        {"reminders as a list", [](Json& record) { record["reminders"] = Json::array({1}); }, {"reminders"}},
        {"a prayer that is none", [](Json& record) { record["reminders"]["enabledPrayers"] = {"fajr", "jumuah"}; },
            {"reminders"}},
        {"a tone this version does not have", [](Json& record) { record["reminders"]["soundName"] = "Bell"; },
            {"reminders"}},
        {"a day offset as a text", [](Json& record) { record["hijriDayOffset"] = "x"; }, {"hijriDayOffset"}},
        {"a timetable with one bad row",
            [](Json& record) { record["mosqueTimetable"]["days"][3]["times"]["fajr"] = "soon"; }, {"mosqueTimetable"}},
        {"several, named in the record's order",
            [](Json& record) {
                record["notchAnimation"] = "bouncy";
                record["location"] = 5;
            },
            {"location", "notchAnimation"}},
        // Read as the reading rules say, with nothing lost, however it is written: nothing to keep.
        {"a day offset beyond its range", [](Json& record) { record["hijriDayOffset"] = 5; }, {}},
        {"a field of a later version", [](Json& record) { record["laterField"] = true; }, {}},
        {"prayers in another order",
            [](Json& record) { record["reminders"]["enabledPrayers"] = {"isha", "fajr", "asr", "dhuhr", "maghrib"}; },
            {}},
        {"a volume above the loudest", [](Json& record) { record["reminders"]["soundVolume"] = 1.5; }, {}},
        {"a volume written as an integer", [](Json& record) { record["reminders"]["soundVolume"] = 1; }, {}},
        {"Jumu'ah times out of order", [](Json& record) { record["mosqueTimetable"]["jumuah"] = {810, 750}; }, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeUserDefaults caseDefaults;
        caseDefaults.where = "/home/u/defaults.json";
        Json record = storedSettingsWithTimetable();
        testCase.damage(record);
        const QByteArray stored = bytes(record);
        caseDefaults.set(stored, settingsKey);
        caseDefaults.writes = 0;
        SettingsStore caseStore(caseDefaults);

        // Read by the record's reading rules: a value that does not read at its default, the rest as
        // stored. The record as it was is kept beside it at once, and the user told.
        AppSettings settings = caseStore.load();
        EXPECT_EQ(settings.location.has_value(), std::ranges::find(testCase.reset, "location") == testCase.reset.end());
        const StorageNotice notice = caseStore.takeNotice();
        if (testCase.reset.empty()) {
            EXPECT_EQ(caseDefaults.writes, 0);
            EXPECT_TRUE(notice.isEmpty());
            settings.openOnHover = false;
            EXPECT_EQ(caseStore.save(settings), StoreOutcome::saved);
            EXPECT_FALSE(caseDefaults.object(settingsBackupKey));
            EXPECT_TRUE(caseStore.takeNotice().isEmpty());
            continue;
        }
        EXPECT_EQ(caseDefaults.writes, 1);
        EXPECT_EQ(caseDefaults.data(settingsBackupKey), stored);
        EXPECT_EQ(notice,
            (StorageNotice{.keptAside = true,
                .copies = {KeptCopy{"/home/u/defaults.json", "appSettings.v1.unreadable"}},
                .resetSettings = testCase.reset}));

        // Saves keep the copy as it is, and make no other.
        settings.openOnHover = false;
        EXPECT_EQ(caseStore.save(settings), StoreOutcome::saved);
        EXPECT_EQ(caseStore.load(), settings);
        settings.discreetNames = true;
        caseStore.save(settings);
        SettingsStore(caseDefaults).save(settings);
        EXPECT_EQ(caseDefaults.data(settingsBackupKey), stored);
        EXPECT_FALSE(caseDefaults.object(std::string(settingsBackupKey) + ".2"));
        EXPECT_TRUE(caseStore.takeNotice().isEmpty());
    }

    // A copy that the defaults cannot hold is told at once, and the save that would replace the
    // record is not made either: the record stays as it was.
    FakeUserDefaults full;
    Json record = storedSettingsWithTimetable();
    record["location"] = "Leeds";
    full.set(bytes(record), settingsKey);
    full.failures.emplace(std::string(settingsBackupKey), StoreOutcome::refused);
    SettingsStore fullStore(full);
    AppSettings settings = fullStore.load();
    EXPECT_TRUE(fullStore.takeNotice().notSaved);
    settings.openOnHover = false;
    EXPECT_EQ(fullStore.save(settings), StoreOutcome::refused);
    EXPECT_EQ(full.data(settingsKey), bytes(record));
    EXPECT_TRUE(fullStore.takeNotice().notSaved);
}

TEST_F(SettingsStoreTest, PerPrayerReminderOptionsKeepTheEntriesThatReadAndKeepTheRecordAsideForTheRest)
{
    const PrayerReminderOptions fajr(25, ReminderSound::tone(std::string(ReminderSettings::defaultSoundName)));
    struct Case {
        const char* name;
        const char* options;
        std::map<PrayerName, PrayerReminderOptions> kept;
        bool keptAside;
    };
    const Case cases[] = {
        {"every entry reads", R"({"fajr":{"beforeMinutes":25}})", {{PrayerName::fajr, fajr}}, false},
        {"a null entry", R"({"fajr":{"beforeMinutes":25},"dhuhr":null})", {{PrayerName::fajr, fajr}},
            false},
        {"an entry as a number", R"({"fajr":{"beforeMinutes":25},"dhuhr":5})", {{PrayerName::fajr, fajr}}, true},
        {"a key that names no prayer", R"({"fajr":{"beforeMinutes":25},"jumuah":{"beforeMinutes":5}})",
            {{PrayerName::fajr, fajr}}, true},
        {"minutes as a text", R"({"fajr":{"beforeMinutes":25},"isha":{"beforeMinutes":"5"}})",
            {{PrayerName::fajr, fajr},
                {PrayerName::isha,
                    PrayerReminderOptions(PrayerReminderOptions::defaultBeforeMinutes,
                        ReminderSound::tone(std::string(ReminderSettings::defaultSoundName)))}},
            true},
        {"only a bare number", R"({"fajr":5})", {}, true},
        {"a list", R"([{"beforeMinutes":25}])", {}, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeUserDefaults caseDefaults;
        Json record = storedSettingsWithTimetable();
        record["reminders"]["prayerOptions"] = json::parse(testCase.options);
        const QByteArray stored = bytes(record);
        caseDefaults.set(stored, settingsKey);
        SettingsStore caseStore(caseDefaults);

        EXPECT_EQ(caseStore.load().reminders.prayerOptions(), testCase.kept);
        EXPECT_EQ(caseDefaults.data(settingsBackupKey),
            testCase.keptAside ? std::optional(stored) : std::optional<QByteArray>());
        EXPECT_EQ(caseStore.takeNotice().resetSettings,
            testCase.keptAside ? std::vector<std::string>{"reminders"} : std::vector<std::string>{});
    }
}

TEST_F(SettingsStoreTest, EachSaveTellsWhatBecameOfIt)
{
    EXPECT_EQ(store.save(AppSettings()), StoreOutcome::saved);
    defaults.failures.emplace(std::string(settingsKey), StoreOutcome::notWritten);
    EXPECT_EQ(store.save(AppSettings()), StoreOutcome::notWritten);
    defaults.largestBytes = 10;
    EXPECT_EQ(store.savePrayerLog(logWith(PrayerAnswer::late, PrayerName::asr)), StoreOutcome::refused);
    AppSettings unencodable;
    unencodable.location = Location("Nowhere", std::nan(""), 0, "UTC");
    EXPECT_EQ(store.save(unencodable), StoreOutcome::refused) << "a failed encoding";
}

TEST_F(SettingsStoreTest, APrayerLogWithoutDaysRemovesItsKey)
{
    PrayerLog marks = logWith(PrayerAnswer::late, PrayerName::asr);
    marks.set(PrayerAnswer::prayed, PrayerName::fajr, today.adding(1));
    store.savePrayerLog(marks);
    EXPECT_EQ(store.loadPrayerLog(), marks);

    marks.set(std::nullopt, PrayerName::asr, today);
    marks.set(std::nullopt, PrayerName::fajr, today.adding(1));
    ASSERT_TRUE(marks.days().empty());
    store.savePrayerLog(marks);
    EXPECT_FALSE(defaults.object(logKey));
    EXPECT_EQ(store.loadPrayerLog(), PrayerLog());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, OnlyATasbihInProgressIsLoadedOrSaved)
{
    const TasbihSession inProgress = counted(TasbihSession::afterSalah(), 40);
    const TasbihSession finished = counted(TasbihSession::istighfar(), 100);
    const TasbihSession uncounted = TasbihSession::istighfar();
    ASSERT_TRUE(finished.isFinished());

    for (const auto& stored : {finished, uncounted}) {
        defaults.set(bytes(stored.toJson()), tasbihKey);
        defaults.writes = 0;
        EXPECT_EQ(store.loadTasbih(), std::nullopt) << testing::PrintToString(stored);
        EXPECT_EQ(defaults.writes, 0) << "the key stays until the next save";
    }
    defaults.set(bytes(inProgress.toJson()), tasbihKey);
    EXPECT_EQ(store.loadTasbih(), inProgress);

    for (const auto& saved :
        {std::optional<TasbihSession>(), std::optional(finished), std::optional(uncounted)}) {
        defaults.set(QByteArray("present"), tasbihKey);
        store.saveTasbih(saved);
        EXPECT_FALSE(defaults.object(tasbihKey)) << testing::PrintToString(saved);
    }
    store.saveTasbih(inProgress);
    EXPECT_EQ(defaults.data(tasbihKey), bytes(inProgress.toJson()));
    EXPECT_EQ(store.loadTasbih(), inProgress);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, TasbihFailuresAreLoggedAndLeaveTheStoredBytes)
{
    const QByteArray unreadable = bytes(R"({"title":"Istighfar","phraseIndex":0,"current":3,"isFinished":false})");
    defaults.set(unreadable, tasbihKey);
    EXPECT_EQ(store.loadTasbih(), std::nullopt);
    EXPECT_EQ(log.lines(),
        QStringList{"kestrivalon.settings: Kestrivalon: could not read the saved tasbih (<root>: No value associated "
                    "with key \"phrases\".). Kept a backup."});
    EXPECT_EQ(defaults.data(tasbihKey), unreadable);
    EXPECT_EQ(defaults.data(SettingsStore::unreadableTasbihSessionKey), unreadable);

    log.clear();
    store.saveTasbih(counted(TasbihSession("\xff", {Dhikr::astaghfirullah()}), 3));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("kestrivalon.settings: Kestrivalon: could not save the tasbih ("))
        << log.lines()[0];
    EXPECT_EQ(defaults.data(tasbihKey), unreadable);
}

TEST(SettingsStoreMergeTest, BeadsCountedInTwoWritersAddUpAndAnyOtherChangeIsTheLaterOne)
{
    const auto stored = [](const std::optional<TasbihSession>& session) -> std::optional<UserDefaultsValue> {
        return session ? std::optional<UserDefaultsValue>(bytes(session->toJson())) : std::nullopt;
    };
    const auto custom = [](int beads) { return counted(TasbihSession::custom(Dhikr::subhanAllah(), 100), beads); };
    struct Case {
        const char* name;
        std::optional<UserDefaultsValue> base;
        std::optional<UserDefaultsValue> mine;
        std::optional<UserDefaultsValue> theirs;
        std::optional<UserDefaultsValue> expected;
    };
    const Case cases[] = {
        {"counted in both", stored(custom(10)), stored(custom(12)), stored(custom(40)), stored(custom(42))},
        {"counted to the end: no session left", stored(custom(10)), stored(custom(60)), stored(custom(60)),
            std::nullopt},
        {"reset here", stored(custom(10)), stored(custom(1)), stored(custom(40)), stored(custom(1))},
        {"another session here", stored(custom(10)), stored(counted(TasbihSession::istighfar(), 3)),
            stored(custom(40)), stored(counted(TasbihSession::istighfar(), 3))},
        {"ended there", stored(custom(10)), stored(custom(12)), std::nullopt, stored(custom(12))},
        {"none before", std::nullopt, stored(custom(2)), stored(custom(40)), stored(custom(2))},
        {"unreadable there", stored(custom(10)), stored(custom(12)), bytes("{"), stored(custom(12))},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto merged = SettingsStore::mergeTasbih(testCase.base, testCase.mine, testCase.theirs);
        ASSERT_TRUE(merged);
        EXPECT_EQ(*merged, testCase.expected);
    }
}

TEST(SettingsStoreMergeTest, AnotherWritersSettingThatDoesNotReadStaysAsWrittenForTheReadingThatKeepsItAside)
{
    AppSettings base;
    base.location = Location::mecca();
    AppSettings mine = base;
    mine.openOnHover = false;
    Json theirs = base.toJson();
    theirs["prayersToMakeUp"] = 12;
    theirs["notchAnimation"] = "bouncy";

    const auto merged = SettingsStore::mergeSettings(bytes(base.toJson()), bytes(mine.toJson()), bytes(theirs));
    ASSERT_TRUE(merged && *merged);
    const Json record = json::parse(std::get<QByteArray>(**merged).toStdString());
    EXPECT_EQ(record.at("notchAnimation"), "bouncy");
    EXPECT_EQ(record.at("prayersToMakeUp"), 12);
    EXPECT_EQ(record.at("openOnHover"), false);

    // Read as any stored record: the record is kept aside, and the user told.
    FakeUserDefaults defaults;
    defaults.set(std::get<QByteArray>(**merged), settingsKey);
    SettingsStore store(defaults);
    EXPECT_EQ(store.load().prayersToMakeUp, 12);
    EXPECT_EQ(defaults.data(settingsBackupKey), std::get<QByteArray>(**merged));
    EXPECT_EQ(store.takeNotice().resetSettings, std::vector<std::string>{"notchAnimation"});
}

TEST(SettingsStoreFileTest, UnreadablePrayerMarksSurviveInTheFileByteForByte)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    QByteArray garbage;
    for (int value = 255; value >= 0; --value) {
        garbage.append(static_cast<char>(value));
    }
    {
        FileUserDefaults defaults(path);
        defaults.set(garbage, SettingsStore::prayerLogKey);
        LogCapture log;
        EXPECT_EQ(SettingsStore(defaults).loadPrayerLog(), PrayerLog());
        EXPECT_EQ(log.lines().size(), 1);
    }
    const FileUserDefaults reopened(path);
    EXPECT_EQ(reopened.data(SettingsStore::unreadablePrayerLogKey), garbage);
    EXPECT_EQ(reopened.data(SettingsStore::prayerLogKey), garbage);
}

// Years of marks with every answer, days without any, and gaps between days.
PrayerLog longTracker(int days)
{
    PrayerLog log;
    LocalDay day(1971, 1, 1);
    for (int index = 0; index < days; ++index, day = day.adding(index % 11 == 0 ? 2 : 1)) {
        for (std::size_t prayer = 0; prayer < prayers.size(); ++prayer) {
            const auto choice = (static_cast<std::size_t>(index) * 7 + prayer * 3) % 7;
            if (choice < allCases<PrayerAnswer>().size()) {
                log.set(allCases<PrayerAnswer>()[choice], prayers[prayer], day);
            }
        }
    }
    return log;
}

// Which file the path names, and when it was last written: a save replaces the file.
struct FileStamp {
    ino_t inode = 0;
    timespec modified{};

    explicit FileStamp(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            inode = status.st_ino;
            modified = status.st_mtim;
        }
    }
    friend bool operator==(const FileStamp& lhs, const FileStamp& rhs)
    {
        return lhs.inode == rhs.inode && lhs.modified.tv_sec == rhs.modified.tv_sec
            && lhs.modified.tv_nsec == rhs.modified.tv_nsec;
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SettingsStoreFileTest, ALongTrackerReadsBackExactlyAndTheSameTrackerIsNotWrittenAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    const PrayerLog tracker = longTracker(20'000);
    ASSERT_EQ(tracker.days().size(), 20'000U);
    std::optional<QByteArray> stored;
    {
        FileUserDefaults defaults(path);
        ASSERT_EQ(SettingsStore(defaults).savePrayerLog(tracker), StoreOutcome::saved);
        stored = defaults.data(SettingsStore::prayerLogKey);
    }
    const QByteArray written = fileBytes(path);
    const FileStamp stamp(path);

    FileUserDefaults reopened(path);
    SettingsStore store(reopened);
    const PrayerLog read = store.loadPrayerLog();
    EXPECT_EQ(read, tracker);
    EXPECT_EQ(reopened.data(SettingsStore::prayerLogKey), stored);

    EXPECT_EQ(store.savePrayerLog(read), StoreOutcome::saved);
    EXPECT_EQ(FileStamp(path), stamp) << "the same tracker again touches nothing";
    EXPECT_EQ(fileBytes(path), written);
}

TEST(SettingsStoreFileTest, OpeningAndReadingEveryRecordLeavesTheFileUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    const TasbihSession session = counted(TasbihSession::istighfar(), 5);
    {
        FileUserDefaults defaults(path);
        SettingsStore store(defaults);
        store.save(AppSettings());
        store.savePrayerLog(longTracker(400));
        store.saveTasbih(session);
        defaults.set(Json(12.5), "a value");
    }
    const QByteArray written = fileBytes(path);
    const FileStamp stamp(path);

    FileUserDefaults reopened(path);
    SettingsStore store(reopened);
    EXPECT_EQ(store.load(), AppSettings());
    EXPECT_EQ(store.loadPrayerLog(), longTracker(400));
    // As the start does: the session is handed straight back.
    const auto loaded = store.loadTasbih();
    EXPECT_EQ(loaded, session);
    EXPECT_EQ(store.saveTasbih(loaded), StoreOutcome::saved);
    EXPECT_EQ(reopened.set(Json(12.5), "a value"), StoreOutcome::saved);
    EXPECT_EQ(FileStamp(path), stamp);
    EXPECT_EQ(fileBytes(path), written);
    // Beside it only the lock the first saves took.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"defaults.json", "defaults.json.lock"}));
}

} // namespace
