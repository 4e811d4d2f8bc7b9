#pragma once

#include <vector>

#include "engine/terrain/drawing/light_map.h"
#include "engine/terrain/drawing/portrait.h"
#include "engine/terrain/drawing/wind.h"

namespace orvenfold {

/// Draws a terrain's trees: the nearest as swaying meshes, the rest as portraits.
class Forest {
public:
    explicit Forest(const TerrainData& data);

    std::vector<Crown> crowns() const;
    void Submit(const TerrainView& seen, const Wind& wind);

private:
    struct Species {
        PlantModel model;
        Portrait portrait;
        PlantModel card;  // shows the portrait
        float bendFactor;

        explicit Species(const TreePrototype& prototype);
    };

    struct Tree {
        TreeInstance instance;
        Vector3 foot;
        Bounds box;
    };

    /// The trees of one square of the terrain, which are culled together first.
    struct Grove {
        std::vector<Tree> trees;
        Bounds box;
    };

    struct Sighting {
        const Tree* tree;
        float distance;
        bool inView;  // otherwise only its shadow is
    };

    void Plant(const TreeInstance& instance, Vector3 terrainSize);
    /// Nearest first.
    std::vector<Sighting> Survey(const TerrainView& seen) const;
    /// `fade` is how far it has gone over from its mesh to its portrait while it does, and otherwise 0.
    void AddMesh(const TerrainView& seen, const Tree& tree, const Wind& wind, float fade, bool inView);
    void AddPortrait(const TerrainView& seen, const Tree& tree, float fade);

    std::vector<Species> species_;
    std::vector<Grove> groves_;
};

}  // namespace orvenfold
