#pragma once

#include <vector>

#include "engine/terrain/drawing/plant_model.h"
#include "engine/terrain/drawing/wind.h"

namespace orvenfold {

/// Draws a terrain's grass and other details.
///
/// No tuft is stored: each follows from its number in its patch, and the numbers are spread evenly over the patch. A
/// patch draws fewer of them the farther away it is, which keeps the count of triangles within a budget however dense
/// and far the grass is set.
class Meadow {
public:
    explicit Meadow(const TerrainData& data);

    void Submit(const TerrainView& seen, const Wind& wind);

private:
    struct Kind {
        DetailPrototype prototype;
        PlantModel model;
    };

    /// The tufts of one kind in one square of cells.
    struct Patch {
        int kind;
        int firstColumn, firstRow, columns;
        std::vector<int> totals;  // for each cell, the tufts in it and in those before it
        int stride;               // from one tuft's place among them to the next one's
        Bounds box;
    };

    struct Nearby {
        const Patch* patch;
        float distance;
        float count;  // at the terrain's density
    };

    void AddPatch(const TerrainData& data, int kind, int firstColumn, int firstRow);
    std::vector<Nearby> FindNearby(const TerrainView& seen) const;
    /// The distance out to which every tuft is drawn.
    float FullDistance(const std::vector<Nearby>& nearby, float farthest) const;
    void AddTufts(const TerrainView& seen, const Wind& wind, const Nearby& nearby, float fullDistance);

    std::vector<Kind> kinds_;
    std::vector<Patch> patches_;
};

}  // namespace orvenfold
