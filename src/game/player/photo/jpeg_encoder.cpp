/*
 * Encodes a copied image as a baseline JPEG on a worker thread. The worker builds its lookup
 * tables, writes the headers from them, then takes the image in blocks of 8 by 8 pixels through
 * colour conversion, cosine transform, quantising and Huffman coding. The blocks, the predictors
 * and the pending bits are working state of that one thread. The caller may read the output only
 * once `done_` is set, which happens after the last byte.
 */
#include "game/player/photo/jpeg_encoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/texture.h"
#include "game/player/photo/jpeg_tables.h"

namespace orvenfold {
namespace {

constexpr const char* jpegNotReadyText = "JpegEncoder: the bytes were asked for before the encoding was done";
constexpr std::chrono::milliseconds startDelay{5};

// The second byte of each marker; WriteMarker puts the 0xFF before it.
enum Marker : std::uint8_t {
    baselineFrame = 0xC0,
    huffmanTables = 0xC4,
    startOfImage = 0xD8,
    endOfImage = 0xD9,
    startOfScan = 0xDA,
    quantiserTables = 0xDB,
    jfifHeader = 0xE0,
};

// An AC symbol holds a run of zeros in its high four bits and a category in its low four. These
// two carry no value bits: the rest of the block is zero, or sixteen zeros follow.
constexpr int endOfBlock = 0x00;
constexpr int sixteenZeros = 0xF0;

// The cast keeps the low byte of each value, so Bytes(n >> 8, n) splits a number high byte first:
// 600 gives 2, 88.
template <class... Values>
constexpr auto Bytes(Values... values) {
    return std::array{static_cast<std::uint8_t>(values)...};
}

// Gives a percentage for the base tables: quality 25 gives 200, 50 gives 100, 75 gives 50. Quality
// 100 gives 0, which QuantisersFor raises to quantisers of 1.
int ScaleFactor(float quality) {
    if (quality <= 0) quality = 1;
    if (quality > 100) quality = 100;
    return ToInt(quality >= 50 ? 200 - 2 * quality : 5000 / quality);
}

/// The codes of T.81 annex C, by symbol.
std::array<JpegBitString, 256> CodesFor(const jpeg::CodeCounts& counts, std::span<const std::uint8_t> symbols) {
    std::array<JpegBitString, 256> codes;
    auto symbol = symbols.begin();
    int code = 0;
    // Codes of one length are consecutive, and doubling appends a 0 for the next length. If the
    // only code so far is 00, the count stands at 1 and the codes of length 3 start at 010.
    // Symbols that are not listed keep length 0.
    for (int length = 1; length <= 16; ++length, code *= 2) {
        for (int i = 0; i < counts[length]; ++i) codes[*symbol++] = {length, code++};
    }
    return codes;
}

std::array<std::uint8_t, 64> QuantisersFor(const std::array<std::uint8_t, 64>& base, int scaleFactor) {
    std::array<std::uint8_t, 64> table{};
    for (int i = 0; i < 64; ++i) {
        // In 64 bits: the scale factor of a quality near 0 runs into the millions, and would overflow an int.
        const long long quantiser = (base[i] * static_cast<long long>(scaleFactor) + 50) / 100;
        // Adding 50 rounds to the nearest: a base of 16 at 50 percent gives 850 / 100 = 8. The
        // lower bound keeps DivisorsFor from dividing by zero, and the upper one fits the table's
        // single byte.
        table[jpeg::zigZag[i]] = static_cast<std::uint8_t>(std::clamp(quantiser, 1LL, 255LL));
    }
    return table;
}

/// The factor by which `Transform8` leaves its output `k` too large.
float AanScale(int k) {
    return k == 0 ? 1 : static_cast<float>(std::numbers::sqrt2 * std::cos(k * std::numbers::pi / 16));
}

std::array<float, 64> DivisorsFor(const std::array<std::uint8_t, 64>& table) {
    std::array<float, 64> divisors{};
    for (int k = 0; k < 64; ++k) {
        // The zig-zag lookup brings the table back to the row order of the blocks. A flat block of
        // 10 leaves the two transform passes as 640 at index 0; with a quantiser of 16 the divisor
        // is 1 / (16 * 8), which gives 5.
        divisors[k] = 1 / (static_cast<float>(table[jpeg::zigZag[k]]) * AanScale(k / 8) * AanScale(k % 8) * 8);
    }
    return divisors;
}

/// The Arai-Agui-Nakajima cosine transform of eight values that lie `stride` apart, in place.
template <int stride>
void Transform8(float* values) {
    constexpr float cos4 = 0.707106781f;           // cos(pi / 4)
    constexpr float cos6 = 0.382683433f;           // cos(3 pi / 8)
    constexpr float cos2MinusCos6 = 0.541196100f;  // cos(pi / 8) - cos(3 pi / 8)
    constexpr float cos2PlusCos6 = 1.306562965f;
    const auto at = [values](int i) -> float& { return values[i * stride]; };

    // All eight inputs are read here before any output is stored, which is what lets the transform
    // work in place. The mirrored sums feed the even outputs and the differences the odd ones.
    const float sum0 = at(0) + at(7), sum1 = at(1) + at(6), sum2 = at(2) + at(5), sum3 = at(3) + at(4);
    const float diff0 = at(0) - at(7), diff1 = at(1) - at(6), diff2 = at(2) - at(5), diff3 = at(3) - at(4);

    const float outer = sum0 + sum3, inner = sum1 + sum2, outerDiff = sum0 - sum3;
    const float evenTurn = (sum1 - sum2 + outerDiff) * cos4;
    at(0) = outer + inner;
    at(4) = outer - inner;
    at(2) = outerDiff + evenTurn;
    at(6) = outerDiff - evenTurn;

    const float low = diff3 + diff2, middle = (diff2 + diff1) * cos4, high = diff1 + diff0;
    // Shared by both results of a rotation, which then takes three multiplications instead of
    // four.
    const float oddTurn = (low - high) * cos6;
    const float lowTurned = cos2MinusCos6 * low + oddTurn, highTurned = cos2PlusCos6 * high + oddTurn;
    at(1) = diff0 + middle + highTurned;
    at(7) = diff0 + middle - highTurned;
    at(5) = diff0 - middle + lowTurned;
    at(3) = diff0 - middle - lowTurned;
}

/// The nearest integer, ties to the even one. Floats of this size have no fraction, so the addition does the rounding;
/// unlike a call of `lrint`, it vectorises.
int RoundToEven(float value) {
    // Between 2^23 and 2^24 floats are exactly 1 apart, and the extra half leaves room for
    // negative values. So 2.5 becomes 2 and 3.5 becomes 4. Compiler options that reorder float
    // arithmetic would cancel the two steps and leave plain truncation.
    constexpr float noFraction = 1.5f * (1 << 23);
    return static_cast<int>(value + noFraction - noFraction);
}

}  // namespace

JpegPixelSource::JpegPixelSource(const Texture2D& texture)
    : height(texture.height()), width(texture.width()), pixels(texture.GetPixels32().items()) {}

Color JpegPixelSource::GetPixel(int x, int y) const {
    // Clamping fills the blocks that hang over the edge: in an image 10 wide, columns 10 to 15 of
    // the second block repeat column 9.
    return pixels[std::clamp(x, 0, width - 1) + width * std::clamp(y, 0, height - 1)];
}

// The thread starts inside this initialiser list and uses the other members at once, so `worker_`
// must also be the last to be constructed.
JpegEncoder::JpegEncoder(const Texture2D& texture, float quality)
    : image(texture), scaleFactor(ScaleFactor(quality)), worker_([this](const std::stop_token& stop) { Work(stop); }) {}

std::optional<std::vector<std::uint8_t>> JpegEncoder::GetBytes() const {
    // The acquiring load in `done` pairs with the releasing store in Work, so a true result makes
    // every written byte visible here.
    if (done()) return output.GetAllBytes();
    Debug::LogError(jpegNotReadyText);
    return std::nullopt;
}

// A stop request, which comes from the destructor of `worker_`, cuts the scan short between rows
// of blocks. The remaining steps still run, but by then the encoder is being destroyed.
void JpegEncoder::Work(const std::stop_token& stop) {
    std::this_thread::sleep_for(startDelay);
    BuildTables();
    // Needs the quantiser tables, so BuildTables comes first.
    WriteHeaders();
    WriteScan(stop);
    WriteMarker(endOfImage);
    done_.store(true, std::memory_order_release);
    // Only the worker uses the pixels, so they can go after `done_` is published.
    image.reset();
}

void JpegEncoder::BuildTables() {
    lumaDcCodes = CodesFor(jpeg::lumaDcBits, jpeg::lumaDcValues);
    lumaAcCodes = CodesFor(jpeg::lumaAcBits, jpeg::lumaAcValues);
    chromaDcCodes = CodesFor(jpeg::chromaDcBits, jpeg::chromaDcValues);
    chromaAcCodes = CodesFor(jpeg::chromaAcBits, jpeg::chromaAcValues);
    BuildValueBits();
    lumaTable = QuantisersFor(jpeg::lumaBaseTable, scaleFactor);
    chromaTable = QuantisersFor(jpeg::chromaBaseTable, scaleFactor);
    lumaDivisors = DivisorsFor(lumaTable);
    chromaDivisors = DivisorsFor(chromaTable);
}

void JpegEncoder::BuildValueBits() {
    // Zero keeps category 0 and an empty bit string, so an unchanged DC value costs just its
    // Huffman code.
    bitCodes.assign(2 * largestValue + 1, JpegBitString{});
    categories.assign(2 * largestValue + 1, 0);
    // A value of category c has c bits: itself when positive, and inverted (upper - 1 + v) when negative.
    for (int category = 1; category <= 15; ++category) {
        const int lower = 1 << (category - 1), upper = 1 << category;
        for (int value = lower; value < upper; ++value) {
            categories[largestValue + value] = categories[largestValue - value] = category;
            // For example 5 has category 3 and bits 101, while -5 gets 8 - 1 - 5 = 2, written 010.
            // The first bit thus tells the sign.
            bitCodes[largestValue + value] = {category, value};
            bitCodes[largestValue - value] = {category, upper - 1 - value};
        }
    }
}

void JpegEncoder::WriteHeaders() {
    constexpr auto version = Bytes(1, 1);
    constexpr auto squarePixels = Bytes(0, 0, 1, 0, 1);
    constexpr auto noThumbnail = Bytes(0, 0);
    constexpr auto bitsPerSample = Bytes(8);
    constexpr auto frameComponents = Bytes(3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1);  // id, sampling, quantisers
    constexpr auto scanComponents = Bytes(3, 1, 0x00, 2, 0x11, 3, 0x11);            // id, DC and AC codes
    constexpr auto allCoefficients = Bytes(0, 63, 0);
    // Each side has two bytes in the file, so 65535 is the largest that fits.
    const auto size = Bytes(image->height >> 8, image->height, image->width >> 8, image->width);
    // Entry 0 is skipped, because code lengths start at 1 and the file holds 16 counts.
    const auto counts = [](const jpeg::CodeCounts& bits) { return std::span(bits).subspan(1); };

    WriteMarker(startOfImage);
    WriteSegment(jfifHeader, {Bytes('J', 'F', 'I', 'F', 0), version, squarePixels, noThumbnail});
    // The ids 0 and 1 before the tables are the ones that `frameComponents` refers to.
    WriteSegment(quantiserTables, {Bytes(0), lumaTable, Bytes(1), chromaTable});
    WriteSegment(baselineFrame, {bitsPerSample, size, frameComponents});
    // The high four bits of each leading byte tell DC (0) from AC (1), and the low four are the id
    // that `scanComponents` picks: 0 for luma, 1 for chroma.
    WriteSegment(huffmanTables, {Bytes(0x00), counts(jpeg::lumaDcBits), jpeg::lumaDcValues,      //
                                 Bytes(0x10), counts(jpeg::lumaAcBits), jpeg::lumaAcValues,      //
                                 Bytes(0x01), counts(jpeg::chromaDcBits), jpeg::chromaDcValues,  //
                                 Bytes(0x11), counts(jpeg::chromaAcBits), jpeg::chromaAcValues});
    WriteSegment(startOfScan, {scanComponents, allCoefficients});
}

// The spans may view temporaries of the calling expression, so they must not be kept after the
// call.
void JpegEncoder::WriteSegment(std::uint8_t marker, std::initializer_list<std::span<const std::uint8_t>> pieces) {
    std::size_t length = 2;  // the length counts itself
    for (const auto& piece : pieces) length += piece.size();

    // The marker is not counted in the length: the quantiser segment has 2 + 65 + 65 = 132.
    WriteMarker(marker);
    for (const std::uint8_t byte : Bytes(length >> 8, length)) output.WriteByte(byte);
    for (const auto& piece : pieces) {
        for (const std::uint8_t byte : piece) output.WriteByte(byte);
    }
}

// Goes straight to the output, past the pending bits and the zero stuffing of WriteBits. A scan
// must therefore be padded to a whole byte before a marker follows it.
void JpegEncoder::WriteMarker(std::uint8_t marker) {
    output.WriteByte(0xFF);
    output.WriteByte(marker);
}

void JpegEncoder::WriteScan(const std::stop_token& stop) {
    // Each component codes its DC value as the difference from its own previous block, so these
    // last for the whole scan.
    int yPredictor = 0, cbPredictor = 0, crPredictor = 0;
    for (int y0 = 0; y0 < image->height && !stop.stop_requested(); y0 += 8) {
        for (int x0 = 0; x0 < image->width; x0 += 8) {
            FillBlocks(x0, y0);
            // Quantise leaves its result in the one shared `quantBlock`, so each block must be
            // written before the next is quantised.
            Quantise(yBlock, lumaDivisors);
            WriteBlock(yPredictor, lumaDcCodes, lumaAcCodes);
            Quantise(cbBlock, chromaDivisors);
            WriteBlock(cbPredictor, chromaDcCodes, chromaAcCodes);
            Quantise(crBlock, chromaDivisors);
            WriteBlock(crPredictor, chromaDcCodes, chromaAcCodes);
            std::this_thread::yield();  // so as not to starve the main thread
        }
    }
    // Ones up to the byte's end, only when bits are pending: a scan that ends on a byte's end gets no stray FF 00.
    if (pendingBitPos < 7) WriteBits({pendingBitPos + 1, 0xFF});
}

void JpegEncoder::FillBlocks(int x0, int y0) {
    for (int i = 0; i < 64; ++i) {
        // The file's rows run from the top, the texture's from the bottom.
        const Color pixel = image->GetPixel(x0 + i % 8, image->height - 1 - (y0 + i / 8));
        const float r = pixel.r * 255, g = pixel.g * 255, b = pixel.b * 255;
        // Subtracting 128 centres luma on zero; the chroma weights add up to zero and need no
        // shift. White gives 127, 0, 0.
        yBlock[i] = 0.299f * r + 0.587f * g + 0.114f * b - 128;
        cbBlock[i] = -0.16874f * r - 0.33126f * g + 0.5f * b;
        crBlock[i] = 0.5f * r - 0.41869f * g - 0.08131f * b;
    }
}

void JpegEncoder::Quantise(Block& block, const Block& divisors) {
    // Rows first, then columns, both in place: the pixel values are gone afterwards, and
    // FillBlocks has to refill the block.
    for (int row = 0; row < 64; row += 8) Transform8<1>(&block[row]);
    for (int column = 0; column < 8; ++column) Transform8<8>(&block[column]);
    for (int i = 0; i < 64; ++i) quantBlock[jpeg::zigZag[i]] = RoundToEven(block[i] * divisors[i]);
}

void JpegEncoder::WriteBlock(int& predictor, const HuffmanCodes& dcCodes, const HuffmanCodes& acCodes) {
    WriteCoefficient(0, quantBlock[0] - predictor, dcCodes);
    predictor = quantBlock[0];

    int zeros = 0;
    for (int i = 1; i < 64; ++i) {
        if (quantBlock[i] == 0) {
            ++zeros;
            continue;
        }
        // Long runs are written only once a nonzero value follows, so that zeros at the end cost
        // one end-of-block code. For 20 zeros and then a 3, this writes one sixteen-zero code and
        // leaves 4, which gives symbol 4 * 16 + 2 with bits 11.
        for (; zeros >= 16; zeros -= 16) WriteBits(acCodes[sixteenZeros]);
        WriteCoefficient(zeros, quantBlock[i], acCodes);
        zeros = 0;
    }
    // If the last coefficient is nonzero no end code is written, as the decoder has already
    // counted 64.
    if (zeros > 0) WriteBits(acCodes[endOfBlock]);
}

// `zeros` must be at most 15: with category 15 that gives symbol 255, the last entry. The
// coefficient must lie within `largestValue` either way.
void JpegEncoder::WriteCoefficient(int zeros, int coefficient, const HuffmanCodes& codes) {
    WriteBits(codes[zeros * 16 + categories[largestValue + coefficient]]);
    WriteBits(bitCodes[largestValue + coefficient]);
}

// Fills the pending byte from its top bit down. On an empty byte, 101 is stored as 10100000 and
// the position drops to 4. A following 110011 puts 11001 into the five free bits, which completes
// the byte, and its last 1 opens the next. A string of length 0 writes nothing.
void JpegEncoder::WriteBits(JpegBitString bits) {
    while (bits.length > 0) {
        const int taken = std::min(bits.length, pendingBitPos + 1);
        bits.length -= taken;
        pendingBitPos -= taken;
        pendingByte |= ((bits.value >> bits.length) & ((1 << taken) - 1)) << (pendingBitPos + 1);
        if (pendingBitPos >= 0) return;

        output.WriteByte(static_cast<std::uint8_t>(pendingByte));
        if (pendingByte == 0xFF) output.WriteByte(0);  // or it would read as a marker
        pendingByte = 0;
        pendingBitPos = 7;
    }
}

}  // namespace orvenfold
