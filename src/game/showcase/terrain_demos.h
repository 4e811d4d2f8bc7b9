#pragma once

#include "engine/engine.h"
#include "game/terrain/model/map_area/map_records.h"

namespace orvenfold {

class Renderer;
class RuntimeTerrainGenerationDriver;
class TerrainAreaMapComponent;
class TerrainGenerator;

/// A key runs the terrain generator's stages again, on the tiles there are.
class KeyTriggeredCoroutine : public MonoBehaviour {
public:
    Ref<RuntimeTerrainGenerationDriver> driver;

    REFLECT(KeyTriggeredCoroutine, MonoBehaviour, driver)

private:
    void Update();
};

/// Puts a cube at each geographic point, as the map projects it round `origin`, and logs where each cube's position
/// takes it back to.
class PointMarkerSpawner : public MonoBehaviour {
public:
    Ref<TerrainAreaMapComponent> map;
    List<GeoPosition> points;  // at least three; the third is replaced by a fixed place at the start

    // State
    GeoPosition origin;           // which lies at `worldOffset`
    Vector2 worldOffset{0, -27};  // metres, in x and z

    /// Metres east (x) and north (z, in y) of the world's origin.
    Vector2 geoToWorld(double latitude, double longitude);
    /// Longitude in x and latitude in y, in degrees. The position's height is left out.
    Vector2 worldToGeo(Vector3 position);

    REFLECT(PointMarkerSpawner, MonoBehaviour, map, points, origin, worldOffset, worldToGeo)

private:
    void Start();
};

/// Runs the generator's mesh and texture tools once at the start and shows what they make: the exported tiles on a
/// stand, and the outline, the noise and the stamped texture each on a quad of its own.
class TerrainToolShowcase : public MonoBehaviour {
public:
    Ref<TerrainGenerator> generator;
    Ref<Transform> meshStand;  // the exported meshes are put under it, in place and at its scale
    Ref<Renderer> outlineQuad, noiseQuad, stampQuad;
    int noiseResolution = 128;  // pixels across the preview
    int noiseExtent = 512;      // noise pixels across the preview

    REFLECT(TerrainToolShowcase, MonoBehaviour, generator, meshStand, outlineQuad, noiseQuad, stampQuad,
            noiseResolution, noiseExtent)

private:
    void Start();
    void showExportedMeshes();
    void showOutline();
    void showNoise();
    void showStamps();
};

}  // namespace orvenfold
