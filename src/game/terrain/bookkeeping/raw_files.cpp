// The list of raw height files, the references into it, and the check that loads the files before a run.

#include "engine/platform/file.h"
#include "game/common/letter_case.h"
#include "game/common/text_replace.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

template <class Visit>
void ForEachInputReference(const GeneratorStack& stack, Visit visit) {
    const auto visitAll = [&](const auto& filters) {
        for (const auto& filter : filters) {
            if (!filter->rawInput) continue;
            for (int& reference : filter->rawInput->fileIndices) visit(reference);
        }
    };
    visitAll(stack.filters);
    visitAll(stack.subFilters);
}

/// Removes a file, if there is one at that index, and leaves no input pointing at its place.
void ForgetFile(TerrainGenerator& generator, int index) {
    if (index < 0) return;
    generator.ClearRawFileReference(index);
    generator.RemoveRawFile(index);
}

/// Reads the file if it has the length that its record promises, and else says what is wrong with it.
std::optional<std::string> Load(TileFileLink& file, const std::string& path) {
    try {
        const int64_t length = File::Length(path);
        const double expected = file.expectedLength();
        if (static_cast<double>(length) != expected) {
            const int64_t samples = length / 2;
            const float side = Mathf::Round(Mathf::Sqrt(static_cast<float>(samples)));
            return Format(
                "is declared as {0} x {1} samples, which take {2} bytes for {0} x {1}, but has {3} bytes for "
                "{4} x {4}",
                file.width, file.height, expected, length, side);
        }
        if (length > INT_MAX) return "is too large to read";
        file.bytes = File::ReadAllBytes(path);
        file.loaded = true;
        return std::nullopt;
    } catch (const FileError& error) {
        return Format("cannot be read: {}", error.what());
    }
}

/// Checks the raw height inputs of one layer.
struct RawInputCheck {
    TerrainGenerator& generator;
    int groupIndex, layerIndex;
    std::string_view ownerKind;
    Ref<TerrainGenerator> origin;  // optional; a file that is missing is taken from it too

    /// True when the filter's input has lost its last file.
    bool Empties(const FilterBase& filter) const {
        if (filter.inputKind != FilterInputKind::RawHeight) return false;
        ImageProjection& input = *filter.rawInput;
        if (input.fileIndices.empty()) return false;
        for (int slot = 0; slot < input.fileIndices.size();) {
            if (input.fileIndices[slot] >= 0 && LoadOrForget(input.fileIndices[slot], slot)) {
                input.computeMetresPerPixel(slot++, generator.tiles[0], generator.rawFiles, FittedArea());
            } else {
                input.fileIndices.RemoveAt(slot);
            }
        }
        return input.fileIndices.empty();
    }

    bool LoadOrForget(int fileIndex, int slot) const {
        const Shared<TileFileLink> file = generator.rawFiles[fileIndex];
        if (file->loaded) return true;
        const std::optional<std::string> path = file->locate();
        const std::optional<std::string> fault = path ? Load(*file, *path) : "is missing";
        if (!fault) return true;

        Debug::Log(Format("Group {}, layer {}, {} file {}: '{}' {}.", groupIndex, layerIndex, ownerKind, slot,
                          file->filePath, *fault),
                   &generator);
        if (!path && origin) ForgetFile(*origin, origin->FindRawFile(file->filePath));
        ForgetFile(generator, fileIndex);
        return false;
    }

    Rect FittedArea() const {
        const GenerationArea& area = *generator.groups[groupIndex]->area;
        return groupIndex == 0 && !area.useOwnArea ? generator.tiles[0]->area->localRect : area.localRect;
    }
};

}  // namespace

bool TerrainGenerator::RemoveRawFile(int index) {
    if (index >= rawFiles.size()) return false;
    FillGapWithLast(rawFiles, index);
    ScanRawFileReferences(index, /*countMode=*/false, /*rewriteMode=*/true, /*markMode=*/false);
    return true;
}

int TerrainGenerator::FindRawFile(const std::string& path) const {
    const std::string wanted = LowerCaseLetters(path);
    for (int i = 0; i < rawFiles.size(); ++i) {
        if (LowerCaseLetters(rawFiles[i]->filePath) == wanted) return i;
    }
    return -1;
}

void TerrainGenerator::PruneRawFiles() {
    ScanRawFileReferences(0, /*countMode=*/false, /*rewriteMode=*/false, /*markMode=*/true);
    for (int i = 0; i < rawFiles.size(); ++i) {
        if (!rawFiles[i]->inUse) RemoveRawFile(i--);
    }
}

bool TerrainGenerator::ScanRawFileReferences(int target, bool countMode, bool rewriteMode, bool markMode) {
    for (const auto& file : rawFiles) {
        if (markMode && !file->keep) file->inUse = false;
    }
    int count = 0;
    const auto visit = [&](int& reference) {
        if (reference < 0 || count > 1) return;
        if (markMode) rawFiles[reference]->inUse = true;
        if (countMode && reference == target) ++count;
        if (rewriteMode && reference == rawFiles.size()) reference = target;
    };
    for (const auto& tile : tiles) visit(tile->rawFileIndex);
    ForEachInputReference(*this, visit);
    return count > 1;
}

void TerrainGenerator::ClearRawFileReference(int index) {
    ForEachInputReference(*this, [&](int& reference) {
        if (reference == index) reference = -1;
    });
}

void TerrainGenerator::UpdatePatternNames(TileFileName& pattern) {
    // As the class library reads a file name: ".raw" is all extension, and a final dot gives no extension.
    const std::string_view path = pattern.fullPath;
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string_view extension =
        dot != name.npos && dot + 1 < name.size() ? name.substr(dot) : std::string_view();

    // Each number takes at least that many digits; a negative count is refused as the class library refuses it.
    if (pattern.digitCount < 0) throw ArgumentError(Format("a digit count of {}", pattern.digitCount));
    const std::string numberPart = pattern.numberPart();
    // Nor can an empty text be taken out of another.
    if (numberPart.empty()) throw ArgumentError("an empty number part to take out of the file name");

    std::string baseName = ReplaceAll(std::string(stem), numberPart, "");
    if (!extension.empty()) baseName = ReplaceAll(baseName, extension, "");
    pattern.baseName = std::move(baseName);
    pattern.extension = extension;
}

void TerrainGenerator::CheckStackReferences() {
    for (int group = 0; group < groups.size(); ++group) {
        for (int layer = 0; layer < groups[group]->layers.size(); ++layer) {
            const RawInputCheck check{*this, group, layer, "filter", templateGenerator};
            groups[group]->layers[layer]->forEachFilterList([&](FilterReferenceList& refs) {
                for (int position = 0; position < refs.indices().size();) {
                    LayerFilter& filter = *filters[refs.indices()[position]];
                    if (check.Empties(filter)) {
                        RemoveFilterAt(position, refs);
                    } else {
                        CheckSubFilterReferences(filter, group, layer);
                        ++position;
                    }
                }
            });
        }
    }
}

void TerrainGenerator::CheckSubFilterReferences(LayerFilter& filter, int groupIndex, int layerIndex) {
    const RawInputCheck check{*this, groupIndex, layerIndex, "sub-filter", linkedGenerator};
    const List<int>& indices = filter.subFilters.indices();
    for (int position = 0; position < indices.size(); ++position) {
        if (check.Empties(*subFilters[indices[position]])) RemoveSubFilterAt(position--, filter.subFilters);
    }
}

}  // namespace orvenfold
