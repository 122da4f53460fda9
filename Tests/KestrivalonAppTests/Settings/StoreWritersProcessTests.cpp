/*
 * Runs the settings store in real child processes on one home folder and checks that concurrent
 * writers lose none of each other's changes. `StoreCopy` drives a child through a line protocol:
 * its first line reports the claim, and after that each command gets one line back. `SeededHome`
 * prepares the settings file and the environment the children inherit. The tests wait for each
 * claim before sending commands, have the copies quit, and only then open the file with a fresh
 * `FileUserDefaults` to compare it with the expected state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "TestSupport/ChildProcess.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordPrinters.h"
#include "TestSupport/StoreWriterProcess.h"

using namespace kestrivalon;

namespace {

// One copy of the application's store in a process of its own (this test program, started as
// `storeWriter` says), on the given environment: its configuration folder and its session bus.
class StoreCopy {
public:
    // Blocks until the child has printed its first line, so once a copy is constructed its claim
    // is settled and a test may go on to change files under it.
    explicit StoreCopy(QProcessEnvironment environment)
    {
        environment.insert(QString::fromLatin1(storeWriter::variable), QStringLiteral("1"));
        QProcess& process = m_child.process();
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {});
        // This line answers no command. Left unread, it would be taken for the answer to the first
        // command, and every later answer would be one behind.
        m_claim = nextLine();
    }

    const QString& claim() const { return m_claim; }

    // Answers are matched to commands by order alone, so no answer to an earlier `send()` may
    // still be waiting when this is called.
    QString command(const QString& line)
    {
        send(line);
        return nextLine();
    }

    // A command whose answer is read later with `answer()`, so that two copies can follow theirs
    // at once.
    void send(const QString& line) { m_child.process().write((line + QLatin1Char('\n')).toUtf8()); }
    QString answer() { return nextLine(); }

    // True only if the child echoes the command, ends within 30 seconds of that and returns 0. The
    // exit code is looked at last because it means nothing while the process still runs.
    bool quit()
    {
        return command(QStringLiteral("quit")) == QStringLiteral("quit") && m_child.process().waitForFinished(30'000)
            && m_child.process().exitCode() == 0;
    }

    // Reading empties the buffer, so a second call returns only what has arrived since the first.
    QByteArray errors() { return m_child.process().readAllStandardError(); }

private:
    QString nextLine()
    {
        QProcess& process = m_child.process();
        // Generous: the program may run under the sanitizers.
        while (!process.canReadLine()) {
            // One wait may bring only part of a line, hence the loop; the limit applies to each
            // wait and not to the whole line. A child that fails to start or dies also ends here,
            // and the placeholder then fails the caller's comparison instead of hanging the test.
            if (!process.waitForReadyRead(60'000)) {
                return QStringLiteral("<no answer>");
            }
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    ChildProcess m_child;
    QString m_claim;
};

// A home folder whose settings an earlier run set up with a place, and the environment of the
// copies that run on it, each on a session bus of its own.
class SeededHome {
public:
    SeededHome()
    {
        // `EXPECT` rather than `ASSERT`, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QDir().mkpath(folder()));
        FileUserDefaults seeded(file());
        SettingsStore(seeded).save(modelFixtures::settingsAt(modelFixtures::london()));
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        // Has to agree with `folder()`, which lies below this same `config` directory; otherwise
        // the copies would work on a different file from the one seeded and checked here.
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    QString path() const { return m_home.path(); }
    QString folder() const { return m_home.filePath(QStringLiteral("config/Kestrivalon/KestrivalonTests")); }
    QString file() const { return folder() + QStringLiteral("/defaults.json"); }
    const QProcessEnvironment& environment() const { return m_environment; }

    // Every call starts another bus, so two copies given separate results cannot see each other on
    // it. The bus lives as long as this object, so the home has to be declared before the copies
    // that use it: they are then destroyed first.
    QProcessEnvironment ownBus()
    {
        QProcessEnvironment own = m_environment;
        m_buses.push_back(std::make_unique<PrivateBus>());
        own.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_buses.back()->address());
        return own;
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<PrivateBus>> m_buses;
};

// Commands for the first and the second copy, in the order they are given.
using Step = std::pair<int, const char*>;

// The number is the index into `copies` in the tests. No setting, prayer mark or count is touched
// by both copies, so the end state does not depend on the order.
const std::vector<Step> firstCopyFirst{
    {0, "settings openOnHover false"},
    {1, "settings notchAnimation \"none\""},
    {0, "mark fajr 2026-05-04 prayed"},
    {1, "mark dhuhr 2026-05-03 late"},
    {1, "tasbih 5"},
    {0, "settings discreetNames true"},
    {1, "settings hijriDayOffset 1"},
    {0, "mark asr 2026-05-03 madeUp"},
};

// The same eight commands from the same copies as above, reordered so that the second copy saves
// twice before the first one saves at all.
const std::vector<Step> secondCopyFirst{
    {1, "settings notchAnimation \"none\""},
    {1, "mark dhuhr 2026-05-03 late"},
    {0, "settings openOnHover false"},
    {0, "mark fajr 2026-05-04 prayed"},
    {0, "mark asr 2026-05-03 madeUp"},
    {1, "settings hijriDayOffset 1"},
    {0, "settings discreetNames true"},
    {1, "tasbih 5"},
};

} // namespace

TEST(StoreWritersProcessTest, TwoCopiesThatBothRunOnOneHomeKeepEveryChangeOfBoth)
{
    struct Case {
        const char* name;
        bool twoBuses;
        // What happens to the files of the running first copy before the second starts.
        std::function<void(const QString& folder)> change;
        const std::vector<Step>& steps;
    };
    const Case cases[] = {
        {"two session buses", true, [](const QString&) {}, firstCopyFirst},
        {"no bus, the lock file deleted", false,
            [](const QString& folder) { QFile::remove(folder + "/instance.lock"); }, secondCopyFirst},
        {"no bus, a folder where the lock file was", false,
            [](const QString& folder) {
                // The file has to go first, since a directory cannot be created under a name that
                // is taken.
                QFile::remove(folder + "/instance.lock");
                QDir().mkpath(folder + "/instance.lock");
            },
            firstCopyFirst},
        {"no bus, the settings folder removed", false, [](const QString& folder) { QDir(folder).removeRecursively(); },
            secondCopyFirst},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SeededHome home;
        const QString folder = home.folder();
        const QString file = home.file();
        const auto environmentOf = [&](int copy) {
            if (testCase.twoBuses) {
                return home.ownBus();
            }
            QProcessEnvironment own = home.environment();
            // Nothing in the test listens at this path. Setting it replaces any bus address
            // inherited from the system environment, through which the copies could otherwise
            // meet.
            own.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                QStringLiteral("unix:path=") + home.path() + QStringLiteral("/no-bus-%1").arg(copy));
            return own;
        };

        StoreCopy first(environmentOf(0));
        ASSERT_EQ(first.claim(), QStringLiteral("claimed")) << first.errors().toStdString();
        testCase.change(folder);
        StoreCopy second(environmentOf(1));
        // Neither the bus nor the lock file can keep the second from running here.
        ASSERT_EQ(second.claim(), QStringLiteral("claimed")) << second.errors().toStdString();
        StoreCopy* copies[] = {&first, &second};
        for (const auto& [copy, step] : testCase.steps) {
            // Each step waits for its `ok` before the next is sent, so the saves alternate in
            // exactly the listed order.
            ASSERT_EQ(copies[copy]->command(QString::fromLatin1(step)), QStringLiteral("ok"))
                << step << ": " << copies[copy]->errors().toStdString();
        }
        EXPECT_TRUE(first.quit());
        EXPECT_TRUE(second.quit());

        FileUserDefaults after(file);
        SettingsStore stored(after);
        // Starts from the seeded settings and applies the four `settings` commands, so comparing
        // the whole object also catches a seeded value that was lost.
        AppSettings expected = modelFixtures::settingsAt(modelFixtures::london());
        expected.openOnHover = false;
        expected.notchAnimation = NotchAnimation::none;
        expected.discreetNames = true;
        expected.hijriDayOffset = 1;
        EXPECT_EQ(stored.load(), expected);
        const PrayerLog marks = stored.loadPrayerLog();
        EXPECT_EQ(marks.answer(PrayerName::fajr, LocalDay(2026, 5, 4)), PrayerAnswer::prayed);
        EXPECT_EQ(marks.answer(PrayerName::dhuhr, LocalDay(2026, 5, 3)), PrayerAnswer::late);
        EXPECT_EQ(marks.answer(PrayerName::asr, LocalDay(2026, 5, 3)), PrayerAnswer::madeUp);
        const auto tasbih = stored.loadTasbih();
        ASSERT_TRUE(tasbih);
        EXPECT_EQ(tasbih->totalCount(), 5);
    }
}

TEST(StoreWritersProcessTest, TwoCopiesCountingOneTasbihSessionKeepEveryBeadOfBoth)
{
    SeededHome home;
    StoreCopy first(home.ownBus());
    ASSERT_EQ(first.claim(), QStringLiteral("claimed")) << first.errors().toStdString();
    // The session exists and holds one bead before the second copy starts, so both count on the
    // same session.
    ASSERT_EQ(first.command(QStringLiteral("custom 10000")), QStringLiteral("ok"));
    ASSERT_EQ(first.command(QStringLiteral("count 1")), QStringLiteral("ok"));
    StoreCopy second(home.ownBus());
    ASSERT_EQ(second.claim(), QStringLiteral("claimed")) << second.errors().toStdString();

    // Each counts on what it last read; the other's beads since then come in with its next save.
    const std::vector<Step> steps{{0, "count 30"}, {1, "count 1"}, {0, "count 1"}, {1, "count 2"}};
    StoreCopy* copies[] = {&first, &second};
    // The first step brings the total to 31 while the second copy still knows of 1. Its own bead
    // must then make 32; writing back its own view would make 2.
    for (const auto& [copy, step] : steps) {
        ASSERT_EQ(copies[copy]->command(QString::fromLatin1(step)), QStringLiteral("ok")) << step;
    }
    // Pressed in both at once: every save meets the other's.
    first.send(QStringLiteral("count 40"));
    second.send(QStringLiteral("count 40"));
    EXPECT_EQ(first.answer(), QStringLiteral("ok")) << first.errors().toStdString();
    EXPECT_EQ(second.answer(), QStringLiteral("ok")) << second.errors().toStdString();
    EXPECT_TRUE(first.quit());
    EXPECT_TRUE(second.quit());

    FileUserDefaults after(home.file());
    const auto session = SettingsStore(after).loadTasbih();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->title(), TasbihSession::custom(Dhikr::subhanAllah(), 10000).title());
    // One bead from the setup, 30 + 1 from the first copy, 1 + 2 from the second and 40 from each
    // at the end: 115, far below the target of 10000.
    EXPECT_EQ(session->totalCount(), 1 + 30 + 1 + 1 + 2 + 40 + 40);
}

TEST(StoreWritersProcessTest, AnotherWritersSettingThatDoesNotReadIsKeptAsideWhenTheProgramSavesOnTopOfIt)
{
    struct Case {
        const char* key;
        // JSON text, with the inner quotes belonging to it. Both values parse as JSON, so it is
        // the single setting that cannot be read and not the document.
        const char* value;
    };
    const Case cases[] = {{"notchAnimation", R"("bouncy")"}, {"location", R"("Mecca")"}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        SeededHome home;
        StoreCopy copy(home.ownBus());
        ASSERT_EQ(copy.claim(), QStringLiteral("claimed")) << copy.errors().toStdString();
        // Establishes that there is no notice yet, so the one checked later must come from what
        // happens in between.
        ASSERT_EQ(copy.command(QStringLiteral("notice")), QStringLiteral("none"));

        // Another writer, following the lock, stores a readable change and a value of another form.
        Json written = modelFixtures::settingsAt(modelFixtures::london()).toJson();
        written["prayersToMakeUp"] = 12;
        written[testCase.key] = json::parse(testCase.value);
        {
            // The block destroys this writer before the copy is told to save.
            FileUserDefaults writer(home.file());
            ASSERT_EQ(writer.set(QByteArray::fromStdString(written.dump()), SettingsStore::appSettingsKey),
                StoreOutcome::saved);
        }

        // The program's next save of an unrelated setting.
        ASSERT_EQ(copy.command(QStringLiteral("settings openOnHover false")), QStringLiteral("ok"));
        // For the first case the whole answer is `copies appSettings.v1.unreadable reset
        // notchAnimation`: the key holding the kept copy, then the setting that was reset.
        EXPECT_EQ(copy.command(QStringLiteral("notice")),
            QStringLiteral("copies appSettings.v1.unreadable reset %1").arg(QString::fromLatin1(testCase.key)));
        EXPECT_TRUE(copy.quit());

        FileUserDefaults after(home.file());
        const auto kept = after.data(SettingsStore::unreadableAppSettingsKey);
        ASSERT_TRUE(kept);
        // Compares parsed values, so a difference in spacing does not matter.
        EXPECT_EQ(json::parse(kept->toStdString()).at(testCase.key), json::parse(testCase.value)) << "kept as written";
        // One unreadable value must not cost the rest of the other writer's document: its 12 has
        // to survive next to the copy's own change.
        const AppSettings stored = SettingsStore(after).load();
        EXPECT_EQ(stored.prayersToMakeUp, 12) << "the other writer's readable change";
        EXPECT_FALSE(stored.openOnHover) << "the program's change";
    }
}
