// Making the grid of tiles, finding it in the scene, laying it out, and who borders whom in it.

#include "game/terrain/components/terrain_components.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// Builds or adopts the terrain tiles and keeps track of how they border each other. What the
// methods share is the cell (gridX, gridY) and gridSize recorded on each tile, counted from the
// low x and low z corner. Creating a grid writes the cells directly, while matching the scene or
// sorting derives them from world positions. The layout then turns cells into positions, and
// neighbour lookup goes through the cells, so they must be recorded before either runs.
// FindTileNeighbourPlusZ and FindTileNeighbourMinusX are the exception, comparing world positions
// instead.
void FillInMissingSize(TerrainTile& tile) {
    for (int axis = 0; axis < 3; ++axis) {
        if (tile.size[axis] == 0) tile.size[axis] = defaultTileSize[axis];
    }
}

void SetGridPlace(TerrainTile& tile, Vector2 cell, Vector2 gridSize) {
    tile.gridX = cell.x;
    tile.gridY = cell.y;
    tile.gridSize = gridSize;
}

// Cell (0, 0) of a 1 by 1 grid, so that a lookup in that grid finds no neighbour on any side.
void SetAloneInGrid(TerrainTile& tile) { SetGridPlace(tile, Vector2::zero, Vector2::one); }

Ref<Terrain> NewTerrain(Vector3 size, std::string_view name, const Ref<Transform>& parent) {
    const Ref<TerrainData> ground = New<TerrainData>();
    // The size is set on the data before the terrain object is made from it.
    ground->SetSize(size);
    const Ref<GameObject> object = Terrain::CreateTerrainGameObject(ground);
    object->SetName(name);
    object->transform()->SetParent(parent);
    return object->GetComponent<Terrain>();
}

/// How many terrains of that size go into the extent, each way.
Vector2 CountInTiles(Vector2 extent, const Terrain& terrain) {
    // The flat extent's y is measured along the terrain's z. An extent of 2000 by 1000 with
    // terrains of 500 by 500 gives (4, 2), and rounding absorbs small gaps or overlaps between
    // terrains.
    const Vector3 size = terrain.terrainData->size();
    return {Mathf::Round(extent.x / size.x), Mathf::Round(extent.y / size.z)};
}

// The cell is the distance from the low corner of the bounds, in sizes of this very terrain. With
// bounds starting at -1000 and a terrain 500 wide starting at -500, the column is 1.
Vector2 CellOf(const Terrain& terrain, Rect gridBounds) {
    return CountInTiles(WorldRectOf(terrain).min() - gridBounds.min(), terrain);
}

/// Keeps the first item of each cell of the grid, row after row, and drops those in no cell.
template <class Item, class CellOfItem>
void PutInGridOrder(List<Item>& items, Vector2 gridSize, CellOfItem cellOf) {
    items.RemoveAll([&](const Item& item) {
        const Vector2 cell = cellOf(item);
        const bool isWhole = cell.x == Mathf::Floor(cell.x) && cell.y == Mathf::Floor(cell.y);
        return !isWhole || !Rect(Vector2::zero, gridSize).Contains(cell);
    });
    // The row is compared before the column, which gives the row after row order.
    const auto rowAndColumn = [&](const Item& item) { return std::pair(cellOf(item).y, cellOf(item).x); };
    // The sort must be stable: of several items in one cell, the one that was earliest in the list
    // stays in front and is the one kept below.
    std::ranges::stable_sort(items.items(), {}, rowAndColumn);
    const auto sameCell = [&](const Item& a, const Item& b) { return rowAndColumn(a) == rowAndColumn(b); };
    // std::unique only drops equal items that are adjacent, so it relies on the sort above.
    items.items().erase(std::unique(items.items().begin(), items.items().end(), sameCell), items.items().end());
}

// Gives the index of the first tile that matches, or -1, which callers test as a negative number.
template <class Matches>
int FindTile(const List<Shared<TerrainTile>>& tiles, Matches matches) {
    for (int i = 0; i < tiles.size(); ++i) {
        if (matches(*tiles[i])) return i;
    }
    return -1;
}

