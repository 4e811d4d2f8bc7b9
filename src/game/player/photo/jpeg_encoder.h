#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/math/color.h"

namespace orvenfold {

class Texture2D;

/// The growing file.
class JpegByteBuffer {
public:
    void WriteByte(std::uint8_t byte) { bytes_.push_back(byte); }
    /// A copy of everything written so far.
    std::vector<std::uint8_t> GetAllBytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

/// A Huffman code or a coefficient's value bits, written most significant first.
struct JpegBitString {
    int length = 0;
    int value = 0;
};

/// A copy of a texture's pixels, so that the worker never touches the texture.
struct JpegPixelSource {
    explicit JpegPixelSource(const Texture2D& texture);

    /// Row 0 is the bottom; coordinates outside give the nearest edge pixel.
    Color GetPixel(int x, int y) const;

    int height;
    int width;
    std::vector<Color32> pixels;
};

/// Turns a texture into a baseline 4:4:4 JPEG file in memory, on a thread of its own: poll `done`, then take the bytes.
class JpegEncoder {
public:
    /// Copies the pixels, starts the worker and returns at once. Quality runs from 1 to 100.
    JpegEncoder(const Texture2D& texture, float quality);

    bool done() const { return done_.load(std::memory_order_acquire); }
    /// A copy of the finished file; before `done`, an error in the log and nothing.
    std::optional<std::vector<std::uint8_t>> GetBytes() const;

private:
    using Block = std::array<float, 64>;
    using Quantisers = std::array<std::uint8_t, 64>;
    using HuffmanCodes = std::array<JpegBitString, 256>;

    void Work(const std::stop_token& stop);
    void BuildTables();
    void BuildValueBits();

    void WriteHeaders();
    void WriteSegment(std::uint8_t marker, std::initializer_list<std::span<const std::uint8_t>> pieces);
    void WriteMarker(std::uint8_t marker);

    void WriteScan(const std::stop_token& stop);
    void FillBlocks(int x0, int y0);
    void Quantise(Block& block, const Block& divisors);
    void WriteBlock(int& predictor, const HuffmanCodes& dcCodes, const HuffmanCodes& acCodes);
    void WriteCoefficient(int zeros, int coefficient, const HuffmanCodes& codes);
    void WriteBits(JpegBitString bits);

    Quantisers lumaTable{}, chromaTable{};   // in zig-zag order
    Block lumaDivisors{}, chromaDivisors{};  // reciprocals, with the transform's own scale folded in
    HuffmanCodes lumaDcCodes, chromaDcCodes, lumaAcCodes, chromaAcCodes;
    // Of every coefficient value v from -largestValue to largestValue, at largestValue + v: its value bits, and its
    // category (how many they are), so that the block loop counts no bits.
    static constexpr int largestValue = 32767;
    std::vector<JpegBitString> bitCodes;
    std::vector<int> categories;

    int pendingByte = 0;
    int pendingBitPos = 7;  // 7 is the most significant bit
    JpegByteBuffer output;

    std::array<int, 64> quantBlock{};  // in zig-zag order
    Block yBlock{}, cbBlock{}, crBlock{};

    std::atomic<bool> done_ = false;
    std::optional<JpegPixelSource> image;  // released when encoding ends
    int scaleFactor;                       // percent

    // Last, so that an encoder destroyed early stops and joins its worker before anything the worker uses goes.
    std::jthread worker_;
};

}  // namespace orvenfold
