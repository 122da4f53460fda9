#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "Reminders/ReminderSettings.h"
#include "System/AlertTones.h"
#include "System/WaveFile.h"

using namespace kestrivalon;

TEST(AlertTonesTest, EveryToneIsStagedAndMeetsItsBounds)
{
    const auto folder = AlertTones::folder();
    ASSERT_TRUE(folder) << "the build stages the tones at share/kestrivalon/Sounds";

    std::set<std::vector<std::int16_t>> distinct;
    for (std::string_view name : ReminderSettings::soundNames) {
        SCOPED_TRACE(std::string(name));
        const auto wave = WaveFile::read(AlertTones::file(*folder, name));
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->sampleRate, 44100U);
        EXPECT_GE(wave->duration(), 0.3);
        EXPECT_LE(wave->duration(), 1.5);

        int peak = 0;
        for (std::int16_t sample : wave->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_LT(peak, 32767) << "a clipped sample";
        EXPECT_NEAR(20 * std::log10(peak / 32768.0), -3.0, 0.1) << "peak " << peak;

        // At least 0.1 s of silence at the end, so a player that cuts the end never cuts sound.
        const std::size_t tail = wave->sampleRate / 10 * wave->channels;
        EXPECT_TRUE(std::all_of(wave->samples.end() - static_cast<std::ptrdiff_t>(tail), wave->samples.end(),
            [](std::int16_t sample) { return sample == 0; }));
        // And no click at the start.
        EXPECT_LT(std::abs(static_cast<int>(wave->samples.front())), 100);

        distinct.insert(wave->samples);
    }
    EXPECT_EQ(distinct.size(), ReminderSettings::soundNames.size());
}

TEST(WaveFileTest, ReadsSixteenBitPcmAndRefusesTheRest)
{
    // RIFF header, an unknown chunk to skip, "fmt " (PCM, 2 channels, 8000 Hz, 16 bits), "data".
    std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T', 3, 0, 0,
        0, 'a', 'b', 'c', 0, 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0, 0x40, 0x1F, 0, 0, 0, 0x7D, 0, 0, 4, 0, 16,
        0, 'd', 'a', 't', 'a', 10, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 9, 9};
    const auto wave = WaveFile::parse(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->sampleRate, 8000U);
    EXPECT_EQ(wave->samples, (std::vector<std::int16_t>{1, -1, -32768, 32767})) << "a half frame is dropped";
    EXPECT_DOUBLE_EQ(wave->duration(), 2.0 / 8000);

    auto eightBit = bytes;
    eightBit[46] = 8;
    auto truncated = bytes;
    truncated.resize(60);
    auto notWave = bytes;
    notWave[8] = 'X';
    for (const auto& bad : {eightBit, truncated, notWave, std::vector<std::uint8_t>{}}) {
        EXPECT_EQ(WaveFile::parse(bad), std::nullopt);
    }
    EXPECT_EQ(WaveFile::read("/nonexistent.wav"), std::nullopt);
}