/// The tile whose terrain stands exactly that many tile sizes from this one's.
int FindTileBeside(const List<Shared<TerrainTile>>& tiles, const TerrainTile& tile, Vector2 direction) {
    if (!HasGround(tile)) return -1;
    const Rect rect = WorldRectOf(*tile.terrain);
    // The size used is this tile's own. From a corner at (0, 0) and a size of 500, direction (-1,
    // 0) looks for a terrain at (-500, 0).
    const Vector2 corner = rect.min() + Vector2::Scale(rect.size(), direction);
    return FindTile(tiles, [&](const TerrainTile& other) {
        if (!HasGround(other)) return false;
        const Vector3 position = other.terrain->transform()->position();
        // Compared without tolerance, so a terrain that is slightly displaced does not count as a
        // neighbour.
        return position.x == corner.x && position.z == corner.y;
    });
}

// Goes by the recorded cells, not by where the terrains stand, so it is only as current as the
// last call that set them.
int FindGridNeighbour(const TerrainGenerator& generator, const TerrainTile& tile, int right, int up) {
    return generator.FindTileAtGridPosition(ToInt(tile.gridX + right), ToInt(tile.gridY + up));
}

}  // namespace

// Remakes the grid out of the first tile: that entry stays as cell (0, 0) and the other cells
// start as copies of it. The list must already hold a tile.
void TerrainGenerator::CreateTileGrid(const TerrainTile& reference, float columns, float rows) {
    const auto formerTiles = tiles;  // the reference may be one of those that go
    TerrainTile& first = *tiles[0];
    // The material has to be fetched before the first tile's terrain is destroyed, as the new
    // terrains may be given it further down.
    const Ref<Material> material = first.terrain ? first.terrain->materialTemplate : nullptr;
    DestroyTileTerrain(first);
    RemoveExtraTiles(/*destroyTerrains=*/true);
    FillInMissingSize(first);

    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The list holds shared pointers, so the reference to the first tile stays valid while
            // the list grows.
            TerrainTile& tile = x == 0 && y == 0 ? first : *tiles.Add(CopyDataObject(first));
            SetGridPlace(tile, Vector2(x, y), {columns, rows});
            tile.tileIndex = tiles.size() - 1;
            // The terrain is needed before the steps below, which write into its data. It replaces
            // the one a copied entry took over from the first tile.
            tile.terrain = NewTerrain(first.size, Format("{}_x{}_y{}", tileNamePrefix, x, y), tileParent);
            ApplySplatPrototypes(tile, tile);
            ApplyTreePrototypes(tile);
            ApplyDetailPrototypes(tile);
            ApplyTileDimensions(tile, allKeyword);
            if (settings.copyMaterialTemplate) tile.terrain->materialTemplate = material;
            ApplyRenderingSettings(tile, first);
            ReadRenderingSettings(tile);
            tile.expanded = false;
        }
    }
    // Left until all cells are filled, because linking looks up neighbours that are created later
    // in the loop.
    LayOutGridTiles(reference, /*moveTerrains=*/true);
}

// Numbers count from 1 and the entry is one less: start 3 and count 2 make terrains 3 and 4 for
// entries 2 and 3.
void TerrainGenerator::CreateTerrainsForTiles(TerrainTile& templateTile, int count, int start) {
    for (int made = 0; made < count; ++made) {
        const int number = start + made;
        FillInMissingSize(templateTile);
        const Ref<Terrain> terrain =
            NewTerrain(templateTile.size, Format("{}{}", tileNamePrefix, number), templateTile.terrainParent);
        ApplyResolutions(templateTile, *terrain->terrainData);

        // Adds at most one entry per pass, so start may be no more than one past the current
        // number of tiles.
        if (tiles.size() < number) SetTileCount(tiles.size() + 1);
        TerrainTile& tile = *tiles[number - 1];
        tile.terrain = terrain;
        // The first tile made in this call is the model for the rendering settings of those after
        // it.
        ApplyRenderingSettings(tile, *tiles[start - 1]);
        ReadBackTile(tile, allKeyword);
        // Each terrain is treated as a lone one and centred on the origin, so several made here
        // overlap until a layout moves them apart.
        SetAloneInGrid(tile);
        CentreSingleTerrain(tile);
        tile.area->ResetRectToFull();
    }
    // From here on the template's values go to all tiles, including those that existed before the
    // call.
    CopyAreaToAllTiles(templateTile);
    ApplySplatPrototypesToAllTiles(templateTile, /*useSource=*/true, /*mark=*/true);
    BindAllAlphamapTextures();
    CopyTreePrototypesToAllTiles(templateTile);
    CopyDetailPrototypesToAllTiles(templateTile);
}

