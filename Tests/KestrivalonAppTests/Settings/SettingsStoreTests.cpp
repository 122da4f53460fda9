#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// Small records with the decoding styles of the real ones: the settings read each field on
// their own, the log and the session are strict.
struct TestSettings {
    int volume = 5;
    std::string sound = "Glass";

    Json toJson() const { return Json{{"volume", volume}, {"sound", sound}}; }
    static TestSettings fromJson(const Json& value, const CodingPath& path)
    {
        json::requireObject(value, path);
        TestSettings settings;
        settings.volume = json::readLenientMember(value, "volume", json::integer<int>).value_or(settings.volume);
        settings.sound = json::readLenientMember(value, "sound", json::string).value_or(settings.sound);
        return settings;
    }
    friend bool operator==(const TestSettings&, const TestSettings&) = default;
};

struct TestLog {
    std::vector<int> days;

    Json toJson() const { return Json{{"days", days}}; }
    static TestLog fromJson(const Json& value, const CodingPath& path)
    {
        TestLog log;
        const Json& days = json::requireArray(json::requireMember(value, "days", path), path / "days");
        for (std::size_t index = 0; index < days.size(); ++index) {
            log.days.push_back(json::readInteger<int>(days[index], (path / "days")[index]));
        }
        return log;
    }
    friend bool operator==(const TestLog&, const TestLog&) = default;
};

struct TestTasbih {
    std::string title;
    int totalCount = 0;
    bool isFinished = false;

    Json toJson() const { return Json{{"title", title}, {"totalCount", totalCount}, {"isFinished", isFinished}}; }
    static TestTasbih fromJson(const Json& value, const CodingPath& path)
    {
        return TestTasbih{json::readMember(value, "title", path, json::string),
            json::readMember(value, "totalCount", path, json::integer<int>),
            json::readMember(value, "isFinished", path, json::boolean)};
    }
    friend bool operator==(const TestTasbih&, const TestTasbih&) = default;
};

struct TestRecords {
    using Settings = TestSettings;
    using Log = TestLog;
    using Tasbih = TestTasbih;
    static bool holdsNoDay(const TestLog& log) { return log.days.empty(); }
    static bool isWorthKeeping(const TestTasbih& session) { return !session.isFinished && session.totalCount >= 1; }
};

using Store = BasicSettingsStore<TestRecords>;

const std::string_view settingsKey = SettingsStoreBase::appSettingsKey;
const std::string_view logKey = SettingsStoreBase::prayerLogKey;
const std::string_view backupKey = SettingsStoreBase::unreadablePrayerLogKey;
const std::string_view tasbihKey = SettingsStoreBase::tasbihSessionKey;

QByteArray bytes(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

class SettingsStoreTest : public testing::Test {
protected:
    FakeUserDefaults defaults;
    Store store{defaults};
    LogCapture log;
};

} // namespace

