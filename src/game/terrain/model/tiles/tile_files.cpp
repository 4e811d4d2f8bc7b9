/*
 * Takes the names of numbered tile files and objects apart, builds those of other tiles, and finds
 * a tile's height file on disk. The number part is cut out while x, y and z still hold that name's
 * own numbers; the rest, joined to a number part with offsets, names another tile. So splitPath
 * comes before filePathFor, and stripNumberFromName before nameFor.
 */
#include "game/terrain/model/tiles/tile_files.h"

#include "engine/core/content.h"
#include "engine/platform/file.h"
#include "game/common/text_replace.h"

namespace orvenfold {

std::string TileFileName::numberPart(int dx, int dy, int dz) const {
    const auto digits = [&](int64_t number, int offset) {
        number += offset;
        // The sign stands outside the padding: -5 with three digits gives -005.
        return Format("{}{:0{}}", number < 0 ? "-" : "", std::abs(number), Mathf::Max(digitCount, 1));
    };
    std::string text = ReplaceAll(templateText, "%x", digits(x, dx));
    text = ReplaceAll(text, "%y", digits(y, dy));
    return ReplaceAll(text, "%z", digits(z, dz));
}

void TileFileName::resolveName() {
    digitCount = Mathf::Max(digitCount, 1);
    resolvedName = numberPart();
}

bool TileFileName::splitPath() {
    if (fullPath.empty()) return false;
    folder = std::filesystem::path(fullPath).parent_path();
    splitFileName();
    return true;
}

void TileFileName::splitFileName() {
    const std::filesystem::path path(fullPath);
    // With z at 1 and the template "%z", "Tile1" leaves "Tile".
    baseName = ReplaceAll(path.stem(), numberPart(), "");
    extension = path.extension();
}

void TileFileName::stripNumberFromName() { strippedName = ReplaceAll(plainName, numberPart(), ""); }

std::string TileFileName::filePathFor(int dx, int dy, int dz) const {
    return Format("{}/{}{}{}", folder, baseName, numberPart(dx, dy, dz), extension);
}

std::string TileFileName::nameFor(int dx, int dy, int dz) const { return strippedName + numberPart(dx, dy, dz); }

std::optional<std::string> TileFileLink::locate() const {
    if (std::filesystem::path(filePath).is_absolute()) {
        return File::Exists(filePath) ? std::optional(filePath) : std::nullopt;
    }
    try {
        return Global<Content>().Locate(filePath);
    } catch (const ContentError&) {
        return std::nullopt;  // what lies outside the content folder is not there
    }
}

}  // namespace orvenfold
