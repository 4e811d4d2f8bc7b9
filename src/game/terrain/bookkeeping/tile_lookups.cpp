// Finding tiles and scene objects, and the counts that a front end shows.

#include "engine/terrain/terrain.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// FindHelperComponent looks up the scene object and its component by these two strings at run
// time, so they must match the spelling used in the scene and by the class. No type ties them
// together.
constexpr std::string_view helperObjectName = "Map Area", helperClassName = "TerrainAreaMapComponent";

// Returns the index of the first match in list order, or -1. The predicate receives the tile
// itself, so the list may not hold an unset entry.
template <class Matches>
int FirstTile(const List<Shared<TerrainTile>>& tiles, Matches matches) {
    for (int i = 0; i < tiles.size(); ++i) {
        if (matches(*tiles[i])) return i;
    }
    return -1;
}

}  // namespace

// The ground plane is x and z, so the rectangle's second axis is compared with the point's z and
// its height is ignored.
int TerrainGenerator::FindTileAt(Vector3 point) const {
    return FirstTile(tiles, [&](const TerrainTile& tile) { return tile.worldRect.Contains({point.x, point.z}); });
}

// Compares names, not identity, so another object with the same name matches as well. The check
// for a terrain has to come first, because a tile may have none.
int TerrainGenerator::FindTileByTerrainName(const GameObject& object) const {
    return FirstTile(tiles,
                     [&](const TerrainTile& tile) { return tile.terrain && tile.terrain->name() == object.name(); });
}

int TerrainGenerator::FindGridTileOrFirst(int column, int row) {
    // Column and row are matched against the coordinates stored in the tiles, not against their
    // order in the list.
    const int found =
        FirstTile(tiles, [&](const TerrainTile& tile) { return tile.gridX == column && tile.gridY == row; });
    if (found >= 0) return found;
    // The flag stays up until the next step has ended, so this is said once.
    if (!std::exchange(stepInProgress, true)) {
        Debug::Log("The grid of tiles has a gap; its tiles need to be positioned again.", this);
        if (templateGenerator) ResetTileGridCoordinates(*templateGenerator);
    }
    // Falls back to the first tile instead of -1, so a caller can index with the result as long as
    // there is at least one tile.
    return 0;
}

// Writes to the tiles of the other generator but takes the count from this one, so the other needs
// at least as many tiles. Afterwards each tile reached claims to be a grid of one by one at column
// 0, row 0.
void TerrainGenerator::ResetTileGridCoordinates(TerrainGenerator& other) const {
    for (int i = 0; i < tiles.size(); ++i) {
        TerrainTile& tile = *other.tiles[i];
        tile.gridSize = Vector2::one;
        tile.gridX = tile.gridY = 0;
    }
}

void TerrainGenerator::UpdateTilesToAdd() {
    // The first tile's record stands for the whole grid, so the list may not be empty.
    gridSizeDelta = wantedGridSize - tiles[0]->gridSize;
    // With a wanted grid of 3 by 2 and 4 tiles present this gives 6 - 4 = 2. It turns negative
    // when the wanted grid has fewer places than there are tiles.
    tilesToAdd = ToInt(wantedGridSize.y * wantedGridSize.x - tiles.size());
}

void TerrainGenerator::UpdateGridGrowth() {
    nextGridSize = ToInt(tiles[0]->gridSize.x + 1);
    UpdateTilesToAdd();
}

void TerrainGenerator::FindHelperComponent() {
    helperObject = GameObject::Find(helperObjectName);
    if (helperObject) helperComponent = helperObject->GetComponent(helperClassName);
}

void TerrainGenerator::RecordSceneObjectNames() {
    for (const auto& tile : tiles) {
        // A name is overwritten while its object is set; if the reference is unset, the name
        // recorded earlier stays. The prefabs and parents below follow the same rule.
        if (tile->terrain) tile->terrainName = tile->terrain->name();
    }
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) {
            for (const auto& entry : layer->objectSettings->objectEntries) {
                if (entry->prefab) entry->prefabName = entry->prefab->name();
                if (entry->parentTransform) entry->parentName = entry->parentTransform->name();
            }
        }
    }
}

void TerrainGenerator::ResetTreeEntryCounters() {
    for (const auto& layer : currentGroup->layers) {
        // Layers of another kind are passed over, and so are the other groups: their counters keep
        // their values.
        if (layer->kind != LayerOutputKind::Trees) continue;
        for (const auto& entry : layer->treeSettings->treeEntries) entry->placedCount = 0;
    }
}

}  // namespace orvenfold