TEST_F(SettingsStoreTest, AFirstLaunchGivesDefaultsAndWritesAndLogsNothing)
{
    EXPECT_EQ(store.load(), TestSettings());
    EXPECT_EQ(store.loadPrayerLog(), TestLog());
    EXPECT_EQ(store.loadTasbih(), std::nullopt);
    EXPECT_EQ(defaults.writes, 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, SettingsAreReadFieldByFieldAndOnlyAWrongShapeFallsBackToDefaults)
{
    struct Case {
        const char* name;
        UserDefaultsValue stored;
        TestSettings expected;
        const char* logged;
    };
    const Case cases[] = {
        {"whole record", bytes({{"volume", 7}, {"sound", "Pop"}}), {7, "Pop"}, nullptr},
        {"older record with fewer fields", bytes({{"volume", 7}}), {7, "Glass"}, nullptr},
        {"unreadable field", bytes({{"volume", "loud"}, {"sound", "Pop"}}), {5, "Pop"}, nullptr},
        {"not bytes", Json{{"volume", 7}}, {}, nullptr},
        {"not an object", bytes({1, 2}),
            {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: Expected to decode object but "
            "found array instead.). Using defaults."},
        {"not JSON", QByteArray("{\"volume\": 7"),
            {},
            "kestrivalon.settings: Kestrivalon: could not read saved settings (<root>: The given data was not valid "
            "JSON.). Using defaults."},
    };
    for (const auto& testCase : cases) {
        FakeUserDefaults caseDefaults;
        caseDefaults.set(testCase.stored, settingsKey);
        caseDefaults.writes = 0;
        LogCapture caseLog;
        EXPECT_EQ(Store(caseDefaults).load(), testCase.expected) << testCase.name;
        EXPECT_EQ(caseLog.lines(), testCase.logged ? QStringList{testCase.logged} : QStringList()) << testCase.name;
        EXPECT_EQ(caseDefaults.writes, 0) << testCase.name << ": the stored value is left as it is";
    }
}

TEST_F(SettingsStoreTest, SavingWritesTheJsonBytesAndAFailedEncodingKeepsThePreviousRecord)
{
    store.save({7, "Pop"});
    EXPECT_EQ(defaults.data(settingsKey), bytes({{"volume", 7}, {"sound", "Pop"}}));
    EXPECT_EQ(store.load(), (TestSettings{7, "Pop"}));

    store.save({8, "\xff not UTF-8"});
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("kestrivalon.settings: Kestrivalon: could not save settings ([json.exception"))
        << log.lines()[0];
    EXPECT_TRUE(log.lines()[0].endsWith(").")) << log.lines()[0];
    EXPECT_EQ(store.load(), (TestSettings{7, "Pop"}));
}

TEST_F(SettingsStoreTest, AnUnreadablePrayerLogIsCopiedAsideExactlyUntilTheNextSave)
{
    const QByteArray garbage("\x00\xff{\"days\": [", 12);
    defaults.set(garbage, logKey);
    defaults.set(QByteArray("an older copy"), backupKey);

    EXPECT_EQ(store.loadPrayerLog(), TestLog());
    EXPECT_EQ(log.lines(),
        QStringList{"kestrivalon.settings: Kestrivalon: could not read the saved prayer marks (<root>: The given data "
                    "was not valid JSON.). Kept a backup."});
    EXPECT_EQ(defaults.data(backupKey), garbage);
    EXPECT_EQ(defaults.data(logKey), garbage);

    // The next launch meets the same bytes and copies them again.
    defaults.set(QByteArray("changed meanwhile"), backupKey);
    EXPECT_EQ(Store(defaults).loadPrayerLog(), TestLog());
    EXPECT_EQ(defaults.data(backupKey), garbage);

    store.savePrayerLog({{3}});
    EXPECT_EQ(store.loadPrayerLog(), TestLog{{3}});
    EXPECT_EQ(defaults.data(backupKey), garbage);
    EXPECT_EQ(log.lines().size(), 2);
}

TEST_F(SettingsStoreTest, APrayerLogWithoutDaysRemovesItsKey)
{
    store.savePrayerLog({{1, 2}});
    EXPECT_EQ(defaults.data(logKey), bytes({{"days", {1, 2}}}));
    store.savePrayerLog({});
    EXPECT_FALSE(defaults.object(logKey));
    EXPECT_EQ(store.loadPrayerLog(), TestLog());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, OnlyATasbihInProgressIsLoadedOrSaved)
{
    const TestTasbih inProgress{"After salah", 12, false};
    const TestTasbih finished{"After salah", 100, true};
    const TestTasbih uncounted{"After salah", 0, false};

    for (const auto& stored : {finished, uncounted}) {
        defaults.set(bytes(stored.toJson()), tasbihKey);
        defaults.writes = 0;
        EXPECT_EQ(store.loadTasbih(), std::nullopt) << stored.toJson();
        EXPECT_EQ(defaults.writes, 0) << "the key stays until the next save";
    }
    defaults.set(bytes(inProgress.toJson()), tasbihKey);
    EXPECT_EQ(store.loadTasbih(), inProgress);

    for (const auto& saved : {std::optional<TestTasbih>(), std::optional(finished), std::optional(uncounted)}) {
        defaults.set(QByteArray("present"), tasbihKey);
        store.saveTasbih(saved);
        EXPECT_FALSE(defaults.object(tasbihKey)) << (saved ? saved->toJson() : Json());
    }
    store.saveTasbih(inProgress);
    EXPECT_EQ(defaults.data(tasbihKey), bytes(inProgress.toJson()));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();
}

TEST_F(SettingsStoreTest, TasbihFailuresAreLoggedAndLeaveTheStoredBytes)
{
    const QByteArray unreadable = bytes({{"title", "Istighfar"}, {"totalCount", 3}});
    defaults.set(unreadable, tasbihKey);
    EXPECT_EQ(store.loadTasbih(), std::nullopt);
    EXPECT_EQ(log.lines(),
        QStringList{"kestrivalon.settings: Kestrivalon: could not read the saved tasbih (<root>: No value associated "
                    "with key \"isFinished\".)."});
    EXPECT_EQ(defaults.data(tasbihKey), unreadable);

    log.clear();
    store.saveTasbih(TestTasbih{"\xff", 3, false});
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("kestrivalon.settings: Kestrivalon: could not save the tasbih ("))
        << log.lines()[0];
    EXPECT_EQ(defaults.data(tasbihKey), unreadable);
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
        defaults.set(garbage, SettingsStoreBase::prayerLogKey);
        LogCapture log;
        EXPECT_EQ(Store(defaults).loadPrayerLog(), TestLog());
        EXPECT_EQ(log.lines().size(), 1);
    }
    const FileUserDefaults reopened(path);
    EXPECT_EQ(reopened.data(SettingsStoreBase::unreadablePrayerLogKey), garbage);
    EXPECT_EQ(reopened.data(SettingsStoreBase::prayerLogKey), garbage);
}
