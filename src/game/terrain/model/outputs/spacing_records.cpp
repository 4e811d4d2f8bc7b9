/*
 * Tests whether a new placement keeps its distance from those accepted so far. `Add` files each
 * record in a grid suited to its radius, and `HasRoomFor` searches nine cells in each grid in use.
 */
#include "game/terrain/model/outputs/spacing_records.h"

namespace orvenfold {
namespace {

constexpr int finestLevel = -8, coarsestLevel = 128;  // cells of 2^level metres; no float is beyond the coarsest

/// A cell of the grid of one level.
struct Cell {
    // Declared before `x` and `z` because `IndexOf` reads it while they are initialised.
    int level;
    int64_t x, z;

    Cell(int gridLevel, Vector3 position) : level(gridLevel), x(IndexOf(position.x)), z(IndexOf(position.z)) {}

    /// Of a neighbour. Cells far apart may share a key, which only costs a few needless tests.
    uint64_t Key(int dx, int dz) const {
        constexpr uint64_t rowStride = 1'000'003, levelStride = rowStride * rowStride;
        return level * levelStride + (z + dz) * rowStride + (x + dx);
    }

private:
    int IndexOf(float metres) const { return ToInt(std::floor(std::ldexp(static_cast<double>(metres), -level))); }
};

bool Crowds(const GeneratorAuxSettings& a, const GeneratorAuxSettings& b) {
    const float distance = Vector3::Distance(a.position, b.position);
    // The smaller radius decides: with 2 and 5 metres, a distance of 3 is allowed and 1.5 is not.
    return distance < a.size.x && distance < b.size.x;
}

}  // namespace

bool SpacingRecords::HasRoomFor(const GeneratorAuxSettings& candidate) const {
    for (const int level : gridLevels_) {
        const Cell cell(level, candidate.position);
        for (const int dz : {0, -1, 1}) {
            for (const int dx : {0, -1, 1}) {
                for (auto [filed, end] = cells_.equal_range(cell.Key(dx, dz)); filed != end; ++filed) {
                    if (Crowds(candidate, records_[filed->second])) return false;
                }
            }
        }
    }
    return true;
}

void SpacingRecords::Add(const GeneratorAuxSettings& record) {
    if (record.size.x > 0) {
        // A radius of 3 gives level 2, cells of 4 metres. Clamping before adding 1 avoids overflow
        // for an infinite radius.
        const int level = Mathf::Clamp(std::ilogb(record.size.x), finestLevel - 1, coarsestLevel - 1) + 1;
        if (!gridLevels_.Contains(level)) gridLevels_.Add(level);
        // The size before the append is the new record's index. Records without a radius can
        // refuse nothing and are not filed.
        cells_.emplace(Cell(level, record.position).Key(0, 0), records_.size());
    }
    records_.Add(record);
}

void Codec<SpacingRecords>::Read(SpacingRecords& value, const Node& node, Reader& reader) {
    value.Clear();
    // Goes through `Add` to rebuild the grids, which are not saved.
    for (const Node& item : node.AsSequence()) value.Add(reader.Read<GeneratorAuxSettings>(item));
}

Node Codec<SpacingRecords>::Write(const SpacingRecords& value, const Writer& writer) {
    return writer.Write(value.records());
}

}  // namespace orvenfold
