#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// One tree of a stored set.
struct StoredTree {
    Vector3 position;  // 0 to 1 across the tile; the height is taken from the ground
    float widthScale = 0, heightScale = 0;
    Color colour, lightmapColour;
    int prototypeIndex = 0;  // into the import's `mappings`

    RECORD(StoredTree, position, widthScale, heightScale, colour, lightmapColour, prototypeIndex)
};

/// The stored trees of one tile.
struct StoredTreeList {
    List<StoredTree> trees;

    RECORD(StoredTreeList, trees)
};

/// Trees kept on a scene object for a run to import.
class StoredTreeData : public MonoBehaviour {
public:
    List<StoredTreeList> treeLists;  // by tile
    Ref<Object> storedRef;           // kept with the set; a run reads only the trees

    REFLECT(StoredTreeData, MonoBehaviour, treeLists, storedRef)
};

/// The densities of one kind of grass over a whole tile.
struct StoredDetailRow {
    List<int> values;

    RECORD(StoredDetailRow, values)
};

/// The stored grass of one tile.
struct StoredDetailLayer {
    List<StoredDetailRow> rows;  // by place in the import's `mappings`
    int storedResolution = 0;    // cells along each side

    RECORD(StoredDetailLayer, rows, storedResolution)
};

/// Grass kept on a scene object for a run to import.
class StoredDetailData : public MonoBehaviour {
public:
    List<StoredDetailLayer> detailLayers;  // by tile

    REFLECT(StoredDetailData, MonoBehaviour, detailLayers)
};

}  // namespace orvenfold
