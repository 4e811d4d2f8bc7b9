// The island world as it is shipped: its generator stack run by the driver on its four tiles.

#include "engine/terrain/terrain.h"
#include "game/terrain/run/generation_driver.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// These limits are written out here and not read from the loaded scene, so a world with another
// sea level or other spacings needs the new figures here too.
constexpr float waterLevel = 10;  // metres; that of prefabs/water
constexpr float treeSpacing = 7, rockSpacing = 14;
// Comes to about 6.30 metres: 2.5 times 1.5 is 3.75, the root of two makes that 5.30 along the
// diagonal, and 1 is added.
constexpr float pebbleReach = 2.5f * 1.5f * 1.4142135f + 1;  // the sub-area's corner at the largest rock, and a step

// The fixture's list gives only the name; `terrain` is filled in by the fixture's constructor once
// the generation has run. The methods dereference it, so none of them may be called earlier.
struct Tile {
    const char* name;
    Ref<Terrain> terrain;

    TerrainData& data() const { return *terrain->terrainData; }
    Vector3 origin() const { return terrain->transform()->position(); }
    /// Metres, in the world.
    float HeightAt(int column, int row) const { return origin().y + data().GetHeight(column, row); }
};

/// Generated once for all the tests, which only read it.
class IslandGeneration : public EngineTest {
protected:
    // Indices into `tiles`, whose order must match. The sand test also relies on both southern
    // tiles coming before `nw`.
    static constexpr int sw = 0, se = 1, nw = 2, ne = 3;

    IslandGeneration() {
        LoadScene("worlds/driftstone_isle");
        const auto driver = At<RuntimeTerrainGenerationDriver>("Driver");
        // Both conditions must hold: the driver has reached stage 5 and the running generator's
        // object is gone from the scene.
        const bool finished =
            RunUntil([&] { return driver->stageIndex == 5 && !GameObject::Find("Terrain Generator (running)"); }, 60);
        // Fatal assertions return from their function and can't be used in a constructor, so a
        // timeout is reported here and the set-up carries on.
        EXPECT_TRUE(finished) << "the generation ends within a minute";
        RunFrames(2);  // the placed objects come out at the end of the run
        for (Tile& tile : tiles) tile.terrain = At<Terrain>(tile.name);
    }

    static List<Vector3> TreesInWorld(const Tile& tile) {
        List<Vector3> trees;
        const List<TreeInstance> instances = tile.data().treeInstances();
        for (const TreeInstance& tree : instances.items()) {
            // A tree's position is a fraction of its tile, so it is scaled axis by axis and then
            // moved by the tile's origin: 0.25 along a side of 200 metres is 50 metres from the
            // origin. World positions let trees of different tiles be compared.
            trees.Add(tile.origin() + Vector3::Scale(tree.position, tile.data().size()));
        }
        return trees;
    }

    static List<Ref<GameObject>> Named(std::string_view prefix) {
        List<Ref<GameObject>> found;
        for (const Ref<Transform>& each : FindObjectsOfType<Transform>()) {
            if (each->gameObject()->name().starts_with(prefix)) found.Add(each->gameObject());
        }
        return found;
    }

    // Tries each pair once and measures in three dimensions, height included. Fewer than two
    // positions give infinity, which meets any minimum distance, so callers also check how many
    // positions they have.
    template <class Positions>
    static float ClosestPair(const Positions& positions) {
        float closest = Mathf::Infinity;
        for (int i = 0; i < positions.size(); ++i) {
            for (int j = i + 1; j < positions.size(); ++j) {
                closest = Mathf::Min(closest, Vector3::Distance(positions[i], positions[j]));
            }
        }
        return closest;
    }

    Tile tiles[4] = {{"Ground"}, {"Ground East"}, {"Ground North"}, {"Ground North East"}};
};

