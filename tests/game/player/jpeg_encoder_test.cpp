/*
 * Pictures are encoded to JPEG with the game's encoder and read back with libjpeg, so that the
 * encoder is not judged by its own reading of the format. Decode turns a file into pixels,
 * quantisers and a warning count, and Fidelity compares those pixels with the texture. Other tests
 * look at the bytes themselves: the header against a reference encoder, the scan of plain grey
 * blocks bit by bit, and a request made before the encoding is done.
 */
#include "game/player/photo/jpeg_encoder.h"

#include <cstdio>  // jpeglib.h expects it to have been included

#include <jpeglib.h>

#include "support/engine_test.h"
#include "support/sample_photo.h"

namespace orvenfold {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::Each;
using testing::ElementsAre;

// Where the scan data begins. The tests use it for different sizes and qualities alike, as those
// change values in the header but not its length.
constexpr int headerSize = 607;

struct Decoded {
    int width, height;
    Bytes rgb;  // from the top row down
    // The 64 divisors of the brightness table. Entry 0 belongs to the block's average, and entry 1
    // to the lowest horizontal frequency.
    std::vector<int> lumaQuantisers;
    long warnings;
};

Decoded Decode(const Bytes& file) {
    jpeg_decompress_struct decoder;
    jpeg_error_mgr errors;
    // The standard handler counts recoverable damage in num_warnings but ends the process on a
    // fatal error, so an unreadable file stops the whole test program.
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    // The decoder reads straight from this buffer without copying it, so the file must outlive the
    // decompression.
    jpeg_mem_src(&decoder, file.data(), file.size());
    jpeg_read_header(&decoder, TRUE);
    jpeg_start_decompress(&decoder);

    // The output size is set by jpeg_start_decompress, so it cannot be read earlier.
    Decoded decoded{static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)};
    decoded.lumaQuantisers.assign(decoder.quant_tbl_ptrs[0]->quantval, std::end(decoder.quant_tbl_ptrs[0]->quantval));
    decoded.rgb.resize(decoded.width * decoded.height * 3);
    for (int y = 0; y < decoded.height; ++y) {
        uint8_t* row = &decoded.rgb[y * decoded.width * 3];
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    // Read after finishing, so that damage found near the end of the file is counted too.
    decoded.warnings = errors.num_warnings;
    jpeg_destroy_decompress(&decoder);
    return decoded;
}

/// The peak signal-to-noise ratio, in decibels.
double Fidelity(const Decoded& decoded, const Texture2D& original) {
    double squaredError = 0;
    auto channel = decoded.rgb.begin();
    // Texture rows count from the bottom and decoded rows from the top, so y runs downwards while
    // the channel iterator runs on.
    for (int y = original.height() - 1; y >= 0; --y) {
        for (int x = 0; x < original.width(); ++x) {
            for (int i = 0; i < 3; ++i) squaredError += std::pow(original.GetPixel(x, y)[i] - *channel++ / 255.0, 2);
        }
    }
    // Channels run from 0 to 1, so the peak is 1 and drops out of the formula: a mean squared
    // error of 0.01 gives 20 decibels. A perfect match gives infinity, which still passes a lower
    // limit.
    return -10 * std::log10(squaredError / static_cast<double>(decoded.rgb.size()));
}

using JpegEncoderTest = EngineTest;

TEST_F(JpegEncoderTest, AnIndependentDecoderReadsEverySizeAndQualityWithoutAWarning) {
    const std::pair<float, double> leastFidelityByQuality[] = {{1, 14}, {50, 24}, {100, 45}};
    // The sizes cover less than one 8 pixel block, sides that end inside a block, and 64 x 16,
    // which fills its blocks exactly.
    for (const auto& [width, height] : {std::pair{1, 1}, {10, 10}, {7, 33}, {64, 16}, {301, 259}}) {
        const Ref<Texture2D> photo = MakeSamplePhoto(width, height);
        for (const auto& [quality, leastFidelity] : leastFidelityByQuality) {
            SCOPED_TRACE(Format("{} x {} at quality {}", width, height, quality));
            const Decoded decoded = Decode(EncodeJpeg(*photo, quality));
            // Fidelity walks the original's size through the decoded bytes, so a smaller result
            // would take it past their end; hence the asserts.
            ASSERT_EQ(decoded.width, width);
            ASSERT_EQ(decoded.height, height);
            EXPECT_EQ(decoded.warnings, 0);
            EXPECT_GT(Fidelity(decoded, *photo), leastFidelity);
        }
    }
}

TEST_F(JpegEncoderTest, MatchesTheReferenceEncoderInHeadersAndFidelity) {
    const Ref<Texture2D> photo = MakeSamplePhoto(301, 259);
    const Bytes ours = EncodeJpeg(*photo, 95), reference = EncodeReferenceJpeg(*photo, 95);
    // The header has to match byte for byte, while the scans may differ as long as both are about
    // equally close to the photo.
    EXPECT_EQ(Bytes(ours.begin(), ours.begin() + headerSize), Bytes(reference.begin(), reference.begin() + headerSize));
    EXPECT_NEAR(Fidelity(Decode(ours), *photo), Fidelity(Decode(reference), *photo), 1);
}

TEST_F(JpegEncoderTest, QualityScalesTheQuantisersAndIsClamped) {
    const Ref<Texture2D> photo = MakeSamplePhoto(8, 8);
    const auto quantisers = [&](float quality) { return Decode(EncodeJpeg(*photo, quality)).lumaQuantisers; };
    // Below a quality of about 0.0003 the scale factor's products no longer fit in an int.
    for (const float tiny : {-5.0f, 0.0f, 1e-30f, 1e-4f, 0.5f, 1.0f}) EXPECT_THAT(quantisers(tiny), Each(255)) << tiny;
    // NaN passes the clamp, and its scale factor is 0.
    for (const float best : {100.0f, 250.0f, std::nanf("")}) EXPECT_THAT(quantisers(best), Each(1)) << best;
    // The base value is 11. Quality 25 scales it by 200 percent to 22, 50 leaves it as it is, and
    // 75 halves it to 5.5, rounded up to 6.
    EXPECT_EQ(quantisers(25)[1], 22);
    EXPECT_EQ(quantisers(50)[1], 11);
    EXPECT_EQ(quantisers(75)[1], 6);
}

TEST_F(JpegEncoderTest, PadsTheScanOnlyWhenBitsArePending) {
    // A block of middle grey takes 14 bits: 00 1010, 00 00, 00 00. One block leaves two bits to fill with ones; four
    // end on a byte's end, and nothing follows but the end marker.
    const auto encode = [](int blocks) {
        const Ref<Texture2D> grey = New<Texture2D>(8 * blocks, 8);
        grey->SetPixels32(List<Color32>(64 * blocks, {128, 128, 128, 255}));
        return EncodeJpeg(*grey, 50);
    };
    const auto afterHeader = [](const Bytes& file) { return Bytes(file.begin() + headerSize, file.end()); };
    EXPECT_THAT(afterHeader(encode(1)), ElementsAre(0x28, 0x03, 0xFF, 0xD9));
    const Bytes aligned = encode(4);
    // Four blocks of 14 bits make 56, exactly seven bytes, so the end marker FF D9 follows without
    // a filling byte.
    EXPECT_THAT(afterHeader(aligned), ElementsAre(0x28, 0x00, 0xA0, 0x02, 0x80, 0x0A, 0x00, 0xFF, 0xD9));
    EXPECT_EQ(Decode(aligned).warnings, 0);
}

TEST_F(JpegEncoderTest, GivesNoBytesBeforeItIsDoneAndMayBeDestroyedMeanwhile) {
    const Ref<Texture2D> large = New<Texture2D>(4096, 4096);
    // Large enough that the encoding is still running at the next line. The encoder is declared
    // after the texture, so at the end of the test it is destroyed first, while its source still
    // exists.
    const JpegEncoder encoder(*large, 90);
    EXPECT_FALSE(encoder.GetBytes());
    ExpectError("before the encoding was done");
}

}  // namespace
}  // namespace orvenfold
