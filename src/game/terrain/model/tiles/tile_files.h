#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// A pattern for the names of numbered files, one for each tile.
struct TileFileName {
    std::string fullPath{}, folder{};
    std::string baseName = "Tile", extension = ".raw";
    std::string templateText = "%z";  // the number part, in which %x, %y and %z stand for the numbers
    int digitCount = 1;               // the least, with leading zeros
    int x = 0, y = 0, z = 1;
    std::string plainName{}, strippedName{};  // an object's name with and without its number part
    std::string resolvedName = "1";           // the number part

    // For a front end
    bool nameFlagA = false, nameFlagB = false;
    int nameValueA = 1, nameValueB = 1, nameValueC = 0, nameValueD = -1;
    Rect nameBlock{};

    /// The template filled with the numbers, each moved by its offset.
    std::string numberPart(int dx = 0, int dy = 0, int dz = 0) const;
    void resolveName();
    /// Takes `fullPath` apart into folder, base name and extension; false when it is empty.
    bool splitPath();
    /// The same without the folder.
    void splitFileName();
    void stripNumberFromName();
    std::string filePathFor(int dx, int dy, int dz) const;
    std::string nameFor(int dx, int dy, int dz) const;

    RECORD(TileFileName, fullPath, folder, nameFlagA, nameFlagB, digitCount, templateText, baseName, plainName,
           strippedName, extension, x, y, z, nameValueA, nameValueB, nameValueC, nameValueD, nameBlock, resolvedName)
};

enum class RawByteOrder { LowFirst, HighFirst };

/// A file of 16-bit heights, row after row, without a header.
struct TileFileLink {
    std::string filePath;         // absolute, or within the content folder
    float width = 0, height = 0;  // samples
    RawByteOrder byteOrder = RawByteOrder::LowFirst;
    bool usable = false;  // it may be fitted to an area
    bool keep = true;     // pruning spares it though nothing refers to it
    bool inUse = true;

    // Read as a run starts; neither saved nor cloned
    bool loaded = false;
    List<uint8_t> bytes;

    // For a front end
    std::string fileName;
    bool linkFlagC = true;
    int linkValueB = 0, linkValueC = 0, linkValueD = 0;
    Ref<Object> linkRef, linkRefB, linkRefC;

    /// Two bytes for each sample. In double precision, since a float loses the last byte of 4097 x 4097 samples.
    double expectedLength() const { return std::trunc(static_cast<double>(width) * height * 2); }
    /// Where the file is on disk, if it exists.
    std::optional<std::string> locate() const;
    bool fileExists() const { return locate().has_value(); }

    RECORD(TileFileLink, usable, keep, filePath, fileName, byteOrder, linkValueB, linkRef, linkFlagC, inUse, linkRefB,
           linkRefC, linkValueC, linkValueD, width, height)
};

}  // namespace orvenfold
