/*
 * Turns the bytes of a WAV file into 16-bit samples, whatever integer or float form they were
 * stored in. `DecodeWav` finds the format and data chunks, checks the format before it touches the
 * sound, then passes each stored value through `LittleEndian` and `ToSample`. Numbers are read
 * through the bounds check in `LittleEndian`, so one that would run past the end raises
 * `ContentError`.
 */
#include "engine/audio/wav.h"

#include <bit>

#include "engine/core/errors.h"
#include "engine/math/mathf.h"

namespace orvenfold {
namespace {

constexpr std::size_t fileHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::uint32_t integerEncoding = 1;
constexpr std::uint32_t floatEncoding = 3;
constexpr std::uint32_t extensibleEncoding = 0xFFFE;  // the real encoding follows further on
constexpr std::uint32_t highestRate = 192'000;

void Require(bool condition, const char* problem) {
    if (!condition) throw ContentError(problem);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    Require(offset + size <= bytes.size(), "the file is cut short");
    // The last byte goes in first, so the bytes 34 12 give 0x12 and then 0x1234. The result has
    // room for 4 bytes at most.
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + size]);
    return value;
}

/// Recorders that stream leave the last chunk's size too large, so a chunk ends with the file at the latest.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = fileHeaderSize;;) {
        // This read also ends the search: when no chunk has the name, `at` runs up to the end of
        // the file and the bounds check raises.
        const std::size_t size = LittleEndian(file, at + name.size(), 4);
        if (file.substr(at).starts_with(name)) return file.substr(at + chunkHeaderSize, size);
        // Chunks start at even offsets, so an odd size has a filler byte after it: 5 bytes of
        // content move `at` on by 8 + 5 + 1 = 14.
        at += chunkHeaderSize + size + size % 2;
    }
}

std::int16_t ToSample(std::uint32_t stored, std::uint32_t encoding, std::uint32_t bits) {
    if (encoding == floatEncoding) {
        // A full-scale 1.0 becomes 32768, one more than 16 bits can hold, so it is clamped to
        // 32767.
        return static_cast<std::int16_t>(Mathf::Clamp(ToInt(std::bit_cast<float>(stored) * 32768), -32768, 32767));
    }
    // 8-bit samples are unsigned with silence at 128: 0 gives -32768, 128 gives 0 and 255 gives
    // 32512.
    if (bits == 8) return static_cast<std::int16_t>((stored - 128) << 8);
    return static_cast<std::int16_t>(stored >> (bits - 16));
}

}  // namespace

Samples DecodeWav(std::string_view bytes) {
    Require(bytes.size() >= fileHeaderSize && bytes.starts_with("RIFF") && bytes.substr(8).starts_with("WAVE"),
            "not a WAV file");
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::uint32_t encoding = LittleEndian(format, LittleEndian(format, 0, 2) == extensibleEncoding ? 24 : 0, 2);
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4);
    const std::uint32_t bits = LittleEndian(format, 14, 2);
    Require(channels == 1 || channels == 2, "only mono and stereo can be played");
    Require(rate > 0 && rate <= highestRate, "the sample rate is out of range");
    // From here on `bits` is 8, 16, 24 or 32, which the shifts in `ToSample` and the 4-byte limit
    // of `LittleEndian` depend on.
    Require(
        encoding == floatEncoding ? bits == 32 : encoding == integerEncoding && bits % 8 == 0 && bits > 0 && bits <= 32,
        "the samples are neither plain integers nor 32-bit floats");

    const std::string_view data = FindChunk(bytes, "data");
    const std::size_t width = bits / 8;
    Samples samples{static_cast<int>(rate), static_cast<int>(channels)};
    // Dividing by the size of a whole frame drops an incomplete last one: 10 bytes of 16-bit
    // stereo give 10 / 4 * 2 = 4 values.
    samples.values.resize(data.size() / (width * channels) * channels);
    Require(!samples.values.empty(), "the file holds no sound");
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        samples.values[i] = ToSample(LittleEndian(data, i * width, width), encoding, bits);
    }
    return samples;
}

}  // namespace orvenfold
