/*
 * Follows splat, tree and detail prototypes between the entries a tile holds and the prototypes
 * its terrain data holds. Applying writes entries to the terrain, reading back overwrites entries
 * from it, and checking compares the two sides and stores the answer in the tile's sync flags. The
 * tests build tiles on fresh terrains, push entries through these steps and look at both sides
 * afterwards. Shared splat entries from the generator's settings, the whole-tile texture that
 * shifts layer indices, and the lookup by grid position are covered as well.
 */
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

// The tile list starts empty, so the tiles a test adds are numbered from 0 in the order of its
// AddTile calls. The one group made here is what AddSplatLayer puts its layer into.
class TilePrototypes : public EngineTest {
protected:
    TilePrototypes() { generator->AddGroup(false); }

    TerrainTile& AddTile(Vector2 gridPosition = {}) {
        // The list holds the tile through a shared pointer, so the returned reference stays good
        // while more tiles are added and ends only when the tile is removed from the list.
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        // Each tile gets terrain data of its own; with shared data, prototypes applied to one tile
        // would show up in another and the source and target tests would prove nothing.
        tile.terrain = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
        tile.gridX = gridPosition.x;
        tile.gridY = gridPosition.y;
        return tile;
    }
    // Adds the holder component to the terrain's object and makes it the tile's colour source,
    // which is where the tests expect applied textures to arrive as well.
    static TileTexturing& GiveTexturing(TerrainTile& tile) {
        const Ref<TileTexturing> texturing = tile.terrain->gameObject()->AddComponent<TileTexturing>();
        tile.colourSource = texturing;
        return *texturing;
    }
    /// One entry for each texture; an unset one makes an entry without a texture.
    static void GiveSplatEntries(TerrainTile& tile, const std::vector<Ref<Texture2D>>& textures) {
        // Emptied first, so a second call replaces the entries instead of adding to them.
        tile.splatEntries.Clear();
        for (const auto& texture : textures)
            tile.splatEntries.Add(MakeShared<SplatPrototypeEntry>())->texture = texture;
    }
    // Reads what reached the terrain. EntryTextures reads the tile's own list instead, and a test
    // that uses both shows whether the two sides agree after an apply or a read.
    static std::vector<Ref<Texture2D>> PrototypeTextures(const TerrainTile& tile) {
        std::vector<Ref<Texture2D>> textures;
        for (const SplatPrototype& prototype : tile.terrain->terrainData->splatPrototypes())
            textures.push_back(prototype.texture);
        return textures;
    }
    static std::vector<Ref<Texture2D>> EntryTextures(const TerrainTile& tile) {
        std::vector<Ref<Texture2D>> textures;
        for (const auto& entry : tile.splatEntries) textures.push_back(entry->texture);
        return textures;
    }
    // The two lists run in parallel: position i of the enabled switches belongs to position i of
    // the prototype indices. The returned reference points into the layer itself, so a test sees
    // later changes to the indices there.
    SplatOutputSettings& AddSplatLayer(List<int> prototypeIndices, List<bool> enabled) {
        LayerGroup& group = *generator->groups[0];
        generator->NewLayer(group, 0, LayerOutputKind::Splat, 0, 0, false, false, false);
        SplatOutputSettings& splat = group.layers[0]->splatSettings;
        splat.prototypeIndices = std::move(prototypeIndices);
        splat.weights.enabled = std::move(enabled);
        return splat;
    }
    static DetailPrototypeEntry& AddDetailEntry(TerrainTile& tile) {
        return *tile.detailEntries.Add(MakeShared<DetailPrototypeEntry>());
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    // Four separate objects, told apart by identity; the checks do not look at pixels.
    const Ref<Texture2D> grass = New<Texture2D>(), rock = New<Texture2D>(), sand = New<Texture2D>();
    const Ref<Texture2D> wholeTile = New<Texture2D>();
};

TEST_F(TilePrototypes, EntriesWithoutATextureAreDroppedAndTheHolderKeepsItsLength) {
    TerrainTile& tile = AddTile();
    TileTexturing& texturing = GiveTexturing(tile);
    GiveSplatEntries(tile, {grass, nullptr, rock, nullptr, sand});
    // Rock stands at index 2 here and moves to 1 once the empty entry before it is dropped. Its
    // second texture has to move along, or it would end up paired with sand.
    tile.splatEntries[2]->secondTexture = sand;

    // The first argument supplies the entries and the second receives the prototypes; passing one
    // tile twice puts its own entries on its own terrain.
    generator->ApplySplatPrototypes(tile, tile);

    EXPECT_THAT(EntryTextures(tile), ElementsAre(grass, rock, sand));
    EXPECT_THAT(PrototypeTextures(tile), ElementsAre(grass, rock, sand));
    // Five slots before and after: three textures moved to the front, then two nulls in place of
    // the dropped entries.
    EXPECT_THAT(texturing.textures.items(), ElementsAre(grass, rock, sand, nullptr, nullptr));
    EXPECT_THAT(texturing.secondTextures.items(), ElementsAre(nullptr, sand, nullptr, nullptr, nullptr));
}

TEST_F(TilePrototypes, ASharedFirstTextureComesFromTheTargetsOwnEntry) {
    TerrainTile& source = AddTile();
    TerrainTile& target = AddTile();
    GiveSplatEntries(source, {grass, rock});
    GiveSplatEntries(target, {sand});
    generator->settings.sharedFirstSplat = true;

    // Entry 0 is taken from the target, which gives sand, and the rest from the source, which
    // gives rock. The source's grass is left out.
    generator->ApplySplatPrototypes(source, target);

    EXPECT_THAT(PrototypeTextures(target), ElementsAre(sand, rock));

    // A target without entries fails at the first entry with a texture; only the entries before it are dropped, and
    // the holder keeps its textures.
    TerrainTile& bare = AddTile();
    TileTexturing& texturing = GiveTexturing(source);
    // Filled beforehand with a texture that the source's entries do not use, so that any write to
    // the holder before the failure would show.
    texturing.textures = {sand};
    GiveSplatEntries(source, {nullptr, grass, nullptr});
    EXPECT_THROW(generator->ApplySplatPrototypes(source, bare), IndexError);
    EXPECT_THAT(EntryTextures(source), ElementsAre(grass, nullptr));
    EXPECT_THAT(texturing.textures.items(), ElementsAre(sand));
}

TEST_F(TilePrototypes, SharedTexturesFitAHolderOfATileWithFewerEntries) {
    TerrainTile& tile = AddTile();
    TileTexturing& texturing = GiveTexturing(tile);
    // One entry of its own against three shared ones, so the holder has to grow to three slots.
    GiveSplatEntries(tile, {grass});
    // Fresh entries in each slot; the middle one stays without a texture on purpose.
    for (auto& entry : generator->settings.defaultSplatEntries) entry = MakeShared<SplatPrototypeEntry>();
    generator->settings.defaultSplatEntries[0]->texture = grass;
    generator->settings.defaultSplatEntries[2]->texture = sand;

    // Unlike ApplySplatPrototypes, this keeps an entry without a texture as a null in its place.
    // Dropping it would move sand from index 2 to 1.
    generator->ApplySharedSplatPrototypes(tile);

    EXPECT_THAT(texturing.textures.items(), ElementsAre(grass, nullptr, sand));
    EXPECT_THAT(PrototypeTextures(tile), ElementsAre(grass, nullptr, sand));
    // This check compares the terrain with the shared entries, not with the tile's own, so it must
    // agree straight after the shared apply.
    generator->CheckSharedSplatPrototypes(tile);
    EXPECT_TRUE(tile.splatInSync);
}

TEST_F(TilePrototypes, SharingWithEveryTileMarksOnlyTheTilesThatAreNotBrightWhenAsked) {
    TerrainTile &plain = AddTile(), &bright = AddTile({1, 0});
    bright.displayColour = {2, 2, 2, 1};
    const Color before = plain.displayColour;
    for (auto& entry : generator->settings.defaultSplatEntries) entry = MakeShared<SplatPrototypeEntry>();
    generator->settings.defaultSplatEntries[1]->texture = rock;

    // The argument decides whether the tiles are marked by colour; with false the prototypes still
    // reach both tiles, but the colours stay.
    generator->ApplySharedSplatPrototypesToAllTiles(false);
    EXPECT_THAT(PrototypeTextures(plain), ElementsAre(nullptr, rock, nullptr));
    EXPECT_THAT(PrototypeTextures(bright), ElementsAre(nullptr, rock, nullptr));
    EXPECT_EQ(plain.displayColour, before);

    // One channel slightly above 1 does not make a tile bright: 1.4, 1, 1 is overwritten by the
    // green mark, while 2, 2, 2 is kept.
    plain.displayColour = {1.4f, 1, 1, 1};
    generator->ApplySharedSplatPrototypesToAllTiles(true);
    EXPECT_EQ(plain.displayColour, Color(0.5f, 1, 0.5f, 1));
    EXPECT_EQ(bright.displayColour, Color(2, 2, 2, 1));
}

TEST_F(TilePrototypes, TheWholeTileTextureMovesTheSplatLayersIndicesOnlyWhenItIsInsertedOrRemoved) {
    TerrainTile& tile = AddTile();
    GiveSplatEntries(tile, {grass, rock, sand});
    tile.wholeTileSplat->texture = wholeTile;
    // The indices name grass, sand and rock. The first is switched off, so the test also sees what
    // insertion does to the switches.
    SplatOutputSettings& splat = AddSplatLayer({0, 2, 1}, {false, true, true});

    // The whole-tile texture goes in front and pushes the others up by one, so 0, 2, 1 must become
    // 1, 3, 2 to keep naming the same textures. The switch that was off comes on as well.
    generator->SetColourMapFirstSplat(true, true);
    EXPECT_THAT(PrototypeTextures(tile), ElementsAre(wholeTile, grass, rock, sand));
    EXPECT_THAT(splat.prototypeIndices.items(), ElementsAre(1, 3, 2));
    EXPECT_THAT(splat.weights.enabled.items(), ElementsAre(true, true, true));
    EXPECT_EQ(tile.splatEntries[0]->tileSize, Vector2(100, 100));  // the terrain's width

    // A refresh, as after the terrain was resized, leaves the layers alone.
    tile.terrain->terrainData->SetSize({40, 10, 40});
    // The texture is already in front, so only its tile size follows the new width. Another shift
    // would give 2, 4, 3, and index 4 lies beyond the four prototypes.
    generator->SetColourMapFirstSplat(true, false);
    EXPECT_THAT(splat.prototypeIndices.items(), ElementsAre(1, 3, 2));
    EXPECT_EQ(tile.splatEntries[0]->tileSize, Vector2(40, 40));
    EXPECT_EQ(tile.terrain->terrainData->splatPrototypes()[0].tileSize, Vector2(40, 40));

    splat.prototypeIndices[2] = 0;  // the whole-tile texture itself
    // Removal moves the indices down again: 1 and 3 become 0 and 2. The third, which named the
    // removed texture, has nowhere to go; it stays 0, which now means grass, and is therefore
    // switched off.
    generator->SetColourMapFirstSplat(false, false);
    EXPECT_THAT(PrototypeTextures(tile), ElementsAre(grass, rock, sand));
    // Only the entry leaves the list. The tile keeps the texture itself, ready to be inserted
    // again.
    EXPECT_EQ(tile.wholeTileSplat->texture, wholeTile);
    EXPECT_THAT(splat.prototypeIndices.items(), ElementsAre(0, 2, 0));
    EXPECT_THAT(splat.weights.enabled.items(), ElementsAre(true, true, false));

    // The terrain's width is read before the entries are looked at, so ground without data fails without them too.
    AddTile().terrain->terrainData = nullptr;
    EXPECT_THROW(generator->SetColourMapFirstSplat(true, false), NullReferenceError);
}

TEST_F(TilePrototypes, ReadingBackMakesTheEntriesAsManyAsThePrototypes) {
    TerrainTile& tile = AddTile();
    GiveSplatEntries(tile, {grass, rock});
    // Puts grass and rock on the terrain, which is the side both reads below take as given.
    generator->ApplySplatPrototypes(tile, tile);

    // Three entries against two prototypes: the read has to overwrite two and drop the third.
    GiveSplatEntries(tile, {sand, sand, sand});
    TerrainGenerator::ReadSplatPrototypes(tile);
    EXPECT_THAT(EntryTextures(tile), ElementsAre(grass, rock));

    // From an empty list the read has to create both entries and fill in their tile size too.
    GiveSplatEntries(tile, {});
    TerrainGenerator::ReadSplatPrototypes(tile);
    EXPECT_THAT(EntryTextures(tile), ElementsAre(grass, rock));
    EXPECT_EQ(tile.splatEntries[1]->tileSize, Vector2(10, 10));
}

TEST_F(TilePrototypes, TheChecksOfEveryTileFindAChangedEntryAndPassOverTilesWithoutGround) {
    TerrainTile &edited = AddTile(), &kept = AddTile();
    // A tile without a terrain, at index 2. It is taken out of the list before the part on trees
    // and details, and this reference must not be used after that.
    TerrainTile& bare = *generator->tiles.Add(MakeShared<TerrainTile>());
    for (TerrainTile* tile : {&edited, &kept}) {
        GiveSplatEntries(*tile, {grass, rock});
        generator->ApplySplatPrototypes(*tile, *tile);
    }
    // Set to false as a marker: a check that passes over the tile leaves it so, and one that wrote
    // an answer of agreement would turn it true.
    bare.splatInSync = false;

    // Each changed field, and whether the check sees it: the tile size is not compared.
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. The spare texture is therefore handed in as an argument.
        void (*change)(SplatPrototypeEntry&, const Ref<Texture2D>&);
        bool seen;
    };
    const Case cases[] = {
        {"texture", [](SplatPrototypeEntry& e, const Ref<Texture2D>& other) { e.texture = other; }, true},
        {"normal map", [](SplatPrototypeEntry& e, const Ref<Texture2D>& other) { e.normalMap = other; }, true},
        {"tile offset",
         [](SplatPrototypeEntry& e, const Ref<Texture2D>&) {
             e.tileOffset = {1, 0};
         },
         true},
        {"tile size",
         [](SplatPrototypeEntry& e, const Ref<Texture2D>&) {
             e.tileSize = {3, 3};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both checks must give the same answers, so each change is tried with one and then the
        // other.
        for (void (TerrainGenerator::*check)() :
             {&TerrainGenerator::CheckAllSplatPrototypes, &TerrainGenerator::RecheckAllSplatPrototypes}) {
            // Reading back first brings the entries into agreement with the terrain, so the change
            // made next is the only difference, whatever the previous round left behind.
            TerrainGenerator::ReadSplatPrototypes(edited);
            // The second entry is changed, not the first, so a check that stopped after entry 0
            // would miss it.
            c.change(*edited.splatEntries[1], sand);
            (*generator.*check)();
            EXPECT_EQ(edited.splatInSync, !c.seen);
            EXPECT_TRUE(kept.splatInSync);
            EXPECT_FALSE(bare.splatInSync);
        }
        generator->ReadAndCheckAllSplatPrototypes();  // reading back undoes the change
        EXPECT_TRUE(edited.splatInSync);
        EXPECT_EQ(edited.splatEntries[1]->texture, rock);
    }
    // One entry against two prototypes: a differing count alone puts the tile out of sync, though
    // the entry that remains still matches.
    edited.splatEntries.RemoveAt(1);
    generator->CheckAllSplatPrototypes();
    EXPECT_FALSE(edited.splatInSync);

    // Against the shared entries, only the texture and the offset count.
    for (auto& entry : generator->settings.defaultSplatEntries) entry = MakeShared<SplatPrototypeEntry>();
    generator->settings.defaultSplatEntries[0]->texture = sand;
    generator->ApplySharedSplatPrototypesToAllTiles(false);
    // Entry 2 has no texture, yet it takes part: its size is ignored here, and its offset, changed
    // below, breaks the agreement on both tiles.
    generator->settings.defaultSplatEntries[2]->tileSize = {4, 4};
    generator->CheckAllSharedSplatPrototypes();
    EXPECT_TRUE(edited.splatInSync && kept.splatInSync);
    generator->settings.defaultSplatEntries[2]->tileOffset = {4, 4};
    generator->CheckAllSharedSplatPrototypes();
    EXPECT_FALSE(edited.splatInSync || kept.splatInSync);
    EXPECT_FALSE(bare.splatInSync);

    // Trees and details are read back before they are checked, so both end in agreement.
    generator->tiles.RemoveAt(2);
    const Ref<GameObject> oak = MakeObject("Oak");
    edited.treeEntries.Add(MakeShared<TreePrototypeEntry>())->prefab = oak;
    TerrainGenerator::ApplyTreePrototypes(edited);
    AddDetailEntry(edited).prototypeTexture = grass;
    TerrainGenerator::ApplyDetailPrototypes(edited);
    // Both values are changed after the apply, so the terrain still has 0.3 and 2. Reading back
    // must restore those; a check without the read would find a difference.
    edited.treeEntries[0]->bendFactor = 0.9f;
    edited.detailEntries[0]->maxHeight = 7;
    // Cleared so that agreement can come only from the calls below.
    edited.treesInSync = edited.detailInSync = kept.treesInSync = kept.detailInSync = false;
    generator->ReadAndCheckAllTreePrototypes();
    generator->ReadAndCheckAllDetailPrototypes();
    for (const TerrainTile* tile : {&edited, &kept}) EXPECT_TRUE(tile->treesInSync && tile->detailInSync);
    EXPECT_EQ(edited.treeEntries[0]->bendFactor, 0.3f);
    EXPECT_EQ(edited.detailEntries[0]->maxHeight, 2);
    // A terrain without prototypes reads back as empty lists, and two empty sides agree.
    EXPECT_TRUE(kept.treeEntries.empty() && kept.detailEntries.empty());

    // They need the terrain of every tile.
    generator->tiles.Add(MakeShared<TerrainTile>());
    // The splat checks above pass over such a tile; the tree and detail versions throw instead.
    EXPECT_THROW(generator->ReadAndCheckAllTreePrototypes(), ScriptError);
    EXPECT_THROW(generator->ReadAndCheckAllDetailPrototypes(), ScriptError);
}

TEST_F(TilePrototypes, TreesWithoutAPrefabGetNoPrototypeAndDistributionMarksEveryTile) {
    TerrainTile& source = AddTile();
    TerrainTile& other = AddTile();
    const Ref<GameObject> oak = MakeObject("Oak"), pine = MakeObject("Pine");
    // The gap lies in the middle, so pine moves from index 2 to 1 and has to bring its bend factor
    // of 0.7 with it.
    for (const Ref<GameObject>& prefab : {oak, Ref<GameObject>(), pine})
        source.treeEntries.Add(MakeShared<TreePrototypeEntry>())->prefab = prefab;
    source.treeEntries[2]->bendFactor = 0.7f;

    generator->CopyTreePrototypesToAllTiles(source);

    // The source goes through the same checks as the other tile: its own list loses the empty
    // entry, and it gets the colour mark too.
    for (const TerrainTile* tile : {&source, &other}) {
        ASSERT_EQ(tile->treeEntries.size(), 2);
        EXPECT_EQ(tile->treeEntries[0]->prefab, oak);
        EXPECT_EQ(tile->treeEntries[1]->prefab, pine);
        EXPECT_EQ(tile->treeEntries[1]->bendFactor, 0.7f);
        EXPECT_EQ(tile->displayColour, Color(0.5f, 1, 0.5f, 1));
        EXPECT_TRUE(tile->treesInSync);
    }
}

TEST_F(TilePrototypes, AMeshDetailKeepsItsMeshAndSizesThroughApplyReadAndCopy) {
    TerrainTile& tile = AddTile();
    const Ref<GameObject> pebble = MakeObject("Pebble");
    DetailPrototypeEntry& mesh = AddDetailEntry(tile);
    mesh.usePrototypeMesh = true;
    mesh.prototype = pebble;

    // A mesh is written with other sizes than its entry holds: a largest width of 2 goes to the
    // terrain as 3, and the smallest becomes -1.
    TerrainGenerator::ApplyDetailPrototypes(tile);
    const DetailPrototype prototype = tile.terrain->terrainData->detailPrototypes()[0];
    EXPECT_TRUE(prototype.usePrototypeMesh);
    EXPECT_EQ(prototype.minWidth, -1);
    EXPECT_EQ(prototype.maxWidth, 3);
    EXPECT_EQ(prototype.maxHeight, 3);

    // Into a tile whose entries know nothing of meshes.
    TerrainTile& other = AddTile();
    other.terrain->terrainData->SetDetailPrototypes(tile.terrain->terrainData->detailPrototypes());
    // Four default entries against one prototype: three have to go, and the one left must learn
    // from the prototype that it is a mesh.
    for (int i = 0; i < 4; ++i) AddDetailEntry(other);
    TerrainGenerator::ReadDetailPrototypes(other);
    ASSERT_EQ(other.detailEntries.size(), 1);
    const DetailPrototypeEntry& read = *other.detailEntries[0];
    EXPECT_TRUE(read.usePrototypeMesh);
    EXPECT_EQ(read.prototype, pebble);
    EXPECT_EQ(read.minWidth, -1);
    // The 1 added on writing is taken off again, 3 - 1 = 2. The check below must allow for it,
    // since entry and prototype hold different numbers and still count as agreeing.
    EXPECT_EQ(read.maxWidth, 2);
    TerrainGenerator::CheckDetailPrototypes(other);
    EXPECT_TRUE(other.detailInSync);
    // The entry has a mesh and no texture. Had the read lost the mesh, nothing would be left to
    // write and the prototype would vanish here.
    TerrainGenerator::ApplyDetailPrototypes(other);
    EXPECT_EQ(other.terrain->terrainData->detailPrototypes().size(), 1);

    DetailPrototypeEntry copy;
    // Set only on the destination, to show that the copy brings over the kind and the mesh but
    // leaves this switch as it was.
    copy.entrySwitch = true;
    TerrainGenerator::CopyDetailPrototypeEntry(mesh, copy);
    EXPECT_TRUE(copy.usePrototypeMesh);
    EXPECT_EQ(copy.prototype, pebble);
    EXPECT_TRUE(copy.entrySwitch);
}

TEST_F(TilePrototypes, ScaledSizesOfAMeshDoNotGrowWithEachRead) {
    TerrainTile& tile = AddTile();
    DetailPrototypeEntry& mesh = AddDetailEntry(tile);
    mesh.usePrototypeMesh = true;
    mesh.prototype = MakeObject("Pebble");
    DetailPrototypeEntry& blades = AddDetailEntry(tile);
    blades.prototypeTexture = grass;
    blades.minWidth = 0.5f;

    // If the 1 added on writing were not taken off on reading, the largest width would go 2, 3, 4,
    // 5 over these three rounds.
    for (int i = 0; i < 3; ++i) {
        TerrainGenerator::ApplyDetailPrototypes(tile);
        TerrainGenerator::ReadScaledDetailSizes(tile);
    }
    EXPECT_EQ(mesh.maxWidth, 2);
    EXPECT_EQ(mesh.maxHeight, 2);

    // The 1 comes off before the factor is applied: (3 - 1) * 2 = 4. The other order would give 3
    // * 2 - 1 = 5.
    tile.detailSizeFactor = 2;
    TerrainGenerator::ReadScaledDetailSizes(tile);
    EXPECT_EQ(mesh.maxWidth, 4);
    EXPECT_EQ(mesh.minWidth, -2);
    // Texture details have no added 1, so they simply double: 0.5 to 1, and 2 to 4.
    EXPECT_EQ(blades.minWidth, 1);
    EXPECT_EQ(blades.maxHeight, 4);
}

TEST_F(TilePrototypes, TilesAreFoundByGridPosition) {
    // The tiles carry the same 2 by 1 grid size, so columns 0 and 1 of row 0 are the whole grid,
    // and the three lookups that expect -1 lie just outside it.
    for (const Vector2 cell : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 0)}) AddTile(cell).gridSize = {2, 1};
    EXPECT_EQ(generator->FindTileAtGridPosition(1, 0), 1);  // the first of two
    EXPECT_EQ(generator->FindTileAtGridPosition(2, 0), -1);
    EXPECT_EQ(generator->FindTileAtGridPosition(0, 1), -1);
    EXPECT_EQ(generator->FindTileAtGridPosition(-1, 0), -1);
}

}  // namespace
}  // namespace orvenfold
