#pragma once

#include <iosfwd>
#include <span>

#include "game/terrain/model/map_area/map_records.h"

namespace orvenfold {

/// A window, one tile at a time, on a large image file: three bytes a pixel, rows from the top, no header.
///
/// After `computeTileCount`, the order for each tile is `loadTileRect`, `readBuffer`, the work, and `writeTile`.
/// A stream that fails raises `FileError`.
struct RawImageFile {
    static constexpr int bytesPerPixel = 3;

    Shared<std::iostream> stream;  // opened and closed by the user
    Vector2 imageSize;             // pixels
    List<uint8_t> buffer;          // the pixels of `bufferRect`
    uint64_t bufferLength = 0;
    Vector2 tileSize;  // pixels
    DetailSyncRecord tileCount;
    uint64_t filePosition = 0;  // of the last seek
    uint64_t rowStride = 0;     // bytes in a row of the image

    // The present tile; both rectangles are cut to the image
    Rect tileRect;       // with a border of 5 pixels
    Rect bufferRect;     // with the margin too
    Vector2 tileOffset;  // of `tileRect` in `bufferRect`
    int margin = 0;      // pixels that are read round a tile, beyond the usual 20

    void computeTileCount();
    /// The buffer keeps its bytes only if it keeps its length.
    void loadTileRect(DetailSyncRecord cell);
    /// What lies beyond the end of a short file stays as it was.
    void readBuffer();
    /// Without the margin.
    void writeTile();
    static void copyBytes(const List<uint8_t>& source, List<uint8_t>& destination);
    void clearBuffer() { buffer.Fill(0); }

    /// The bytes of `count` pixels from one place in the buffer; `IndexError` unless they lie in one of its rows.
    std::span<uint8_t> bufferPixels(int x, int y, int count = 1);
    /// Fills `bytes` from that pixel of the image on, as far as the file goes.
    void readAt(int x, int y, std::span<uint8_t> bytes);

    RECORD(RawImageFile, imageSize, buffer, bufferLength, tileSize, tileCount, filePosition, rowStride, tileRect,
           bufferRect, tileOffset, margin)

private:
    void writeAt(int x, int y, std::span<const uint8_t> bytes);
    /// Sets `filePosition`; `ArgumentError` unless the bytes lie in one row of the image.
    std::iostream& seekTo(int x, int y, size_t byteCount);
};

}  // namespace orvenfold
