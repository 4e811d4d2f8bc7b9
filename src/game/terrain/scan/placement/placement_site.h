#pragma once

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {

/// A layer at the pixel that the scan has reached, and what placing a tree and placing an object there have in common.
struct PlacementSite {
    TerrainGenerator& generator;
    LayerGroup& group;
    GeneratorLayer& layer;
    int layerIndex;
    float x, z;  // world, after the area's rotation

    void EvaluateFilters(const FilterReferenceList& refs) const {
        for (const int index : refs.indices().items()) generator.EvaluateFilter(*generator.filters[index], z, x);
    }

    /// Makes the draws that follow depend on the seed, the layer and the pixel alone, if the layer asks for it.
    void Reseed() const;
    /// The count pass's own recipe for the same.
    void ReseedForCount() const;
    /// Records a placement of that spacing among those of the entry's scope; false when it is too near one of them.
    bool ClaimRoom(PlacedEntry& entry, Vector3 position, Vector3 spacing) const;
    /// A place that is this many metres from the pixel, from 0 to 1 across its tile.
    Vector2 ShareOfTile(float offsetX, float offsetZ) const;
    /// Metres above the tile's terrain object.
    float GroundHeight(float offsetX, float offsetZ) const;
};

/// The one of so many entries whose share of the weights holds the value.
int PickEntry(const WeightedRows& weights, float value, int count);
/// False when the entry's placements are neither tested nor recorded.
bool KeepsDistance(const PlacedEntry& entry, Vector3 spacing);
/// Draws a size that keeps in proportion with another, which lies `lead` into a range that is `leadSpan` wide. The
/// further in that one lies, the more this one may stray.
float DrawInProportion(float min, float max, float lead, float leadSpan, float spread);

/// Counts a placement, and tells the template's record, if there is one.
template <class Record>
void CountPlacement(Record& record, const Weak<Record>& original) {
    ++record.placedCount;
    if (original) original->placedCount = record.placedCount;
}

/// Plants at most one tree.
void PlaceTree(const PlacementSite& site);
/// Places at most one object; true when the scan is to go on in its sub-group, which is then `currentGroup`.
bool PlaceObject(const PlacementSite& site);
/// The same, but the object is only counted.
bool CountObject(const PlacementSite& site);

}  // namespace orvenfold
