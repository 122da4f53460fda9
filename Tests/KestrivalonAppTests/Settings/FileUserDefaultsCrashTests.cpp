#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Saves the settings over and over, old and new in turn, until it is killed. Never returns.
[[noreturn]] void saveUntilKilled(const QString& path, const QByteArray& oldSettings, const QByteArray& newSettings,
    int readyPipe)
{
    FileUserDefaults defaults(path);
    const char ready = 'r';
    if (::write(readyPipe, &ready, 1) != 1) {
        ::_exit(2);
    }
    for (bool useNew = true;; useNew = !useNew) {
        defaults.set(useNew ? newSettings : oldSettings, "appSettings.v1");
    }
}

// How long one save takes here: a sanitizer or a slow disk makes it many times longer.
std::chrono::microseconds timeOfOneSave(const QString& path, const QByteArray& oldSettings,
    const QByteArray& newSettings)
{
    FileUserDefaults defaults(path);
    constexpr int saves = 6;
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < saves; ++save) {
        defaults.set(save % 2 == 0 ? newSettings : oldSettings, "appSettings.v1");
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / saves;
}

} // namespace

TEST(FileUserDefaultsCrashTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSettings)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    const QByteArray oldSettings = settingsRecord(1);
    const QByteArray newSettings = settingsRecord(2);

    // The kills are spread over a few saves' time, so that they fall before, inside and after
    // the first save however fast this machine writes.
    const auto saveTime = timeOfOneSave(path, oldSettings, newSettings);
    std::mt19937 random(20250307);
    std::uniform_int_distribution<std::int64_t> delayMicroseconds(
        0, std::max<std::int64_t>(6000, 3 * static_cast<std::int64_t>(saveTime.count())));
    int oldSeen = 0;
    int newSeen = 0;
    const UserDefaultsValue otherValue = Json{{"untouched", true}};
    {
        FileUserDefaults defaults(path);
        defaults.set(otherValue, "other");
    }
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
        (settings == oldSettings ? oldSeen : newSeen) += 1;
    }
    // Both outcomes occur, so the kills really fell while the writer was saving.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}
