// The lists of tiles and mesh sources, and the extents of tiles and areas.

#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// Keeps the lists of tiles and mesh sources, and works out rectangles for areas, tiles and the
// whole grid. A tile's area is measured in units of `areaSpan` and scaled to the tile's size when
// placed in the world, with a rectangle's y standing for the world's z. Several methods read the
// first tile without a check, so the list must not be empty when they run.
Shared<TerrainTile> NewTile(int index, float areaSpan) {
    auto tile = MakeShared<TerrainTile>();
    tile->tileIndex = index;
    tile->area->areaRect = {0, 0, areaSpan, areaSpan};
    return tile;
}

void CopySizeAndChoices(const TerrainTile& from, TerrainTile& to) {
    to.size = from.size;
    to.heightmapChoice = from.heightmapChoice;
    to.alphamapChoice = from.alphamapChoice;
    to.basemapChoice = from.basemapChoice;
    to.choiceValue = from.choiceValue;
    to.detailPatchChoice = from.detailPatchChoice;
}

}  // namespace

void TerrainGenerator::SetTileCount(int count) {
    // One call adds or removes at most one tile: with 2 tiles and a count of 5, it ends with 3.
    if (tiles.size() < count) {
        TerrainTile& tile = *tiles.Add(NewTile(tiles.size(), areaSpan));
        if (tile.tileIndex > 0) {
            CopySizeAndChoices(*tiles[tile.tileIndex - 1], tile);
            // Comes after the copying, so that it works on the choices taken from the previous
            // tile; the very first tile has none to take.
            ApplyResolutionChoices(tile);
        }
    } else if (tiles.size() > count) {
        tiles.RemoveAt(tiles.size() - 1);
    }
    // A lone tile is a grid of one by one at the origin, which is where FitAreaToTiles looks for
    // its corner tile.
    if (tiles.size() == 1) {
        tiles[0]->gridX = tiles[0]->gridY = 0;
        tiles[0]->gridSize = Vector2::one;
    }
    UpdateGridGrowth();
    BuildTileChoiceList();
    UpdateTileCaption();
}

void TerrainGenerator::InsertTile(int index) {
    tiles.Insert(index, NewTile(index, areaSpan));
    BuildTileChoiceList();
    UpdateTileCaption();
}

void TerrainGenerator::SetDefaultTileSize(TerrainTile& tile) { tile.size = defaultTileSize; }

void TerrainGenerator::ResetTiles() {
    tiles.Clear();
    // Puts a tile back at once, since other methods read the first one unchecked.
    InsertTile(0);
    SetDefaultTileSize(*tiles[0]);
}

void TerrainGenerator::ResetMeshSources() { meshSources = {MakeShared<MeshSource>()}; }

void TerrainGenerator::RemoveExtraTiles(bool destroyTerrains) {
    if (destroyTerrains) {
        for (const auto& tile : tiles) DestroyTileTerrain(*tile);
    }
    // The check keeps an empty list empty, so the resize can only shorten.
    if (!tiles.empty()) tiles.Resize(1);
}

void TerrainGenerator::DestroyTileTerrain(const TerrainTile& tile) {
    if (tile.terrain) Destroy(tile.terrain->gameObject());
}

void TerrainGenerator::UpdateTileCaption() {
    tilesCaption = CountedLabel(tiles.size() > 1 ? "Tiles" : "Tile", tiles.size());
}

// The tile must have a terrain. With a span of 2048 and a tile 512 wide, the scale is 0.25: an
// area at x 1024 and 512 wide becomes 128 wide, centred 256 + 64 = 320 from the tile's corner. The
// marker keeps its own height above the ground.
void TerrainGenerator::PlaceAreaMarker(int tileIndex) {
    constexpr float markerHeight = 50;
    const TerrainTile& tile = *tiles[tileIndex];
    const Vector3 corner = tile.terrain->transform()->position();
    const Rect area = tile.area->areaRect;
    const float scaleX = tile.size.x / areaSpan, scaleZ = tile.size.z / areaSpan;
    const float width = scaleX * area.width, length = scaleZ * area.height;
    transform()->SetPosition(
        {corner.x + scaleX * area.x + width / 2, transform()->position().y, corner.z + scaleZ * area.y + length / 2});
    transform()->SetLocalScale({width, markerHeight, length});
}

void TerrainGenerator::FitAreaToTiles(GenerationArea& area) {
    const TerrainTile& first = *tiles[0];
    const auto cornerTile =
        std::ranges::find_if(tiles.items(), [](const auto& tile) { return tile->gridX == 0 && tile->gridY == 0; });
    // Without a corner tile that has a terrain there is no world origin to measure from, and the
    // area stays as it was.
    if (cornerTile == tiles.items().end() || !(*cornerTile)->terrain) return;

    const Vector3 corner = (*cornerTile)->terrain->transform()->position();
    // Takes all tiles to be as large as the first: a grid of 3 by 2 with tiles of 500 by 500 spans
    // 1500 by 1000.
    area.fullRect = {corner.x, corner.z, first.gridSize.x * first.size.x, first.gridSize.y * first.size.z};
    ClampAreaRect(area);  // to the grid's own edges, which are not snapped to the area's step
}

// Tests each side by itself, so a rectangle already within the limit is not changed.
void TerrainGenerator::ClampAreaRect(GenerationArea& area) {
    Rect& rect = area.areaRect;
    const Rect limit = area.fullRect;
    if (rect.xMin() < limit.xMin()) rect.SetXMin(limit.xMin());
    if (rect.xMax() > limit.xMax()) rect.SetXMax(limit.xMax());
    if (rect.yMin() < limit.yMin()) rect.SetYMin(limit.yMin());
    if (rect.yMax() > limit.yMax()) rect.SetYMax(limit.yMax());
}

void TerrainGenerator::ResetTileOutputs() {
    TerrainTile& first = *tiles[0];
    ClearTileHeights(first, /*allTiles=*/true);
    ClearAllTileSplats();
    ClearTileTrees(first, /*allTiles=*/true);
    ClearTileGrass(first, /*allTiles=*/true);
    ClearTileHeights(first, /*allTiles=*/true);
    SyncPrototypesAndValidate("clearPlacedObjects", 0, /*includeInactive=*/true);
}

// Starts at zero, not at the terrain's position, and uses the terrain data's size, not the tile
// record's.
Rect TerrainGenerator::GetTileExtent(int tileIndex) const {
    const Ref<Terrain>& terrain = tiles[tileIndex]->terrain;
    if (!terrain || !terrain->terrainData) return {};
    const Vector3 size = terrain->terrainData->size();
    return {0, 0, size.x, size.z};
}

Rect TerrainGenerator::GetGridExtent() const {
    return {Vector2::zero, Vector2::Scale(GetTileExtent(0).size(), tiles[0]->gridSize)};
}

}  // namespace orvenfold