void TerrainGenerator::AdoptNumberedTerrains() {
    const List<Ref<Terrain>> terrains = FindObjectsOfType<Terrain>();
    // A scene without terrains leaves the list as it was. If there are terrains but no name has a
    // digit, the list ends up empty.
    if (!terrains.empty()) tiles.Clear();
    for (const auto& terrain : terrains) {
        // The number only qualifies a terrain; the order is the scene's.
        if (terrain->name().find_first_of("0123456789") == std::string::npos) continue;
        TerrainTile& tile = *tiles.Add(MakeShared<TerrainTile>());
        tile.terrain = terrain;
        tile.terrainName = terrain->name();
        tile.tileIndex = tiles.size() - 1;
        ReadBackTile(tile, wholeTileRequest);
    }
    // Built after the loop, since it copies the terrain names recorded there.
    BuildTileChoiceList();
    UpdateTileCaption();
}

void TerrainGenerator::MatchSceneTerrainsToGrid() {
    // With a terrainRoot only the terrains beneath it are considered, otherwise those of the whole
    // scene.
    const auto terrains = terrainRoot ? terrainRoot->GetComponentsInChildren<Terrain>() : FindObjectsOfType<Terrain>();
    if (terrains.empty()) return;
    tiles.Clear();
    const Rect bounds = TerrainsBounds(terrains);
    // The first terrain found sets the size of a cell for the whole grid, so the terrains are
    // taken to be equally large.
    const Vector2 gridSize = CountInTiles(bounds.size(), *terrains[0]);

    List<TileLocatorRecord> located;
    for (const auto& terrain : terrains) {
        const Vector2 cell = CellOf(*terrain, bounds);
        located.Add({terrain, cell.x, cell.y});
    }
    // Where two terrains round to the same cell, the one found first gets the tile and the other
    // gets none.
    PutInGridOrder(located, gridSize, [](const TileLocatorRecord& record) { return record.gridPosition; });
    for (const auto& [terrain, cell] : located) {
        TerrainTile& tile = *tiles.Add(MakeShared<TerrainTile>());
        tile.terrain = terrain;
        SetGridPlace(tile, cell, gridSize);
        ReadBackTile(tile, wholeTileRequest);
    }
}

void TerrainGenerator::SortTilesByGrid() {
    // Any tile with ground can serve as the measure; without one there are no bounds to compute
    // and the list stays untouched.
    const int measured = FindTile(tiles, HasGround);
    if (measured < 0) return;
    const Rect bounds = TilesBounds();
    const Vector2 gridSize = CountInTiles(bounds.size(), *tiles[measured]->terrain);
    const auto recordedCell = [](const Shared<TerrainTile>& tile) { return Vector2(tile->gridX, tile->gridY); };
    for (const auto& tile : tiles) {
        // A tile without ground has no position to measure and keeps its recorded cell. It is
        // dropped below if that cell lies outside the new grid or an earlier tile holds it.
        SetGridPlace(*tile, HasGround(*tile) ? CellOf(*tile->terrain, bounds) : recordedCell(tile), gridSize);
    }
    PutInGridOrder(tiles, gridSize, recordedCell);
}

void TerrainGenerator::RemoveTile(int index) {
    // The last remaining tile is never removed, as much of the code here reads tiles[0] unchecked.
    if (tiles.size() > 1) tiles.RemoveAt(index);
    if (tiles.size() == 1) SetAloneInGrid(*tiles[0]);
    BuildTileChoiceList();
    UpdateTileCaption();
}

