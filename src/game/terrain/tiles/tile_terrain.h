#pragma once

// The way from a tile's record to its terrain, for the operations that work on both.

#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"

namespace orvenfold {

inline constexpr Vector3 defaultTileSize{1000, 500, 1000};  // metres

// A tile's status colours
inline constexpr Color changedTileColour{0.5f, 1, 0.5f, 1};
inline constexpr Color clearedTileColour{0.5f, 0.5f, 1, 1};

/// True when the tile has a terrain and that has its data.
inline bool HasGround(const TerrainTile& tile) { return tile.terrain && tile.terrain->terrainData; }
inline TerrainData& GroundOf(const TerrainTile& tile) { return *tile.terrain->terrainData; }

inline Vector2 WidthAndLength(const TerrainData& ground) { return {ground.size().x, ground.size().z}; }

/// World x and z.
inline Rect WorldRectOf(const Terrain& terrain) {
    const Vector3 corner = terrain.transform()->position();
    return {{corner.x, corner.z}, WidthAndLength(*terrain.terrainData)};
}

/// Takes the ground's size, and the metres between the samples of each of its maps, into the tile's record.
void ReadTileMeasures(TerrainTile& tile, const TerrainData& ground);

/// Gives the ground the tile's recorded resolutions. A map whose resolution changes is wiped.
void ApplyResolutions(const TerrainTile& tile, TerrainData& ground);

template <class Visit>
void ForOneOrAll(TerrainTile& tile, bool allTiles, const List<Shared<TerrainTile>>& tiles, Visit visit) {
    if (!allTiles) return visit(tile);
    for (const auto& each : tiles) visit(*each);
}

/// The terrain's component of that class, which is added if there is none.
template <class T>
Ref<T> EnsureComponent(const Terrain& terrain) {
    const Ref<T> component = terrain.GetComponent<T>();
    return component ? component : terrain.gameObject()->AddComponent<T>();
}

}  // namespace orvenfold
