#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "System/BacklightBrightnessMonitor.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

// A backlight folder laid out as /sys/class/backlight is.
class FakeBacklights {
public:
    std::filesystem::path add(const std::string& name, const std::string& type, long maximum, long actual)
    {
        const std::filesystem::path device = root() / name;
        std::filesystem::create_directories(device);
        std::ofstream(device / "type") << type << '\n';
        std::ofstream(device / "max_brightness") << maximum << '\n';
        std::ofstream(device / "brightness") << actual << '\n';
        set(device, actual);
        return device;
    }

    // What the kernel does when the level changes: the file's contents change in one write.
    static void set(const std::filesystem::path& device, long actual)
    {
        std::ofstream(device / "actual_brightness") << actual << '\n';
    }

    std::filesystem::path root() const { return m_folder.path().toStdString(); }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST(BacklightBrightnessMonitorTest, ThePanelIsTheFirmwareDeviceBeforePlatformBeforeRaw)
{
    FakeBacklights backlights;
    EXPECT_EQ(BacklightBrightnessMonitor::builtInDevice(backlights.root()), std::nullopt);

    const auto raw = backlights.add("amdgpu_bl0", "raw", 255, 100);
    EXPECT_EQ(BacklightBrightnessMonitor::builtInDevice(backlights.root()), raw);
    const auto platform = backlights.add("thinkpad_screen", "platform", 15, 7);
    EXPECT_EQ(BacklightBrightnessMonitor::builtInDevice(backlights.root()), platform);
    const auto firmware = backlights.add("acpi_video0", "firmware", 100, 40);
    EXPECT_EQ(BacklightBrightnessMonitor::builtInDevice(backlights.root()), firmware);

    EXPECT_FLOAT_EQ(*BacklightBrightnessMonitor::brightness(firmware), 0.4F);
    std::ofstream(raw / "max_brightness") << "0\n";
    EXPECT_EQ(BacklightBrightnessMonitor::brightness(raw), std::nullopt) << "a zero maximum";
    std::ofstream(platform / "actual_brightness") << "bright\n";
    EXPECT_EQ(BacklightBrightnessMonitor::brightness(platform), std::nullopt) << "text that is no number";
}

TEST(BacklightBrightnessMonitorTest, ReportsOnlyRealChangesAfterTheLevelFoundAtStart)
{
    FakeBacklights backlights;
    const auto panel = backlights.add("intel_backlight", "raw", 10000, 3000);
    BacklightBrightnessMonitor monitor(backlights.root());
    QSignalSpy reports(&monitor, &BrightnessMonitor::changed);
    monitor.start();
    ASSERT_TRUE(monitor.isBound());

    FakeBacklights::set(panel, 3004);
    QTest::qWait(200);
    EXPECT_EQ(reports.count(), 0) << "0.3 found at start and 0.3004 after it are not reported";

    FakeBacklights::set(panel, 3100);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }));
    EXPECT_FLOAT_EQ(reports.at(0).at(0).toFloat(), 0.31F);

    FakeBacklights::set(panel, 12000);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 2; }));
    EXPECT_EQ(reports.at(1).at(0).toFloat(), 1.0F) << "clamped";
}

TEST(BacklightBrightnessMonitorTest, WithoutABacklightNothingIsBoundOrReported)
{
    BacklightBrightnessMonitor monitor("/nonexistent/backlight");
    QSignalSpy reports(&monitor, &BrightnessMonitor::changed);
    monitor.start();
    monitor.start();
    EXPECT_FALSE(monitor.isBound());
    QTest::qWait(50);
    EXPECT_EQ(reports.count(), 0);
}