// Lets go of the terrain only if another tile also refers to it, and tells whether it did. The
// terrain itself is not destroyed, since the other tile still uses it.
bool TerrainGenerator::ReleaseSharedTerrain(TerrainTile& tile) {
    const auto sharesIt = [&](const TerrainTile& other) { return &other != &tile && other.terrain == tile.terrain; };
    if (!tile.terrain || FindTile(tiles, sharesIt) < 0) return false;
    tile.terrain = nullptr;
    return true;
}

void TerrainGenerator::BuildTileChoiceList() {
    tileChoiceNames.Clear();
    for (const auto& tile : tiles) tileChoiceNames.Add(tile->terrainName);
    if (tiles.size() != 1) tileChoiceNames.Add(tiles.empty() ? "" : "All tiles");
    // The last choice is selected: for three tiles there are four names and index 3 is "All
    // tiles", while a single tile is selected by its own name.
    tileChoiceIndex = tileChoiceNames.size() - 1;
}

// Places the terrains by the cells they already have, unlike PositionTiles, which assigns the
// cells itself. Neighbours are linked even when nothing is moved.
int TerrainGenerator::LayOutGridTiles(const TerrainTile& reference, bool moveTerrains) {
    const float width = reference.size.x, length = reference.size.z;
    const Vector2 grid = reference.gridSize;
    CopyDimensionsToAllTiles(reference, sizeKeyword);
    for (const auto& tile : tiles) {
        if (!moveTerrains || !tile->terrain) continue;
        // Centres the grid on the origin. With 4 columns of 500, column 0 starts at -1000 and
        // column 3 at 500, ending at 1000.
        tile->terrain->transform()->SetPosition(
            {width * tile->gridX - width * grid.x / 2, 0, length * tile->gridY - length * grid.y / 2});
    }
    gridWidth = ToInt(width * grid.x);
    LinkTileNeighbours(1);
    return 1;
}

// Arranges the tiles as a square by their place in the list. Returns 1 when done, -2 if a tile has
// no terrain and -3 if the count is not a square; in both failures no terrain is moved.
int TerrainGenerator::PositionTiles(const TerrainTile& reference, bool moveTerrains) {
    if (tiles.size() < 2) {
        CentreSingleTerrain(*tiles[0]);
        return 1;
    }
    if (!AllTilesHaveTerrains()) return -2;
    if (!IsSquareTileCount()) {
        for (const auto& tile : tiles) SetAloneInGrid(*tile);
        return -3;
    }

    const float width = reference.size.x, length = reference.size.z;
    const int side = Mathf::RoundToInt(Mathf::Sqrt(tiles.size()));
    CopyDimensionsToAllTiles(reference, sizeKeyword);
    for (int i = 0; i < tiles.size(); ++i) {
        // Down each column from the top, although a new grid is listed and named row by row.
        const int column = i / side, row = side - 1 - i % side;
        // With side 3, tile 0 goes to (0, 2), tile 4 to (1, 1) and tile 8 to (2, 0).
        const Vector2 cell(column, row);
        SetGridPlace(*tiles[i], cell, Vector2(side, side));
        if (!moveTerrains) continue;
        // Halving as a float matters for odd sides: with side 3 and width 500, column 0 starts at
        // -750, where a whole-number half would give -500.
        tiles[i]->terrain->transform()->SetPosition(
            {width * (cell.x - side / 2.0f), 0, length * (cell.y - side / 2.0f)});
    }
    gridWidth = ToInt(width * side);
    LinkTileNeighbours(1);
    return 1;
}

void TerrainGenerator::CentreSingleTerrain(const TerrainTile& tile) {
    if (!HasGround(tile)) return;
    // Uses the size of the terrain's data, which may differ from the size entered in the tile.
    const Vector3 size = GroundOf(tile).size();
    tile.terrain->transform()->SetPosition({-size.x / 2, 0, -size.z / 2});
}

bool TerrainGenerator::IsSquareTileCount() const {
    // Nine tiles give exactly 3 and pass; eight give about 2.83 and fail.
    const float side = Mathf::Sqrt(tiles.size());
    return side == Mathf::Round(side);
}

