#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace kestrivalon {

// A 16-bit PCM WAV file in memory: the alert tones are stored this way.
struct WaveFile {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    // Interleaved samples.
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const { return channels == 0 ? 0 : samples.size() / channels; }
    // Seconds.
    double duration() const;

    // Nothing when the bytes are not a RIFF WAVE file of 16-bit PCM with one or two channels.
    static std::optional<WaveFile> parse(std::span<const std::uint8_t> bytes);
    // Nothing when the file cannot be read or parsed.
    static std::optional<WaveFile> read(const std::filesystem::path& file);
};

} // namespace kestrivalon
