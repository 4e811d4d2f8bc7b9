/*
 * Exercises reading and writing a raw image of three bytes a pixel tile by tile, through a buffer
 * that reaches further than the tile it serves. A stream, the sizes and the margin are set first,
 * then computeTileCount, then loadTileRect for one cell, which places both rectangles and sizes
 * the buffer. After that readBuffer fills the buffer from the stream and writeTile puts the tile's
 * part of it back. The tests change the buffer between those two calls and compare the whole
 * stream with what they expect.
 */
#include <fstream>
#include <sstream>

#include "game/terrain/model/map_area/raw_image_file.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// The bytes of a made-up image, the same for the same place.
uint8_t ByteAt(uint64_t offset) { return static_cast<uint8_t>((offset * 2654435761u) >> 13); }

std::string MadeUpImage(uint64_t length) {
    std::string bytes(length, 0);
    for (uint64_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(ByteAt(i));
    return bytes;
}

// Returns the whole stream from its start. clear() has to come first: a read that ran past the end
// leaves the stream failed, and seekg does nothing on a failed stream.
std::string Contents(std::iostream& stream) {
    stream.clear();
    stream.seekg(0);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class RawImageFileTest : public EngineTest {
protected:
    /// Set up for `width` x `height` pixels on a string of `bytes`.
    RawImageFile& Image(float width, float height, float tile, std::string bytes, int margin = 0) {
        image.stream = MakeShared<std::stringstream>(std::move(bytes), std::ios::in | std::ios::out | std::ios::binary);
        image.imageSize = {width, height};
        image.tileSize = {tile, tile};
        image.margin = margin;
        image.computeTileCount();
        return image;
    }

    // One object serves each Image() call of a test, so a later set-up replaces the stream, sizes
    // and margin on the same image.
    RawImageFile image;
};

TEST_F(RawImageFileTest, TilesGetABorderOfFiveAndAMarginOfTwentyMoreCutToTheImage) {
    Image(1000, 600, 256, "");
    // A started tile counts as a whole one: 1000 / 256 is 3.9, giving 4 columns, and 600 / 256 is
    // 2.3, giving 3 rows. A row takes 1000 x 3 bytes.
    EXPECT_EQ(image.tileCount.x, 4);
    EXPECT_EQ(image.tileCount.y, 3);
    EXPECT_EQ(image.rowStride, 3000u);

    struct Case {
        float width, height;
        int margin;
        DetailSyncRecord cell;
        Rect tileRect, bufferRect;
    };
    // Cell (1, 1) with margin 10 starts at 256 - 5 = 251 and is 256 + 2 x 5 = 266 wide. Its buffer
    // reaches 20 + 10 = 30 further on each side, so it starts at 221 and is 326 wide. Cell (3, 2)
    // starts at 768 - 5 = 763 and is cut at the image's right edge, which leaves 1000 - 763 = 237.
    const Case cases[] = {
        {1000, 600, 0, {0, 0}, {0, 0, 261, 261}, {0, 0, 281, 281}},
        {1000, 600, 10, {1, 1}, {251, 251, 266, 266}, {221, 221, 326, 326}},
        {1000, 600, 0, {3, 2}, {763, 507, 237, 93}, {743, 487, 257, 113}},
        {30, 600, 0, {0, 1}, {0, 251, 30, 266}, {0, 231, 30, 306}},  // narrower than a tile on both sides
        {1000, 600, 0, {-1, 0}, {0, 0, 5, 261}, {0, 0, 25, 281}},
    };
    for (const Case& c : cases) {
        Image(c.width, c.height, 256, "", c.margin).loadTileRect(c.cell);
        EXPECT_EQ(image.tileRect, c.tileRect) << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(image.bufferRect, c.bufferRect) << c.cell.x << ", " << c.cell.y;
        // The offset is where the tile begins inside its buffer. At a near edge of the image it is
        // 0, because both rectangles are cut there.
        EXPECT_EQ(image.tileOffset, c.tileRect.position() - c.bufferRect.position());
        EXPECT_EQ(image.bufferLength, uint64_t(c.bufferRect.width * c.bufferRect.height * 3));
        EXPECT_EQ(image.buffer.size(), static_cast<int>(image.bufferLength));
    }
    EXPECT_EQ(Image(1000, 600, 256, "").tileCount.x, 4);
    image.loadTileRect({0, 0});
    // 281 x 281 pixels of three bytes.
    EXPECT_EQ(image.bufferLength, 236883u);
}

TEST_F(RawImageFileTest, TheBufferKeepsItsBytesOnlyWhileItKeepsItsLength) {
    Image(1000, 600, 256, "").loadTileRect({1, 1});
    image.buffer.Fill(7);
    // Cells (1, 1) and (2, 1) both have a buffer of 306 x 306 pixels, so the sevens stay. Cell (3,
    // 1) is cut to 257 columns; its length differs, and the buffer starts again from zeros.
    image.loadTileRect({2, 1});
    EXPECT_EQ(image.buffer[100], 7);
    image.loadTileRect({3, 1});
    EXPECT_EQ(image.buffer.size(), static_cast<int>(image.bufferLength));
    EXPECT_EQ(image.buffer[100], 0);

    image.buffer.Fill(7);
    image.clearBuffer();
    EXPECT_EQ(image.buffer[100], 0);
}

TEST_F(RawImageFileTest, AnImageOfMoreThanSixteenMegabytesSurvivesTileWiseReadingAndWriting) {
    constexpr int width = 2500, height = 2300;  // 17.25 MB
    // 17250000 bytes, more than the 2^24 up to which a float holds every whole number. Offsets
    // near the end of the file come out right only if they are worked out in integers or doubles.
    constexpr uint64_t length = uint64_t{width} * height * 3;
    const std::string path = dataFolder() + "/large.raw";
    const std::string original = MadeUpImage(length);
    std::ofstream(path, std::ios::binary).write(original.data(), std::ssize(original));

    image.stream = MakeShared<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    image.imageSize = {width, height};
    image.tileSize = {512, 512};
    image.margin = 7;
    image.computeTileCount();
    ASSERT_EQ(image.tileCount.x * image.tileCount.y, 25);

    // Untouched tiles, each checked against the file where its buffer lies.
    for (int row = 0; row < image.tileCount.y; ++row) {
        for (int column = 0; column < image.tileCount.x; ++column) {
            image.loadTileRect({column, row});
            image.readBuffer();
            const Rect area = image.bufferRect;
            // Steps of 37 rows and 11 columns keep the check short. The third byte of each chosen
            // pixel is compared, hence the + 2 in the offset.
            for (int y = 0; y < area.height; y += 37) {
                for (int x = 0; x < area.width; x += 11) {
                    const uint64_t offset = (uint64_t(area.y) + y) * width * 3 + (uint64_t(area.x) + x) * 3 + 2;
                    ASSERT_EQ(image.bufferPixels(x, y)[2], ByteAt(offset)) << column << ", " << row;
                }
            }
            // Writing back what was just read must change nothing, even where neighbouring tiles
            // overlap.
            image.writeTile();
        }
    }
    EXPECT_TRUE(Contents(*image.stream) == original);

    // Every pixel given a value of its place: each lands at its own offset, and the tiles' borders agree.
    const auto expected = [](uint64_t x, uint64_t y) { return static_cast<uint8_t>(x * 7 + y * 13); };
    for (int row = 0; row < image.tileCount.y; ++row) {
        for (int column = 0; column < image.tileCount.x; ++column) {
            // No readBuffer is needed here, since the loop sets every pixel of the buffer.
            // Neighbouring tiles overlap by ten pixels, five from each, and both write the same
            // value there because it depends only on the place in the image.
            image.loadTileRect({column, row});
            for (int y = 0; y < image.bufferRect.height; ++y) {
                for (int x = 0; x < image.bufferRect.width; ++x) {
                    const std::span pixel = image.bufferPixels(x, y);
                    std::ranges::fill(pixel, expected(image.bufferRect.x + x, image.bufferRect.y + y));
                }
            }
            image.writeTile();
        }
    }
    const std::string written = Contents(*image.stream);
    ASSERT_EQ(written.size(), length);
    size_t wrong = 0;
    // Mismatches are counted and checked once, rather than with an expectation for each of 17
    // million bytes. All three bytes of a pixel share one value, so i / 3 is enough to find its
    // column and row.
    for (uint64_t i = 0; i < length; ++i) {
        const uint64_t pixel = i / 3;
        wrong += static_cast<uint8_t>(written[i]) != expected(pixel % width, pixel / width);
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(RawImageFileTest, OnlyTheTileAndItsBorderAreWrittenAndTheMarginIsNot) {
    const std::string original = MadeUpImage(100 * 80 * 3);
    Image(100, 80, 32, original).loadTileRect({1, 1});  // tile (27, 27, 42, 42) in (7, 7, 82, 73)
    image.readBuffer();
    image.buffer.Fill(255);
    image.writeTile();

    const std::string written = Contents(*image.stream);
    ASSERT_EQ(written.size(), original.size());
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const int offset = (y * 100 + x) * 3;
            // The tile covers 27 up to but not including 27 + 42 = 69 both ways. The pixels of the
            // buffer around it were filled with 255 too and must not reach the stream.
            const bool inTile = x >= 27 && x < 69 && y >= 27 && y < 69;
            EXPECT_EQ(static_cast<uint8_t>(written[offset]), inTile ? 255 : static_cast<uint8_t>(original[offset]))
                << x << ", " << y;
        }
    }
}

TEST_F(RawImageFileTest, AShortFileKeepsTheBufferBeyondItsEndAndOtherPixelsAreNotDamaged) {
    const std::string path = dataFolder() + "/short.raw";
    const std::string original = MadeUpImage(40 * 10 * 3 + 50);  // ten rows of thirty and a bit of the eleventh
    for (const bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk ? "file stream" : "string stream");
        Image(40, 30, 16, original).loadTileRect({0, 0});  // tile (0, 0, 21, 21) in (0, 0, 41 -> 40, 30)
        if (onDisk) {
            std::ofstream(path, std::ios::binary | std::ios::trunc).write(original.data(), std::ssize(original));
            image.stream = MakeShared<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
        }
        // Nine marks the bytes that readBuffer leaves alone.
        image.buffer.Fill(9);
        image.readBuffer();
        EXPECT_EQ(image.bufferPixels(39, 9)[2], static_cast<uint8_t>(original[40 * 10 * 3 - 1]));
        // The 50 bytes of row 10 hold 16 whole pixels and two bytes of pixel 16, so its byte 1 is
        // the last that the file has.
        EXPECT_EQ(image.bufferPixels(16, 10)[1], static_cast<uint8_t>(original[40 * 10 * 3 + 49]));
        EXPECT_EQ(image.bufferPixels(16, 10)[2], 9);  // the rest of the cut row
        EXPECT_EQ(image.bufferPixels(0, 25)[0], 9);   // a row wholly past the end

        image.writeTile();
        const std::string written = Contents(*image.stream);
        ASSERT_EQ(written.size(), (20u * 40 + 21) * 3);  // to the end of the tile's last row
        for (size_t i = 0; i < written.size(); ++i) {
            const size_t x = i / 3 % 40, y = i / 120;
            const uint8_t was = i < original.size() ? static_cast<uint8_t>(original[i]) : 0;
            // Inside the tile, bytes the file had come back unchanged and those past its old end
            // take the buffer's 9. Outside the tile, the old bytes stay and the gaps that the
            // longer file gains read as 0, such as pixel 30 of row 11.
            const uint8_t tile = x < 21 && y < 21 ? (y < 10 || (y == 10 && i < original.size()) ? was : 9) : was;
            ASSERT_EQ(static_cast<uint8_t>(written[i]), tile) << x << ", " << y;
        }
    }
}

TEST_F(RawImageFileTest, ATileBeyondTheImageFailsAndLeavesTheFileAsItWas) {
    const std::string original = MadeUpImage(50 * 40 * 3);
    Image(50, 40, 16, original);
    // Two tiles past an edge, the buffer's edges are cut past each other: it would hold fewer than no bytes.
    EXPECT_THROW(image.loadTileRect({5, 0}), ArgumentError);
    EXPECT_THROW(image.loadTileRect({0, 9}), ArgumentError);
    // One tile past the right edge, the buffer still holds a strip of the image, but the tile is narrower than none.
    image.loadTileRect({4, 0});
    // Column 4 starts at 64 - 5 = 59, but the right edge is cut to the image's 50, which gives a
    // width of -9. The buffer starts 20 earlier, at 39, and keeps 11 columns.
    EXPECT_EQ(image.tileRect, Rect(59, 0, -9, 21));
    EXPECT_EQ(image.bufferRect, Rect(39, 0, 11, 40));
    image.readBuffer();
    EXPECT_THROW(image.writeTile(), IndexError);
    // Past both near edges, both rectangles have no rows at all.
    image.loadTileRect({-3, -3});
    image.readBuffer();
    image.writeTile();
    EXPECT_TRUE(Contents(*image.stream) == original);
}

TEST_F(RawImageFileTest, CopyingIntoAShorterArrayStopsAtItsEndAndAMissingStreamIsAnError) {
    const List<uint8_t> source{1, 2, 3, 4};
    List<uint8_t> same{0, 0, 0, 0, 0}, shorter{0, 0};
    RawImageFile::copyBytes(source, same);
    EXPECT_THAT(same.items(), testing::ElementsAre(1, 2, 3, 4, 0));
    // The bytes that fit are copied before the error is thrown, so a caller that catches it finds
    // the destination partly changed.
    EXPECT_THROW(RawImageFile::copyBytes(source, shorter), IndexError);
    EXPECT_THAT(shorter.items(), testing::ElementsAre(1, 2));

    RawImageFile unopened;
    unopened.imageSize = unopened.tileSize = {16, 16};
    unopened.computeTileCount();
    // Placing the rectangles needs only the sizes. The stream is first needed by readBuffer and
    // writeTile, and each of them fails without it.
    unopened.loadTileRect({0, 0});
    EXPECT_THROW(unopened.readBuffer(), NullReferenceError);
    EXPECT_THROW(unopened.writeTile(), NullReferenceError);
}

}  // namespace
}  // namespace orvenfold