bool TerrainGenerator::AllTilesHaveTerrains() const { return FindTile(tiles, std::not_fn(HasGround)) < 0; }

Rect TerrainGenerator::TerrainsBounds(const List<Ref<Terrain>>& terrains) {
    constexpr float farAway = 1e11f;
    // The limits start inside out, so the first terrain with data replaces both. At least one is
    // needed for a usable result.
    Vector2 low(farAway, farAway), high = -low;
    for (const auto& terrain : terrains) {
        if (!terrain->terrainData) continue;
        const Rect rect = WorldRectOf(*terrain);
        low = Vector2::Min(low, rect.min());
        high = Vector2::Max(high, rect.max());
    }
    return {low, high - low};
}

Rect TerrainGenerator::TilesBounds() const {
    List<Ref<Terrain>> terrains;
    for (const auto& tile : tiles) {
        if (tile->terrain) terrains.Add(tile->terrain);
    }
    return TerrainsBounds(terrains);
}

void TerrainGenerator::StoreGridWidth(bool intoFirstLimit) {
    // The width is in world units, such as 4 columns of 500 giving 2000. A lone tile counts as one
    // column whatever grid it has recorded.
    const float columns = tiles.size() > 1 ? tiles[0]->gridSize.x : 1;
    (intoFirstLimit ? settings.rangeLimitA : settings.rangeLimitB) = ToInt(columns * tiles[0]->size.x);
}

// Gives -1 both outside the grid and for a cell no tile holds. The limits come from the first
// tile, so all tiles should carry the same gridSize.
int TerrainGenerator::FindTileAtGridPosition(int column, int row) const {
    const Vector2 grid = tiles[0]->gridSize;
    if (column < 0 || column > grid.x - 1 || row < 0 || row > grid.y - 1) return -1;
    return FindTile(tiles, [&](const TerrainTile& tile) { return tile.gridX == column && tile.gridY == row; });
}

int TerrainGenerator::FindTileNeighbourPlusZ(const TerrainTile& tile) const {
    return FindTileBeside(tiles, tile, {0, 1});
}

int TerrainGenerator::FindTileNeighbourMinusX(const TerrainTile& tile) const {
    return FindTileBeside(tiles, tile, {-1, 0});
}

void TerrainGenerator::BuildTileNeighbourTable() {
    for (int i = 0; i < tiles.size(); ++i) {
        TerrainTile& tile = *tiles[i];
        if (!tile.terrain) continue;
        const auto at = [&](int right, int up) { return FindGridNeighbour(*this, tile, right, up); };
        // The order is left, right, below, above, then the diagonals low left, low right, high
        // left and high right, and last the tile's own index. They are places in the list, so the
        // table must be rebuilt whenever tiles are added, removed or reordered.
        tile.neighbours = {at(-1, 0), at(1, 0), at(0, -1), at(0, 1), at(-1, -1), at(1, -1), at(-1, 1), at(1, 1), i};
        tile.tileIndex = i;
    }
}

// Mode 1 adds or refreshes the links, mode -1 removes the component, and any other value changes
// nothing.
void TerrainGenerator::LinkTileNeighbours(int mode) {
    for (const auto& tile : tiles) {
        if (!tile->terrain) continue;
        if (mode == -1) DestroyImmediate(tile->terrain->GetComponent<TerrainNeighbourLinker>());
        if (mode != 1) continue;

        const auto terrainAt = [&](int right, int up) {
            const int index = FindGridNeighbour(*this, *tile, right, up);
            // Null at the edge of the grid and also when the neighbouring tile has no terrain. It
            // is assigned all the same, which clears a link left from an earlier layout.
            return index < 0 ? nullptr : tiles[index]->terrain;
        };
        TerrainNeighbourLinker& linker = *EnsureComponent<TerrainNeighbourLinker>(*tile->terrain);
        linker.leftNeighbour = terrainAt(-1, 0);
        linker.topNeighbour = terrainAt(0, 1);
        linker.rightNeighbour = terrainAt(1, 0);
        linker.bottomNeighbour = terrainAt(0, -1);
    }
}

}  // namespace orvenfold
