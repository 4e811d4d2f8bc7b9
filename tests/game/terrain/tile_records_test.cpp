/*
 * Covers smaller parts of the tile model: detail prototypes read into a tile with no entries, the
 * table of neighbouring tiles, the slots of an image projection, file links and area captions. The
 * tests mostly set plain fields and call one method that brings the derived ones up to date. The
 * neighbour test is the exception, as it needs a generator with a whole grid of tiles.
 */
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/image_inputs.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class TileRecords : public EngineTest {
protected:
    static Ref<Terrain> MakeTerrain() {
        return Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    }
    static Shared<TerrainTile> MakeTile(float column, float row) {
        auto tile = MakeShared<TerrainTile>();
        tile->terrain = MakeTerrain();
        tile->gridX = column;
        tile->gridY = row;
        return tile;
    }
    // Lines up the eight neighbours in field order, with the tile's own index last, so that one
    // comparison covers the whole record.
    static std::array<int, 9> NeighboursOf(const TerrainTile& tile) {
        const TileNeighbours& n = tile.neighbours;
        return {n.neighbour0, n.neighbour1, n.neighbour2, n.neighbour3, n.neighbour4,
                n.neighbour5, n.neighbour6, n.neighbour7, n.ownIndex};
    }
};

TEST_F(TileRecords, AMeshDetailSurvivesBeingReadIntoANewEntry) {
    TerrainTile painted;
    painted.terrain = MakeTerrain();
    painted.insertDetailEntry(0);
    DetailPrototypeEntry& mesh = *painted.detailEntries[0];
    mesh.usePrototypeMesh = true;
    mesh.prototype = MakeObject("Fern");
    painted.insertDetailEntry(1);
    painted.detailEntries[1]->prototypeTexture = New<Texture2D>(4, 4);
    TerrainGenerator::ApplyDetailPrototypes(painted);

    const List<DetailPrototype> written = painted.terrain->terrainData->detailPrototypes();
    ASSERT_EQ(written.size(), 2);
    // The mesh entry kept its default sizes, the same as the texture entry's 1 to 2, but is
    // written as -1 to 3. Reading takes the 1 off the largest again and leaves -1 as it is.
    EXPECT_EQ(std::tuple(written[0].minWidth, written[0].maxWidth, written[0].minHeight, written[0].maxHeight),
              std::tuple(-1, 3, -1, 3));
    EXPECT_EQ(std::tuple(written[1].minWidth, written[1].maxWidth), std::tuple(1, 2)) << "a texture keeps its sizes";

    TerrainTile reader;
    // Both tiles share one terrain, so the reader sees exactly what was just written, starting
    // with no entries of its own.
    reader.terrain = painted.terrain;
    TerrainGenerator::ReadDetailPrototypes(reader);
    ASSERT_EQ(reader.detailEntries.size(), 2);
    const DetailPrototypeEntry& read = *reader.detailEntries[0];
    EXPECT_TRUE(read.usePrototypeMesh) << "the kind comes from the prototype, not from the new entry";
    EXPECT_EQ(read.prototype, mesh.prototype);
    EXPECT_EQ(std::tuple(read.minWidth, read.maxWidth, read.minHeight, read.maxHeight), std::tuple(-1, 2, -1, 2));
    EXPECT_FALSE(reader.detailEntries[1]->usePrototypeMesh);

    TerrainGenerator::ApplyDetailPrototypes(reader);
    EXPECT_EQ(reader.terrain->terrainData->detailPrototypes().size(), 2) << "nothing is dropped on the next build";
}

