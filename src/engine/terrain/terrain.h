#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/terrain/terrain_data.h"

namespace orvenfold {

class TerrainDrawing;

/// Draws a `TerrainData` with its low corner at the object's position; rotation and scale play no part.
/// A `TerrainCollider` beside it makes it solid.
class Terrain : public Scenery {
public:
    /// The terrains that meet this one, so that light runs evenly over the seams. Top is towards +z.
    struct Neighbors {
        Ref<Terrain> left, top, right, bottom;
    };

    Ref<TerrainData> terrainData;
    Ref<Material> materialTemplate;  // optional: replaces the ground's own material
    bool castShadows = true;

    float heightmapPixelError = 3;  // how far the drawn ground may stray from the true one on screen
    int heightmapMaximumLOD = 0;    // each step halves the finest resolution that is drawn
    float basemapDistance = 1000;   // metres; ground beyond it is drawn in plain colours

    float treeDistance = 2000;          // metres
    float treeBillboardDistance = 90;   // metres; trees beyond it are flat pictures
    float treeCrossFadeLength = 5;      // metres beyond that over which a mesh gives way to its picture; 0 switches
    int treeMaximumFullLODCount = 120;  // the most trees that are drawn as meshes, fading ones included

    float detailObjectDistance = 80;  // metres
    float detailObjectDensity = 1;    // the share of the grass that is drawn

    Terrain();
    ~Terrain() override;

    /// The first terrain of the scene that is active and enabled; unset when there is none.
    static Ref<Terrain> activeTerrain();
    /// A new root object with a terrain and its collider.
    static Ref<GameObject> CreateTerrainGameObject(const Ref<TerrainData>& data);

    /// Where a world position lies, from 0 to 1 across the terrain in x and z, and outside that range beyond it.
    Vector2 ShareAt(Vector3 worldPosition) const;
    /// The ground's height at a world position's x and z, in metres above the terrain's own position.
    float SampleHeight(Vector3 worldPosition) const;
    const Neighbors& neighbors() const { return neighbors_; }
    void SetNeighbors(Ref<Terrain> left, Ref<Terrain> top, Ref<Terrain> right, Ref<Terrain> bottom);
    /// Has everything that is drawn made afresh, prototypes' prefabs included.
    void Flush();

    REFLECT(Terrain, Scenery, terrainData, materialTemplate, castShadows, heightmapPixelError, heightmapMaximumLOD,
            basemapDistance, treeDistance, treeBillboardDistance, treeCrossFadeLength, treeMaximumFullLODCount,
            detailObjectDistance, detailObjectDensity)

private:
    void OnEnable();
    void OnDisable();
    void Submit(View& view) override;

    Neighbors neighbors_;
    std::unique_ptr<TerrainDrawing> drawing_;
};

}  // namespace orvenfold
