// Readying the buffers for a tile's pass, writing them into its terrain afterwards, and clearing terrains.

#include "engine/render/texture.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/stored_vegetation.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// Colour output alone is not enough: it must belong to a runtime clone or be set to a separate
// map. PrepareTileOutputs and ApplyOutputsToTile both ask this, so the texture fetched before a
// pass is the one applied after it.
bool PaintsColourTexture(const TerrainGenerator& generator) {
    return generator.colourMapOutputOn && (generator.runtimeClone || generator.settings.separateColourMap);
}

// Colour goes into the alphamaps only when it has no separate map and no heightmap is being
// exported. On a runtime clone without a separate map, this and PaintsColourTexture can both hold.
bool PaintsAlphamaps(const TerrainGenerator& generator) {
    return generator.splatOutputOn ||
           (generator.colourMapOutputOn && !generator.exportHeightmap && !generator.settings.separateColourMap);
}

/// Keeps a grid that has the size already, since tiles mostly share their resolutions.
template <class T>
void FitSquare(Grid<T>& grid, float resolution) {
    // A grid of the right size keeps its old values, so whoever needs it empty must zero it as
    // well.
    const int side = ToInt(resolution);
    if (grid.rows() != side || grid.columns() != side) grid = Grid<T>(side, side);
}

void FitDetailBuffers(List<RunStartRecord>& buffers, const TerrainTile& tile) {
    const int needed = GroundOf(tile).detailPrototypes().size();
    // The list grows but never shrinks. Going from three kinds of grass to five replaces all the
    // records, while going from five to three leaves two spare buffers that ApplyOutputsToTile
    // does not write.
    if (needed > buffers.size()) buffers = List<RunStartRecord>(needed);
    for (RunStartRecord& buffer : buffers) FitSquare(buffer.grid, tile.detailResolution);
}

template <class ImportEntry, class Import>
void ForEachActiveImport(const List<ImportEntry>& entries, Import import) {
    // The index is passed on rather than the entry, because the import methods look the entry up
    // again in the settings. They use its holder without testing it and rely on the test made
    // here.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].enabled && entries[i].holder) import(i);
    }
}

/// Adds a stored layer, resampled to the grid's resolution. It lands transposed, which stored sets allow for.
void AddStoredLayer(Grid<int>& grid, const List<int>& stored, int64_t storedSide, float factor) {
    const int side = grid.rows();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Finds the nearest stored cell at or below this one. With a side of 4 and a stored
            // side of 2, row 3 gives stored row 1 and column 2 gives stored column 1, so place is
            // 1 * 2 + 1 = 3. The 64-bit side keeps the products from overflowing on large grids.
            const int64_t place = row * storedSide / side * storedSide + column * storedSide / side;
            CheckIndex(place, stored.size());
            int& density = grid(column, row);
            // The amount is added to what the cell holds, so several stored layers may be mapped
            // onto one kind of grass and sum up there.
            density = ToInt(density + stored[static_cast<int>(place)] * factor);
        }
    }
}

template <class Clear>
void ClearGround(TerrainTile& tile, bool allTiles, const List<Shared<TerrainTile>>& tiles, Clear clear) {
    ForOneOrAll(tile, allTiles, tiles, [&](TerrainTile& each) {
        if (!HasGround(each)) return;
        clear(*each.terrain, GroundOf(each));
        each.displayColour = clearedTileColour;
    });
}

}  // namespace

int TerrainGenerator::PrepareTileOutputs(bool keepBuffers) {
    // A reference, so skipping tiles moves the group's own index, which OpenFirstTile reads
    // afterwards. With tiles 0 and 1 unselected and 2 selected, it goes from 0 to 2. It stops at a
    // selected tile without passing it, so the index has to be moved on before the next tile can
    // be found.
    int& index = currentGroup->scanTileIndex;
    while (index < tiles.size() && !tiles[index]->selected) ++index;
    if (index >= tiles.size()) return 0;
    TerrainTile& tile = *tiles[index];

    // Emptied for each tile, since SetTreeInstances is later given the whole list and would
    // otherwise plant the previous tile's trees here too.
    treeInstances.Clear();
    if (treeOutputOn) ForEachActiveImport(settings.treeImports, [&](int entry) { ImportStoredTrees(entry, index); });
    if (PaintsColourTexture(*this) && tile.colourSource) {
        tile.colourTexture = tile.colourSource.As<TileTexturing>()->colourMap.As<Texture2D>();
    }
    if (objectOutputOn && settings.objectParentPerTile) CreateTileObjectParent(tile);
    // StartHeightsOnly asks to keep the buffers, so the heights already in this one survive into
    // its pass.
    if (heightmapOutputOn && !keepBuffers) {
        FitSquare(heightBuffer, tile.heightmapResolution);
        heightBuffer.Fill(0);
    }
    if (grassOutputOn) {
        // Must come before the imports, which add straight into these buffers.
        if (!keepBuffers) FitDetailBuffers(detailBuffers, tile);
        ForEachActiveImport(settings.grassImports, [&](int entry) { ImportStoredGrass(entry, index); });
    }
    if (index > 0) SelectTileImages(index);
    return 1;
}

