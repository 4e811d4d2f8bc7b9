/*
 * Carries pixels between a raw image stream and a smaller buffer in memory, a row at a time. The
 * rectangles set for one cell decide both which bytes are read and which inner part goes back, so
 * they must stay as they are between the two. Reading and writing pass through one check that
 * turns a pixel into a byte position, and that check rests on the row stride worked out at the
 * start.
 */
#include "game/terrain/model/map_area/raw_image_file.h"

#include <istream>

#include "engine/platform/file.h"

namespace orvenfold {
namespace {

constexpr float tileBorder = 5, leastMargin = 20;  // pixels

/// In whole pixels. Each edge is cut to the image on its own, so a rectangle beyond the image turns inside out.
Rect GrownAndClipped(Rect rect, float by, Vector2 imageSize) {
    // With `by` at 5, columns 256 to 512 become 251 to 517, while a low edge at 0 stays there.
    const Vector2 low = Vector2::Max(rect.min() - Vector2(by, by), Vector2::zero);
    const Vector2 high = Vector2::Min(rect.max() + Vector2(by, by), imageSize);
    const auto whole = [](Vector2 corner) { return Vector2(Mathf::Floor(corner.x), Mathf::Floor(corner.y)); };
    return {whole(low), whole(high) - whole(low)};
}

uint64_t BytesIn(float pixels) { return uint64_t{RawImageFile::bytesPerPixel} * Mathf::Max(ToInt(pixels), 0); }

}  // namespace

void RawImageFile::computeTileCount() {
    // Rounded up so that a partial tile at the edge counts: 1000 pixels in tiles of 256 make 4.
    tileCount.x = Mathf::CeilToInt(imageSize.x / tileSize.x);
    tileCount.y = Mathf::CeilToInt(imageSize.y / tileSize.y);
    rowStride = BytesIn(imageSize.x);
}

void RawImageFile::loadTileRect(DetailSyncRecord cell) {
    tileRect = GrownAndClipped({{cell.x * tileSize.x, cell.y * tileSize.y}, tileSize}, tileBorder, imageSize);
    bufferRect = GrownAndClipped(tileRect, margin + leastMargin, imageSize);
    // A tile from column 251 is buffered from 231 with no extra margin, which gives 20; at the
    // image's west edge both start at 0.
    tileOffset = tileRect.position() - bufferRect.position();
    const int64_t length = int64_t{bytesPerPixel} * ToInt(bufferRect.width) * ToInt(bufferRect.height);
    if (length < 0) throw ArgumentError("this tile is not in the raw image");
    if (length > INT_MAX) throw ArgumentError("a tile of the raw image is too large to hold");
    bufferLength = static_cast<uint64_t>(length);
    if (bufferLength != buffer.items().size()) buffer = List<uint8_t>(static_cast<int>(bufferLength));
}

void RawImageFile::readBuffer() {
    for (int row = 0; row < ToInt(bufferRect.height); ++row) {
        readAt(ToInt(bufferRect.x), ToInt(bufferRect.y + row), bufferPixels(0, row, ToInt(bufferRect.width)));
    }
}

void RawImageFile::writeTile() {
    for (int row = 0; row < ToInt(tileRect.height); ++row) {
        // The border is written too, so neighbours share a strip 10 pixels wide. The later tile
        // reads what the earlier one wrote there and then replaces it.
        const std::span bytes = bufferPixels(ToInt(tileOffset.x), ToInt(tileOffset.y + row), ToInt(tileRect.width));
        writeAt(ToInt(tileRect.x), ToInt(tileRect.y + row), bytes);
    }
}

void RawImageFile::copyBytes(const List<uint8_t>& source, List<uint8_t>& destination) {
    for (int i = 0; i < source.size(); ++i) destination[i] = source[i];
}

std::span<uint8_t> RawImageFile::bufferPixels(int x, int y, int count) {
    if (count == 0) return {};
    const int64_t width = ToInt(bufferRect.width), first = y * width + x;
    CheckIndex(x, width);
    // The run has to end in its row: from column 98 of 100, 2 pixels pass and 3 do not.
    CheckIndex(count - int64_t{1}, width - x);
    CheckIndex(first, buffer.size() / bytesPerPixel - (count - 1));
    return std::span(buffer.items()).subspan(first * bytesPerPixel, size_t{bytesPerPixel} * count);
}

void RawImageFile::readAt(int x, int y, std::span<uint8_t> bytes) {
    std::iostream& file = seekTo(x, y, bytes.size());
    if (!file.seekg(static_cast<std::streamoff>(filePosition))) return;  // past the end of a short string stream
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    // A read cut short by the end of the file sets other flags and is accepted.
    if (file.bad()) throw FileError("cannot read the raw image");
}

void RawImageFile::writeAt(int x, int y, std::span<const uint8_t> bytes) {
    std::iostream& file = seekTo(x, y, bytes.size());
    // A file stream may write past its end and a string stream may not, so a short one is filled out to here first.
    if (!file.seekp(0, std::ios::end)) throw FileError("cannot seek in the raw image");
    // From an end at 1000 to a position of 6000, this writes 4096 zeros and then 904.
    for (auto end = static_cast<uint64_t>(file.tellp()); end < filePosition && file;) {
        static constexpr char zeros[4096] = {};
        const uint64_t count = std::min<uint64_t>(filePosition - end, sizeof zeros);
        file.write(zeros, static_cast<std::streamsize>(count));
        end += count;
    }
    file.seekp(static_cast<std::streamoff>(filePosition));
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // A failed stream stays failed, so this one test also covers the filling, the seek and the
    // write above.
    if (!file.flush()) throw FileError("cannot write the raw image");
}

std::iostream& RawImageFile::seekTo(int x, int y, size_t byteCount) {
    std::iostream& file = *stream;
    const uint64_t inRow = uint64_t{bytesPerPixel} * x;
    // A negative `x` makes the unsigned `inRow` huge, so it has its own test. The last test keeps
    // a run from spilling into the next row.
    if (x < 0 || y < 0 || y >= ToInt(imageSize.y) || inRow + byteCount > rowStride) {
        throw ArgumentError("these pixels are not in the raw image");
    }
    filePosition = rowStride * y + inRow;
    file.clear();  // a short read leaves the stream failed
    return file;
}

}  // namespace orvenfold
