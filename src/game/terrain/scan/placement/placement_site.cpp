/*
 * Supplies the seeding, spacing and size calculations on which placement at a pixel rests.
 * Reseeding comes before a placement's draws, and ClaimRoom passes its candidate through the
 * generator's shared `auxSettings`.
 */
#include "game/terrain/scan/placement/placement_site.h"

#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"

namespace orvenfold {
namespace {

// A pixel's seed is the product of its coordinates, so on the axes, where that is 0, another recipe takes over.
constexpr double defaultSeed = 10, axisSeedOffset = 10'000'000;

// The default seed shifts by nothing, and a seed of 12 shifts by 2.
float SeedShift(int seed) { return static_cast<float>(seed - defaultSeed); }

}  // namespace

void PlacementSite::Reseed() const {
    if (!layer.reseedPerPoint) return;
    const float shift = SeedShift(generator.seed);
    // For layer 1 and a shift of 2, the pixel x = 3, z = 4 gives 12 + 2 + 1 = 15. With x = 0 it
    // gives 5 + 2 + 10000000 + 1.
    const float seed =
        x == 0 || z == 0 ? (z + 1) * (x + 1) + shift + static_cast<float>(axisSeedOffset) : z * x + shift;
    Random::SetSeed(ToInt(layerIndex + seed));
}

void PlacementSite::ReseedForCount() const {
    if (!layer.reseedPerPoint) return;
    const float shift = SeedShift(generator.seed);
    // Three layers make a factor of 4, so x = 3, z = 4 gives 48 plus the shift.
    const int factor = group.layers.size() + 1;
    Random::SetSeed(ToInt(x == 0 || z == 0 ? (z + 1) * (x + 1) + shift + static_cast<float>(axisSeedOffset * factor)
                                           : z * x * factor + shift));
}

bool PlacementSite::ClaimRoom(PlacedEntry& entry, Vector3 position, Vector3 spacing) const {
    // TryAddSpacedRecord is given just the list, so the candidate has to be in `auxSettings`
    // before the call.
    generator.auxSettings.position = position;
    generator.auxSettings.size = spacing;
    switch (entry.spacingScope) {
        case SpacingScope::Entry: return generator.TryAddSpacedRecord(entry.spacingRecords);
        case SpacingScope::Layer: return generator.TryAddSpacedRecord(layer.spacingRecords);
        case SpacingScope::Group: return generator.TryAddSpacedRecord(group.spacingRecords);
        case SpacingScope::Generator: return generator.TryAddSpacedRecord(generator.auxSettingsList);
    }
    return true;
}

Vector2 PlacementSite::ShareOfTile(float offsetX, float offsetZ) const {
    const Vector3 size = generator.currentTile->size;
    // Nothing is clamped: an offset past the tile's edge gives a share below 0 or above 1.
    return {(generator.pixelLocalX + offsetX) / size.x, (generator.pixelLocalZ + offsetZ) / size.z};
}

float PlacementSite::GroundHeight(float offsetX, float offsetZ) const {
    const Vector2 share = ShareOfTile(offsetX, offsetZ);
    return generator.currentTile->terrain->terrainData->GetInterpolatedHeight(share.x, share.y);
}

int PickEntry(const WeightedRows& weights, float value, int count) {
    // With four entries, a curve value of 0.6 gives 2.4 and picks entry 2. A value of 1 gives 4,
    // which the clamp brings back to 3.
    return Mathf::Clamp(ToInt(weights.curve.Evaluate(value) * count), 0, count - 1);
}

bool KeepsDistance(const PlacedEntry& entry, Vector3 spacing) {
    // A spacing of zero opts out in the entry's own scope alone; in a shared scope the placement
    // is still tested and recorded.
    return entry.spacingScope != SpacingScope::Entry || spacing.x != 0 || spacing.y != 0 || spacing.z != 0;
}

float DrawInProportion(float min, float max, float lead, float leadSpan, float spread) {
    // A leading range without width has no proportion to follow, and dividing by it would fail.
    if (leadSpan == 0) return Random::Range(min, max);
    const float matching = min + lead / leadSpan * (max - min);
    // For a range of 1 to 3, a lead of 1 in a span of 2 and a spread of 0.5, the match is 2 and
    // the draw runs from 1.5 to 2.5. Either path makes one draw.
    return Random::Range(Mathf::Max(matching - lead * spread, min), Mathf::Min(matching + lead * spread, max));
}

}  // namespace orvenfold