void TerrainGenerator::CreateTileObjectParent(TerrainTile& tile) {
    tile.objectParent = GameObject::Create(tileObjectParentName);
    tile.objectParent->transform()->SetParent(tile.terrain->transform());
}

void TerrainGenerator::ImportStoredTrees(int entryIndex, int tileIndex) {
    const TreeImportEntry& entry = settings.treeImports[entryIndex];
    treeImportSource = entry.holder->GetComponent<StoredTreeData>();
    // A stored set may cover fewer tiles than there are now; the tiles past its end get nothing
    // from it.
    if (tileIndex >= treeImportSource->treeLists.size()) return;

    const TerrainData& ground = GroundOf(*tiles[tileIndex]);
    for (const StoredTree& tree : treeImportSource->treeLists[tileIndex].trees) {
        // A number is drawn for every stored tree, kept or not, so changing one probability does
        // not shift the draws of the trees after it. With a probability of 0.3, a draw of 0.25
        // keeps the tree and 0.4 drops it; 1 keeps them all.
        const float chance = Random::Range(0.0f, 1.0f);
        const TreeImportMapping& mapping = entry.mappings[tree.prototypeIndex];
        if (chance > mapping.keepProbability) continue;
        // Tree positions are fractions of the terrain, height included. Ground at 30 on a terrain
        // 120 high gives 0.25. The stored height is ignored in favour of the ground as it stands
        // before this pass is written.
        const float height = ground.GetInterpolatedHeight(tree.position.x, tree.position.z) / ground.size().y;
        treeInstances.Add({.position = tree.position.WithY(height),
                           .widthScale = tree.widthScale * mapping.scale,
                           .heightScale = tree.heightScale * mapping.scale,
                           .color = tree.colour,
                           .lightmapColor = tree.lightmapColour,
                           .prototypeIndex = mapping.prototypeIndex});
    }
}

void TerrainGenerator::ImportStoredGrass(int entryIndex, int tileIndex) {
    const GrassImportEntry& entry = settings.grassImports[entryIndex];
    grassImportSource = entry.holder->GetComponent<StoredDetailData>();
    if (tileIndex >= grassImportSource->detailLayers.size()) return;

    const StoredDetailLayer& stored = grassImportSource->detailLayers[tileIndex];
    // Stored layers beyond the terrain's own kinds of grass are left out. The entry needs a
    // mapping for each layer that remains.
    const int layerCount = Mathf::Min(stored.rows.size(), GroundOf(*tiles[tileIndex]).detailPrototypes().size());
    for (int layer = 0; layer < layerCount; ++layer) {
        const GrassImportMapping& mapping = entry.mappings[layer];
        AddStoredLayer(detailBuffers[mapping.prototypeIndex].grid, stored.rows[layer].values, stored.storedResolution,
                       mapping.factor);
    }
}

void TerrainGenerator::ApplyOutputsToTile(TerrainTile& tile) {
    if (PaintsColourTexture(*this)) tile.colourTexture->Apply();
    if (PaintsAlphamaps(*this)) {
        for (const auto& texture : tile.alphamapTextures) texture->Apply();
    }
    if (grassOutputOn) {
        // The count comes from pixelGrass, which PreparePixelBuffers sized to this tile's
        // prototypes, so spare buffers are never offered to a terrain that has no such layer.
        for (int layer = 0; layer < tile.pixelGrass.size(); ++layer) {
            Grid<int>& densities = detailBuffers[layer].grid;
            GroundOf(tile).SetDetailLayer(0, 0, layer, densities);
            // The next tile may reuse this grid unchanged in size, and FitSquare does not clear
            // it. Without this, one tile's grass would be added to the next tile's.
            densities.Fill(0);
        }
    }
    // An exported heightmap leaves the terrain's own heights as they are.
    if (heightmapOutputOn && !exportHeightmap) {
        GroundOf(tile).SetHeights(0, 0, heightBuffer);
        // Smoothing works on the tile, not on the buffer, so the heights must have been written
        // first.
        if (smoothAfterWrite) SmoothTileHeights(tile, smoothStrength);
    }
    if (treeOutputOn) GroundOf(tile).SetTreeInstances(treeInstances);
    tile.terrain->Flush();
}

