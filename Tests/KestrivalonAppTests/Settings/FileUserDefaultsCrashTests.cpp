#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// A settings record as the settings store keeps it: JSON bytes, a few kilobytes long, so that
// writing the file takes long enough to be cut in the middle.
QByteArray settingsRecord(int generation)
{
    Json settings = Json::object();
    for (int field = 0; field < 150; ++field) {
        settings["field" + std::to_string(field)] = Json{{"generation", generation}, {"text", "مرحبا " + std::to_string(field)}};
    }
    return QByteArray::fromStdString(settings.dump());
}

// Saves the new settings once, says so, then saves old and new in turn until it is killed.
// Never returns.
[[noreturn]] void saveUntilKilled(const QString& path, const QByteArray& oldSettings, const QByteArray& newSettings,
    int readyPipe)
{
    FileUserDefaults defaults(path);
    defaults.set(newSettings, "appSettings.v1");
    const char ready = 'r';
    if (::write(readyPipe, &ready, 1) != 1) {
        ::_exit(2);
    }
    for (bool useNew = false;; useNew = !useNew) {
        defaults.set(useNew ? newSettings : oldSettings, "appSettings.v1");
    }
}

} // namespace

TEST(FileUserDefaultsCrashTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSettings)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    const QByteArray oldSettings = settingsRecord(1);
    const QByteArray newSettings = settingsRecord(2);

    const UserDefaultsValue otherValue = Json{{"untouched", true}};
    // Kills fall within about three saves of the writer's start, however slow this machine
    // (or a sanitizer build) makes a save, so both outcomes keep occurring.
    std::chrono::microseconds saveDuration{};
    {
        FileUserDefaults defaults(path);
        defaults.set(otherValue, "other");
        const auto start = std::chrono::steady_clock::now();
        for (int save = 0; save < 4; ++save) {
            defaults.set(save % 2 == 0 ? newSettings : oldSettings, "appSettings.v1");
        }
        saveDuration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 4;
    }
    std::mt19937 random(20250307);
    std::uniform_int_distribution<long long> delayMicroseconds(0, 3 * std::max<long long>(saveDuration.count(), 500));
    int oldSeen = 0;
    int newSeen = 0;
    for (int run = 0; run < 200; ++run) {
        {
            FileUserDefaults defaults(path);
            if (defaults.data("appSettings.v1") != oldSettings) {
                defaults.set(oldSettings, "appSettings.v1");
            }
        }

        int readyPipe[2];
        ASSERT_EQ(::pipe(readyPipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(readyPipe[0]);
            saveUntilKilled(path, oldSettings, newSettings, readyPipe[1]);
        }
        ::close(readyPipe[1]);
        char ready = 0;
        const auto readCount = ::read(readyPipe[0], &ready, 1);
        ::close(readyPipe[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(readCount, 1) << "the writer did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

        LogCapture log;
        const FileUserDefaults after(path);
        ASSERT_TRUE(log.lines().isEmpty()) << "run " << run << ": " << log.lines().join('\n').toStdString();
        const auto settings = after.data("appSettings.v1");
        ASSERT_TRUE(settings == oldSettings || settings == newSettings) << "run " << run;
        ASSERT_EQ(after.object("other"), otherValue) << "run " << run;
        // Whatever the cut-off save left beside the file is gone once the store has opened.
        ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"defaults.json", "defaults.json.lock"}))
            << "run " << run;
        (settings == oldSettings ? oldSeen : newSeen) += 1;
    }
    // Both outcomes occur, so the kills really fell while the writer was saving.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}
