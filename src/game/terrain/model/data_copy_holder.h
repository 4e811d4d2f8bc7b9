#pragma once

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"

namespace orvenfold {

/// Keeps records of a layer stack on a scene object or in a prefab, apart from any generator.
class DataCopyHolder : public MonoBehaviour {
public:
    // Single records, all optional
    Shared<TerrainTile> tile;
    Shared<ItemTag> spareObject;
    Shared<LayerGroup> group;
    Shared<GeneratorLayer> layer;
    Shared<LayerFilter> filter;
    Shared<LayerSubFilter> subFilter;
    Shared<TextureCurve> colourRamp;
    Shared<DerivedCurveSetting> colourKey;
    Shared<PrefabBoundsEntry> treeEntry;
    Shared<PlacedPrefabEntry> objectEntry;
    Shared<RotationMap> imageMask;
    Shared<CurveSetting> curveSetting;
    Shared<SplatWeightEntry> weightRow;

    // A small stack of its own, whose indices point into these lists
    List<Shared<LayerFilter>> filterList;
    List<Shared<LayerSubFilter>> subFilterList;
    List<Shared<LayerGroup>> groupList;

    REFLECT(DataCopyHolder, MonoBehaviour, tile, spareObject, group, layer, filter, subFilter, colourRamp, colourKey,
            treeEntry, objectEntry, imageMask, curveSetting, weightRow, filterList, subFilterList, groupList)
};

}  // namespace orvenfold