void TerrainGenerator::ActivatePlacedObjects() {
    if (!objectOutputOn) return;
    for (const auto& object : placedObjects) object->SetActive(true);
    // Forgetting the objects makes a second call harmless and keeps later runs from activating
    // them again.
    placedObjects.Clear();
}

// In a run over mesh sources, scanTileIndex counts sources instead of tiles.
bool TerrainGenerator::HasNextMeshSource() const { return currentGroup->scanTileIndex < meshSources.size(); }

void TerrainGenerator::ClearTileHeights(TerrainTile& tile, bool allTiles) {
    if (!HasGround(tile)) return;
    ClearGround(tile, allTiles, tiles, [](Terrain&, TerrainData& ground) {
        ground.SetHeights(0, 0, Grid<float>(ground.heightmapResolution(), ground.heightmapResolution()));
    });
}

void TerrainGenerator::ClearTileSplat(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    BindAlphamapTextures(tile);
    if (tile.alphamapTextures.empty()) return;
    constexpr Color firstLayerOnly{1, 0, 0, 0};
    // Gives the first layer full weight and all others none, so the weights still add up to 1.
    // With two textures, the first is filled with (1, 0, 0, 0) and the second with zeros.
    for (int i = 0; i < tile.alphamapTextures.size(); ++i) {
        FillTexture(tile.alphamapTextures[i], /*apply=*/true, i == 0 ? firstLayerOnly : Color::clear);
    }
    tile.displayColour = clearedTileColour;
}

void TerrainGenerator::ClearAllTileSplats() {
    for (const auto& tile : tiles) ClearTileSplat(*tile);
}

void TerrainGenerator::ClearTileTrees(TerrainTile& tile, bool allTiles) {
    ClearGround(tile, allTiles, tiles, [&](Terrain& terrain, TerrainData& ground) {
        ground.SetTreeInstances({});
        if (allTiles) terrain.Flush();
    });
}

void TerrainGenerator::ClearTileGrass(TerrainTile& tile, bool allTiles) {
    if (!HasGround(tile)) return;
    ClearGround(tile, allTiles, tiles, [](Terrain&, TerrainData& ground) {
        // One empty grid serves all the layers, as they share the terrain's detail resolution.
        const Grid<int> bare(ground.detailResolution(), ground.detailResolution());
        for (int layer = 0; layer < ground.detailPrototypes().size(); ++layer) ground.SetDetailLayer(0, 0, layer, bare);
    });
}

void TerrainGenerator::BindAlphamapTextures(TerrainTile& tile) {
    // A tile without ground or layers keeps the list it had, which is why ClearTileSplat still
    // tests for an empty one.
    if (HasGround(tile) && GroundOf(tile).alphamapLayers() > 0)
        tile.alphamapTextures = GroundOf(tile).alphamapTextures();
}

void TerrainGenerator::BindAllAlphamapTextures() {
    for (const auto& tile : tiles) BindAlphamapTextures(*tile);
}

float TerrainGenerator::ReadSplatWeight(const TerrainTile& tile, int x, int y, int layer) {
    if (!HasGround(tile)) return 0;
    // Each texture packs several layers into its channels. At four to a texture, layer 5 is
    // channel 1 of texture 1. The textures must have been bound before this is called.
    return tile.alphamapTextures[layer / TerrainData::layersPerAlphamapTexture]->GetPixel(
        x, y)[layer % TerrainData::layersPerAlphamapTexture];
}

void TerrainGenerator::ReleaseColourMapHolders(bool attach) {
    for (const auto& tile : tiles) {
        if (!tile->terrain) continue;
        if (attach) {
            AttachColourMapHolder(*tile);
        } else {
            // With no source, PrepareTileOutputs leaves the tile's colourTexture as it is.
            tile->colourSource = nullptr;
        }
    }
}

void TerrainGenerator::FillTexture(const Ref<Texture2D>& texture, bool apply, Color colour) {
    if (!texture) return;
    FillTextureColour(*texture, colour);
    if (apply) texture->Apply();
}

}  // namespace orvenfold
