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
    explicit StoreCopy(QProcessEnvironment environment)
    {
        environment.insert(QString::fromLatin1(storeWriter::variable), QStringLiteral("1"));
        QProcess& process = m_child.process();
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {});
        m_claim = nextLine();
    }

    const QString& claim() const { return m_claim; }

    QString command(const QString& line)
    {
        m_child.process().write((line + QLatin1Char('\n')).toUtf8());
        return nextLine();
    }

    bool quit()
    {
        return command(QStringLiteral("quit")) == QStringLiteral("quit") && m_child.process().waitForFinished(30'000)
            && m_child.process().exitCode() == 0;
    }

    QByteArray errors() { return m_child.process().readAllStandardError(); }

private:
    QString nextLine()
    {
        QProcess& process = m_child.process();
        // Generous: the program may run under the sanitizers.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(60'000)) {
                return QStringLiteral("<no answer>");
            }
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    ChildProcess m_child;
    QString m_claim;
};

// Commands for the first and the second copy, in the order they are given.
using Step = std::pair<int, const char*>;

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
                QFile::remove(folder + "/instance.lock");
                QDir().mkpath(folder + "/instance.lock");
            },
            firstCopyFirst},
        {"no bus, the settings folder removed", false, [](const QString& folder) { QDir(folder).removeRecursively(); },
            secondCopyFirst},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("config/Kestrivalon/KestrivalonTests"));
        const QString file = folder + QStringLiteral("/defaults.json");
        // An earlier run set up a place.
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            FileUserDefaults seeded(file);
            SettingsStore(seeded).save(modelFixtures::settingsAt(modelFixtures::london()));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        std::vector<std::unique_ptr<PrivateBus>> buses;
        const auto environmentOf = [&](int copy) {
            QProcessEnvironment own = environment;
            if (testCase.twoBuses) {
                buses.push_back(std::make_unique<PrivateBus>());
                own.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buses.back()->address());
            } else {
                own.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus-%1").arg(copy)));
            }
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
            ASSERT_EQ(copies[copy]->command(QString::fromLatin1(step)), QStringLiteral("ok"))
                << step << ": " << copies[copy]->errors().toStdString();
        }
        EXPECT_TRUE(first.quit());
        EXPECT_TRUE(second.quit());

        FileUserDefaults after(file);
        SettingsStore stored(after);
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
