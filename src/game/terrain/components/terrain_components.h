#pragma once

// Small components that work on terrains directly, with or without a generator.

#include "engine/engine.h"

namespace orvenfold {

class Terrain;
class Texture;
class Texture2D;

/// Lets a menu choose how much grass the active terrain draws, and how far.
class GrassDetailPresets : public MonoBehaviour {
public:
    float densityPreset1 = 0.25f, densityPreset2 = 0.5f, densityPreset3 = 0.75f, densityPreset4 = 1;
    float distancePreset1 = 0, distancePreset2 = 64, distancePreset3 = 128, distancePreset4 = 256;  // metres

    void SetDetailDensity1() { SetDensity(densityPreset1); }
    void SetDetailDensity2() { SetDensity(densityPreset2); }
    void SetDetailDensity3() { SetDensity(densityPreset3); }
    void SetDetailDensity4() { SetDensity(densityPreset4); }
    void SetDetailDistance1() { SetDistance(distancePreset1); }
    void SetDetailDistance2() { SetDistance(distancePreset2); }
    void SetDetailDistance3() { SetDistance(distancePreset3); }
    void SetDetailDistance4() { SetDistance(distancePreset4); }

    REFLECT(GrassDetailPresets, MonoBehaviour, densityPreset1, densityPreset2, densityPreset3, densityPreset4,
            distancePreset1, distancePreset2, distancePreset3, distancePreset4, SetDetailDensity1, SetDetailDensity2,
            SetDetailDensity3, SetDetailDensity4, SetDetailDistance1, SetDetailDistance2, SetDetailDistance3,
            SetDetailDistance4)

private:
    static void SetDensity(float density);
    static void SetDistance(float distance);
};

/// Knows which of the terrains below an object lies under a world position, and how high it is there.
class TerrainObjectPlacer : public MonoBehaviour {
public:
    Ref<GameObject> terrainRoot;
    List<Ref<Transform>> terrainTransforms;
    List<Rect> terrainRects;  // world x and z
    Ref<Transform> probe;

    void CollectTerrains();
    /// Unset where there is none.
    Ref<Terrain> FindTerrainAt(Vector3 position) const;
    /// Metres above the terrain's own position, or -1 where there is none.
    float SampleHeightAt(Vector3 position) const;
    void LogProbeHeight();

    REFLECT(TerrainObjectPlacer, MonoBehaviour, terrainRoot, terrainTransforms, terrainRects, probe, CollectTerrains,
            LogProbeHeight)

private:
    void Start() { CollectTerrains(); }
};

/// Gives the terrain beside it these drawing settings as it starts. Distances are in metres.
class TerrainQualitySettings : public MonoBehaviour {
public:
    int heightmapMaximumLOD = 0;
    float heightmapPixelError = 5;
    float basemapDistance = 5000;  // applied only beside a `TileTexturing`
    bool castShadows = false;
    bool drawVegetationDistances = true;  // else the next two count as 0
    float treeDistance = 20000;
    float detailObjectDistance = 250;
    float detailObjectDensity = 1;
    float treeBillboardDistance = 200;
    float treeCrossFadeLength = 50;
    int treeMaximumFullLODCount = 50;

    void ApplySettings();

    REFLECT(TerrainQualitySettings, MonoBehaviour, heightmapMaximumLOD, heightmapPixelError, basemapDistance,
            castShadows, drawVegetationDistances, treeDistance, detailObjectDistance, detailObjectDensity,
            treeBillboardDistance, treeCrossFadeLength, treeMaximumFullLODCount, ApplySettings)

private:
    void Start() { ApplySettings(); }
};

/// Tells the terrain beside it, as it starts, which terrains it meets. Top is towards +z, and each is optional.
class TerrainNeighbourLinker : public MonoBehaviour {
public:
    Ref<Terrain> leftNeighbour, topNeighbour, rightNeighbour, bottomNeighbour;

    void LinkNeighbours();

    REFLECT(TerrainNeighbourLinker, MonoBehaviour, leftNeighbour, topNeighbour, rightNeighbour, bottomNeighbour,
            LinkNeighbours)

private:
    void Start() { LinkNeighbours(); }
};

/// A tile's `colourSource`: the textures of a terrain that has a material of its own. Where a tile has one, the
/// generator believes these lists rather than the terrain's splat prototypes.
class TileTexturing : public MonoBehaviour {
public:
    Ref<Texture> colourMap;                                        // a run paints it, if it is a `Texture2D`
    List<Ref<Texture2D>> textures, secondTextures, thirdTextures;  // by splat entry

    REFLECT(TileTexturing, MonoBehaviour, colourMap, textures, secondTextures, thirdTextures)
};

}  // namespace orvenfold