TEST_F(TileRecords, NeighboursAreTheFirstTilesInTheCellsAround) {
    // A 3 x 2 grid: row 0 holds tiles 0, 1, 2; row 1 holds 3 and a gap where a tile without terrain stands.
    const auto generator = Make<TerrainGenerator>();
    List<Shared<TerrainTile>>& tiles = generator->tiles;
    // The last tile repeats cell 0, 1. Neighbours pointing there must name tile 3, the first one
    // in it.
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 1}}) {
        tiles.Add(MakeTile(column, row));
    }
    // Only tile 0 is given the grid's size, and the expected neighbours of the others follow from
    // it too.
    tiles[0]->gridSize = {3, 2};
    tiles[4]->terrain = nullptr;
    // Wrong on purpose, here and on tile 5: the build corrects the number of a tile with a terrain
    // and leaves the other.
    tiles[4]->tileIndex = 9;
    tiles[5]->tileIndex = 9;

    tiles[0]->neighbours.neighbour0 = 7;  // stale
    generator->BuildTileNeighbourTable();

    // -x, +x, -z, +z, then -x-z, +x-z, -x+z, +x+z, and the tile itself.
    EXPECT_THAT(NeighboursOf(*tiles[0]), ElementsAre(-1, 1, -1, 3, -1, -1, -1, 4, 0));
    EXPECT_THAT(NeighboursOf(*tiles[1]), ElementsAre(0, 2, -1, 4, -1, -1, 3, -1, 1));
    EXPECT_THAT(NeighboursOf(*tiles[3]), ElementsAre(-1, 4, 0, -1, -1, 1, -1, -1, 3))
        << "outside the grid's rows there is none";
    EXPECT_THAT(NeighboursOf(*tiles[5]), ElementsAre(-1, 4, 0, -1, -1, 1, -1, -1, 5)) << "a second tile in a cell";
    EXPECT_EQ(tiles[5]->tileIndex, 5);
    EXPECT_EQ(tiles[4]->tileIndex, 9) << "a tile without terrain is passed over";
    // Its -x cell holds tile 3, so -1 shows that its own record was not filled in.
    EXPECT_EQ(tiles[4]->neighbours.neighbour0, -1);
}

TEST_F(TileRecords, SlotsGrowWithEmptyOnesAndShrinkFromTheEnd) {
    ImageProjection projection;
    projection.slotCount = 3;
    // Changing the count alone does nothing to the lists; this call brings both to the new length.
    // New slots get -1 as file index, and only the first flag starts on.
    projection.resizeSlots();
    EXPECT_THAT(projection.fileIndices, ElementsAre(-1, -1, -1));
    EXPECT_THAT(projection.slotFlags, ElementsAre(true, false, false));

    projection.fileIndices = {4, 5, 6};
    // Going from 3 to 1 keeps the index in front, 4, and drops 5 and 6.
    projection.slotCount = 1;
    projection.resizeSlots();
    EXPECT_THAT(projection.fileIndices, ElementsAre(4));

    projection.slotCount = 0;
    projection.resizeSlots();
    EXPECT_TRUE(projection.fileIndices.empty());
    EXPECT_TRUE(projection.slotFlags.empty());
}

TEST_F(TileRecords, AFileLinkSeesOnlyFiles) {
    WriteContent("heights/a.raw", "ab");
    TileFileLink link;
    // The folder exists through the file written above but is not a file itself, so it must give
    // false, as must an empty path.
    for (const auto& [path, exists] :
         {std::pair{"heights/a.raw", true}, {"heights", false}, {"heights/b.raw", false}, {"", false}}) {
        link.filePath = path;
        EXPECT_EQ(link.fileExists(), exists) << path;
    }
}

TEST_F(TileRecords, CaptionsTellWholeFromPartAndNameTheResolution) {
    GenerationArea area;
    area.fullRect = area.areaRect = {0, 0, 10, 10};
    // The caption is stored text, so it has to be renewed after each change of the rectangles or
    // the kind.
    area.updateCaptions();
    const std::string whole = area.caption;
    area.resolutionKind = ResolutionKind::OneMetre;
    area.updateCaptions();
    EXPECT_NE(area.caption, whole) << "each kind has its own caption";

    // One metre less than the full width is enough to make the area a part.
    area.areaRect.width = 9;
    area.resolutionKind = ResolutionKind::ColourMap;
    area.updateCaptions();
    const std::string part = area.caption;
    area.resolutionKind = static_cast<ResolutionKind>(9);
    area.updateCaptions();
    EXPECT_EQ(area.caption, part) << "these two have only the part-or-whole caption";
    EXPECT_NE(part, whole);
}

}  // namespace
}  // namespace orvenfold
