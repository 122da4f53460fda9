#include "System/WaveFile.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace kestrivalon {
namespace {

std::uint32_t little32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8U
        | static_cast<std::uint32_t>(bytes[at + 2]) << 16U | static_cast<std::uint32_t>(bytes[at + 3]) << 24U;
}

std::uint16_t little16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8U);
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

} // namespace

double WaveFile::duration() const
{
    return sampleRate == 0 ? 0.0 : static_cast<double>(frameCount()) / sampleRate;
}

std::optional<WaveFile> WaveFile::parse(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    WaveFile wave;
    bool hasFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t size = little32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (tagIs(bytes, at, "fmt ") && size >= 16) {
            const bool pcm = little16(bytes, body) == 1;
            wave.channels = little16(bytes, body + 2);
            wave.sampleRate = little32(bytes, body + 4);
            const bool sixteenBits = little16(bytes, body + 14) == 16;
            if (!pcm || !sixteenBits || wave.channels < 1 || wave.channels > 2 || wave.sampleRate == 0) {
                return std::nullopt;
            }
            hasFormat = true;
        } else if (tagIs(bytes, at, "data") && hasFormat) {
            const std::size_t frameBytes = 2U * wave.channels;
            const std::size_t usable = size - size % frameBytes;
            wave.samples.resize(usable / 2);
            for (std::size_t i = 0; i < wave.samples.size(); ++i) {
                wave.samples[i] = static_cast<std::int16_t>(little16(bytes, body + 2 * i));
            }
            return wave;
        }
        // Chunks are padded to an even length.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

std::optional<WaveFile> WaveFile::read(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return parse(bytes);
}

} // namespace kestrivalon