TEST_F(IslandGeneration, RaisesANoisyIslandOutOfTheSea) {
    // The first tile's resolution stands for all four, which must therefore share it.
    const int last = tiles[0].data().heightmapResolution() - 1;
    float highest = 0;
    for (const Tile& tile : tiles) {
        for (int row = 0; row <= last; ++row) {
            for (int column = 0; column <= last; ++column) highest = Mathf::Max(highest, tile.HeightAt(column, row));
        }
    }
    EXPECT_GT(highest, waterLevel + 15);
    // The grid's outer corners are sea floor.
    EXPECT_LT(tiles[sw].HeightAt(0, 0), waterLevel);
    EXPECT_LT(tiles[ne].HeightAt(last, last), waterLevel);

    // Round the middle, at one distance, the dome alone would give one height: the noise makes hills and hollows.
    const int middle = last / 2;
    float low = Mathf::Infinity, high = 0;
    for (const Tile& tile : tiles) {
        for (const int column : {0, middle, last}) {
            for (const int row : {0, middle, last}) {
                // The two comparisons agree at the corners, where neither index is the middle, and
                // at the centre, where both are. That drops five of the nine combinations.
                if ((column == middle) == (row == middle)) continue;  // the four middles of the tile's sides
                low = Mathf::Min(low, tile.HeightAt(column, row));
                high = Mathf::Max(high, tile.HeightAt(column, row));
            }
        }
    }
    EXPECT_GT(high - low, 2) << "heights " << low << " to " << high;
}

TEST_F(IslandGeneration, TilesMeetWithoutSeams) {
    struct Border {
        int a, b;
        bool alongX;  // b lies east of a; otherwise north of it
    };
    const int heights = tiles[0].data().heightmapResolution(), splats = tiles[0].data().alphamapResolution();
    const int layers = tiles[0].data().alphamapLayers();
    // The painting tests index layers 0 to 2 directly, so another number of layers would need
    // changes there as well.
    ASSERT_EQ(layers, 3);
    for (const auto [a, b, alongX] :
         {Border{sw, se, true}, Border{nw, ne, true}, Border{sw, nw, false}, Border{se, ne, false}}) {
        SCOPED_TRACE(Format("{} and {}", tiles[a].name, tiles[b].name));
        for (int i = 0; i < heights; ++i) {
            // Neighbours each store their own copy of the shared border: the last column or row of
            // `a` must repeat the first of `b`, sample for sample.
            const int aColumn = alongX ? heights - 1 : i, aRow = alongX ? i : heights - 1;
            const int bColumn = alongX ? 0 : i, bRow = alongX ? i : 0;
            ASSERT_NEAR(tiles[a].HeightAt(aColumn, aRow), tiles[b].HeightAt(bColumn, bRow), 1e-3) << "sample " << i;
        }
        // The request takes column, row, width and height, but the grid is read as row, column,
        // layer. A border along x is thus a strip one column wide read at (i, 0), and the other
        // kind is one row read at (0, i).
        const Grid<float> aEdge = alongX ? tiles[a].data().GetAlphamaps(splats - 1, 0, 1, splats)
                                         : tiles[a].data().GetAlphamaps(0, splats - 1, splats, 1);
        const Grid<float> bEdge =
            alongX ? tiles[b].data().GetAlphamaps(0, 0, 1, splats) : tiles[b].data().GetAlphamaps(0, 0, splats, 1);
        for (int i = 0; i < splats; ++i) {
            for (int layer = 0; layer < layers; ++layer) {
                const float aWeight = alongX ? aEdge(i, 0, layer) : aEdge(0, i, layer);
                const float bWeight = alongX ? bEdge(i, 0, layer) : bEdge(0, i, layer);
                // The tolerance lies between one and two steps of 1/255: weights one step apart
                // pass, two steps apart fail.
                ASSERT_NEAR(aWeight, bWeight, 1.5f / 255) << "pixel " << i << ", layer " << layer;
            }
        }
    }
}

TEST_F(IslandGeneration, PaintsSandGrassAndRock) {
    // Each texture is the strongest somewhere, and the sea floor is sand.
    std::array<int, 3> strongest{};
    for (const Tile& tile : tiles) {
        const int side = tile.data().alphamapResolution();
        const Grid<float> weights = tile.data().GetAlphamaps(0, 0, side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                int best = 0;
                for (int layer = 1; layer < 3; ++layer) {
                    // The comparison is strict, so a tie goes to the lower layer.
                    if (weights(row, column, layer) > weights(row, column, best)) best = layer;
                }
                ++strongest[best];
            }
        }
        // Picks the pixel at the grid's outer corner: the last column for eastern tiles, the first
        // for western ones, and below it row 0 for southern tiles. Tiles are told apart by
        // address, so the loop must take them by reference, not as copies.
        const int outer = &tile == &tiles[se] || &tile == &tiles[ne] ? side - 1 : 0;
        EXPECT_GT(weights(&tile < &tiles[nw] ? 0 : side - 1, outer, 0), 0.9f) << tile.name;
    }
    EXPECT_THAT(strongest, testing::Each(testing::Gt(500)));
}

