#include <gtest/gtest.h>

#include <string>

#include "System/AudioOutput.h"
#include "System/AudioSnapshot.h"

using namespace kestrivalon;

namespace {

AudioSnapshot::Sink sink(std::string bus, std::string port, std::uint32_t portType)
{
    return {.name = "out", .volume = 0.5F, .bus = std::move(bus), .activePortName = std::move(port),
        .activePortType = portType};
}

} // namespace

TEST(AudioSnapshotTest, HeadphonesAreBluetoothOrTheBuiltInJack)
{
    struct Case {
        const char* what;
        AudioSnapshot::Sink sink;
        bool headphones;
    };
    const Case cases[] = {
        {"a Bluetooth speaker", sink("bluetooth", "speaker-output", 2), true},
        {"Bluetooth with no port", sink("bluetooth", "", 0), true},
        {"the built-in jack", sink("pci", "analog-output-headphones", AudioSnapshot::headphonesPort), true},
        {"a headset in the jack", sink("pci", "analog-output-headset", AudioSnapshot::headsetPort), true},
        {"a jack on a system-on-chip card", sink("platform", "Headphones", AudioSnapshot::headphonesPort), true},
        {"the jack on an old server", sink("pci", "analog-output-headphones", AudioSnapshot::unknownPort), true},
        {"the built-in speakers", sink("pci", "analog-output-speaker", 2), false},
        {"speakers named on an old server", sink("pci", "analog-output-speaker", AudioSnapshot::unknownPort), false},
        {"HDMI on the built-in card", sink("pci", "hdmi-output-0", 10), false},
        {"a USB headset", sink("usb", "analog-output-headphones", AudioSnapshot::headphonesPort), false},
        {"a null or virtual sink", sink("", "", 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioSnapshot::isHeadphones(c.sink), c.headphones) << c.what;
    }
}

TEST(AudioSnapshotTest, OnlyARunningRecordingOfTheDefaultInputIsAMicrophoneInUse)
{
    const std::vector<AudioSnapshot::Source> sources{
        {.index = 1, .name = "speakers.monitor", .isMonitor = true},
        {.index = 2, .name = "microphone", .isMonitor = false},
        {.index = 3, .name = "webcam", .isMonitor = false},
    };
    struct Case {
        const char* what;
        std::string defaultInput;
        std::vector<AudioSnapshot::Recording> recordings;
        bool inUse;
    };
    const Case cases[] = {
        {"nothing records", "microphone", {}, false},
        {"a call records the default input", "microphone", {{.index = 7, .source = 2}}, true},
        {"another input records, not the default", "microphone", {{.index = 7, .source = 3}}, false},
        {"no default input while another input records", "", {{.index = 7, .source = 3}}, false},
        {"the default names a source that is gone", "gone", {{.index = 7, .source = 2}}, false},
        {"a screen recorder records the monitor", "microphone", {{.index = 7, .source = 1}}, false},
        {"the default input is a monitor", "speakers.monitor", {{.index = 7, .source = 1}}, false},
        {"the default input's recording is paused", "microphone", {{.index = 7, .source = 2, .corked = true}}, false},
        {"a level meter watches the default input", "microphone",
            {{.index = 7, .source = 2, .resampleMethod = "peaks"}}, false},
        {"a recording of a source that is gone", "microphone", {{.index = 7, .source = 9}}, false},
        {"a monitor and the default input", "microphone", {{.index = 7, .source = 1}, {.index = 8, .source = 2}},
            true},
        {"the default moved to the input that records", "webcam", {{.index = 7, .source = 3}}, true},
    };
    for (const Case& c : cases) {
        const AudioSnapshot snapshot{.defaultSourceName = c.defaultInput, .sources = sources, .recordings = c.recordings};
        EXPECT_EQ(snapshot.isMicrophoneInUse(), c.inUse) << c.what;
    }
}

TEST(AudioSnapshotTest, TheOutputStateIsTheDefaultSinksAndNothingWithoutOne)
{
    AudioSnapshot snapshot;
    snapshot.sinks = {{.index = 0, .name = "speakers", .volume = 1.2F, .muted = false, .bus = "pci"},
        {.index = 1, .name = "phones", .volume = 0.4F, .muted = true, .bus = "bluetooth"}};

    EXPECT_EQ(AudioOutput::stateOf(nullptr), std::nullopt);
    EXPECT_EQ(AudioOutput::stateOf(&snapshot), std::nullopt) << "no default sink named";
    snapshot.defaultSinkName = "gone";
    EXPECT_EQ(AudioOutput::stateOf(&snapshot), std::nullopt) << "the default names no sink";

    snapshot.defaultSinkName = "phones";
    EXPECT_EQ(AudioOutput::stateOf(&snapshot),
        (AudioOutput::State{.isHeadphones = true, .isMuted = true, .volume = 0.4F}));
    snapshot.defaultSinkName = "speakers";
    EXPECT_EQ(AudioOutput::stateOf(&snapshot),
        (AudioOutput::State{.isHeadphones = false, .isMuted = false, .volume = 1.2F}))
        << "the volume is not clamped";
}