TEST_F(IslandGeneration, KeepsTheBeachSandOnItsSteepStretches) {
    // Below the grass line the steep, stepped beach once came out in squares of grass.
    constexpr float beachTop = 0.18f * 70;  // metres; where the height starts to turn sand into grass
    int beach = 0;
    for (const Tile& tile : tiles) {
        const int side = tile.data().alphamapResolution(), last = tile.data().heightmapResolution() - 1;
        const Grid<float> weights = tile.data().GetAlphamaps(0, 0, side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // Maps a pixel to a height sample so that both ends meet. Multiplying first
                // matters in integers: with `side` 5 and `last` 8, column 3 gives 24 / 4 = 6,
                // while dividing first would give 0.
                const float height = tile.HeightAt(column * last / (side - 1), row * last / (side - 1));
                // Leaves the band from 10 to 12.6 metres, both ends included.
                if (height < waterLevel || height > beachTop) continue;
                ++beach;
                ASSERT_GT(weights(row, column, 0), 0.5f) << tile.name << " " << column << ", " << row;
            }
        }
    }
    // Without this count the test would pass if no pixel fell within the band.
    EXPECT_GT(beach, 2000);
}

TEST_F(IslandGeneration, GrowsGrassOnDryLandOnly) {
    int plants = 0;
    for (const Tile& tile : tiles) {
        const int side = tile.data().detailResolution(), last = tile.data().heightmapResolution() - 1;
        const Grid<int> grass = tile.data().GetDetailLayer(0, 0, side, side, 0);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                plants += grass(row, column);
                // Detail cells have their own resolution, so they are stretched over the height
                // samples end to end, rounding down.
                const int heightColumn = column * last / (side - 1), heightRow = row * last / (side - 1);
                if (grass(row, column) > 0) {
                    ASSERT_GT(tile.HeightAt(heightColumn, heightRow), waterLevel)
                        << tile.name << " " << column << ", " << row;
                }
            }
        }
    }
    EXPECT_GT(plants, 10000);
}

TEST_F(IslandGeneration, PlantsTreesThatKeepTheirDistance) {
    List<Vector3> trees;
    for (const Tile& tile : tiles) {
        const List<Vector3> ofTile = TreesInWorld(tile);
        for (const Vector3 tree : ofTile.items()) trees.Add(tree);
    }
    EXPECT_GT(trees.size(), 40);
    // The millimetre allows for rounding when positions are turned into world coordinates.
    EXPECT_GE(ClosestPair(trees), treeSpacing - 1e-3f);  // across the tiles' borders too
    for (const Vector3 tree : trees.items()) EXPECT_GT(tree.y, waterLevel + 4);
}

TEST_F(IslandGeneration, LaysRocksEachWithItsPebbles) {
    const List<Ref<GameObject>> rocks = Named("Rock_"), pebbles = Named("Pebble_");
    // Stops here if rocks are scarce, as the spacing check below means nothing for fewer than two.
    ASSERT_GT(rocks.size(), 5);
    List<Vector3> rockPlaces;
    for (const Ref<GameObject>& rock : rocks) rockPlaces.Add(rock->transform()->position());
    EXPECT_GE(ClosestPair(rockPlaces), rockSpacing - 1e-3f);

    int rocksWithPebbles = 0;
    for (const Ref<GameObject>& rock : rocks) rocksWithPebbles += rock->transform()->childCount() > 0;
    // The half is rounded down: of 7 rocks, at least 4 need a child.
    EXPECT_GT(rocksWithPebbles, rocks.size() / 2);
    ASSERT_GT(pebbles.size(), rocks.size());
    for (const Ref<GameObject>& pebble : pebbles) {
        const Ref<Transform> rock = pebble->transform()->parent();
        // Must be fatal, since the next line dereferences `rock`; a pebble without a parent ends
        // the test here.
        ASSERT_TRUE(rock && rock->gameObject()->name().starts_with("Rock_")) << pebble->name();
        const Vector3 apart = pebble->transform()->position() - rock->position();
        // Only the horizontal distance counts, so a pebble lying lower on a slope isn't held to be
        // farther away.
        EXPECT_LE(apart.xz().magnitude(), pebbleReach) << pebble->name();
        EXPECT_TRUE(pebble->activeInHierarchy()) << pebble->name();
    }
}

}  // namespace
}  // namespace orvenfold
