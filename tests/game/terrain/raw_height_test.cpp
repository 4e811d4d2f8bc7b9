#include "engine/core/log.h"
#include "game/terrain/model/filters/image_inputs.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/generation_area.h"
#include "game/terrain/model/tiles/mesh_source.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/model/tiles/tile_files.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::FloatNear;

/// Raw files that are already loaded, sampled a metre a sample on one tile of a 2 x 2 grid.
class RawHeight : public EngineTest {
protected:
    RawHeight() {
        generator->AddGroup(false);
        generator->currentGroup = generator->groups[0];
        generator->currentTile = MakeShared<TerrainTile>();
        generator->currentTile->gridSize = {2, 2};
        input.fixedFile = 1;
    }

    /// Samples low byte first, row after row, in a file declared as so many samples.
    TileFileLink& AddFile(std::vector<int> samples, float width, float height) {
        TileFileLink& file = *generator->rawFiles.Add(MakeShared<TileFileLink>());
        file.filePath = "heights.r16";
        file.width = width;
        file.height = height;
        for (const int sample : samples) {
            file.bytes.Add(static_cast<uint8_t>(sample & 0xFF));
            file.bytes.Add(static_cast<uint8_t>(sample >> 8));
        }
        file.loaded = true;
        input.fileIndices.Add(generator->rawFiles.size() - 1);
        return file;
    }

    float Sample(float x, float z) {
        generator->EvaluateRawHeight(input, x, z);
        return input.sampledValue;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    ImageProjection input = [] {
        ImageProjection projection;
        projection.fileIndices.Clear();
        return projection;
    }();
};

TEST_F(RawHeight, SamplesAreBlendedBetweenTheFourAround) {
    AddFile({0, 65535, 0, 65535}, 2, 2);
    input.rowsFromLowZ = true;
    EXPECT_THAT(Sample(0.5f, 0), FloatNear(0.5f, 1e-6f));
    EXPECT_THAT(Sample(0.25f, 0.5f), FloatNear(0.25f, 1e-6f));

    // Row 0 lies at the far edge unless the rows run with z, and column 0 at the right with `flipX`.
    input.fileIndices.Clear();
    AddFile({0, 65535, 0, 0}, 2, 2);
    EXPECT_EQ(Sample(1, 0), 1);
    input.rowsFromLowZ = false;
    EXPECT_EQ(Sample(1, 1), 1);
    EXPECT_EQ(Sample(1, 0), 0);
    input.flipX = true;
    EXPECT_EQ(Sample(0, 1), 1);
}

TEST_F(RawHeight, EachPlacementMapsThePositionToItsOwnSample) {
    // 3 x 3 samples that rise by 100 a column and 1000 a row, so that a blend tells the position it was taken at.
    AddFile({0, 100, 200, 1000, 1100, 1200, 2000, 2100, 2200}, 3, 3);
    input.rowsFromLowZ = true;
    TerrainGenerator& g = *generator;
    GenerationArea& groupArea = *g.currentGroup->area;
    groupArea.localRect = {1, 2, 10, 10};
    groupArea.imageOrigin = {5, 5};  // images subtract it; raw files do not
    g.currentTile->gridX = 1;
    g.generatorArea->areaRect = {0, 0, 100, 100};
    g.currentMeshSource = MakeShared<MeshSource>();
    g.currentMeshSource->footprint = {10, 10, 20, 40};
    g.currentGroup->scanX = 15;
    g.currentGroup->scanZ = 40;
    struct Case {
        const char* what;
        ProjectionMode mode;
        bool onWorldRect;
        Vector2 scale, tiling, offset;
        float x, z, column, row;
    };
    const Case cases[] = {
        {"per tile, in metres per sample", ProjectionMode::PerTile, false, {2, 4}, {1, 1}, {}, 1, 2, 0.5f, 0.5f},
        {"per tile, offset and then tiled",
         ProjectionMode::PerTile,
         false,
         {1, 1},
         {2, 1},
         {0.5f, 0},
         3,
         1.5f,
         1.25f,
         1.5f},
        // Column 1 of 2 starts at sample 1 of the span of 2, and the position is rounded.
        {"across the grid", ProjectionMode::AcrossGrid, false, {1, 1}, {1, 1}, {}, 0.3f, 0.6f, 1, 1},
        {"over the area's rectangle", ProjectionMode::AreaRect, false, {1, 1}, {1, 1}, {}, 1.5f, 3.25f, 0.5f, 1.25f},
        // (15, 40) of the area (0, 0, 100, 100) over a span of 2: (0.3, 0.8), rounded.
        {"across the world's grid", ProjectionMode::AcrossGrid, true, {1, 1}, {1, 1}, {}, 0, 0, 0, 1},
        // (15, 40) of the footprint (10, 10, 20, 40): (0.5, 1.5), a half going to the even sample.
        {"over a mesh's footprint", ProjectionMode::PerTile, true, {1, 1}, {1, 1}, {}, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.mode = c.mode;
        g.settings.imagesOnWorldRect = c.onWorldRect;
        input.metresPerPixel = c.scale;
        input.imageTiling = c.tiling;
        input.imageOffset = c.offset;
        EXPECT_THAT(Sample(c.x, c.z) * 65535, FloatNear(100 * c.column + 1000 * c.row, 0.05f));
    }

    // Turned about the file's centre divided by the scale: (0.5, 0.5) half round (0.75, 0.75) is (1, 1).
    input.mode = ProjectionMode::PerTile;
    g.settings.imagesOnWorldRect = false;
    input.metresPerPixel = {2, 2};
    input.imageTiling = {1, 1};
    input.imageOffset = {};
    input.rotateImage = true;
    input.imageAngle = 180;
    EXPECT_THAT(Sample(1, 1) * 65535, FloatNear(1100, 0.05f));
}

TEST_F(RawHeight, TheByteOrderDecidesWhichByteIsHigh) {
    TileFileLink& file = AddFile({1}, 1, 1);  // the bytes 0x01 0x00
    EXPECT_EQ(Sample(0, 0), 1 / 65535.0f);
    file.byteOrder = RawByteOrder::HighFirst;
    EXPECT_EQ(Sample(0, 0), 256 / 65535.0f);
}

TEST_F(RawHeight, OutsideTheFileSamplesWrapOrAreZero) {
    AddFile({1000, 3000, 1000, 3000}, 2, 2);
    input.rowsFromLowZ = true;
    // The column before the first is the last, and the weight stays 0.8 towards the first.
    EXPECT_THAT(Sample(-0.2f, 0), FloatNear(1400 / 65535.0f, 1e-7f));
    EXPECT_THAT(Sample(2.5f, 0), FloatNear(2000 / 65535.0f, 1e-7f));
    input.zeroOutside = true;
    EXPECT_EQ(Sample(-0.2f, 0), 0);
    EXPECT_EQ(Sample(0.5f, 1.5f), 0) << "the next row's samples lie outside";
    EXPECT_THAT(Sample(0.5f, 0.5f), FloatNear(2000 / 65535.0f, 1e-7f));
}

TEST_F(RawHeight, EachTileTakesItsFileByItsPlaceInTheGrid) {
    for (int i = 0; i < 4; ++i) AddFile({i * 1000}, 1, 1);
    input.fixedFile = 0;
    struct Case {
        bool reverse, mirror;
        int liveIndex, file;
    };
    const Case cases[] = {
        {false, false, 0, 0}, {false, false, 2, 2}, {true, false, 0, 3}, {true, false, 3, 0},
        {true, true, 0, 2},   {false, true, 0, 1},  {false, true, 3, 2}, {false, false, 4, 0},  // beyond the files
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.reverse << each.mirror << each.liveIndex);
        input.reverseTileOrder = each.reverse;
        input.mirrorTileColumns = each.mirror;
        generator->currentTile->liveIndex = each.liveIndex;
        EXPECT_EQ(Sample(0, 0), each.file * 1000 / 65535.0f);
        EXPECT_EQ(input.currentFile, each.file);
    }
}

TEST_F(RawHeight, AFileTooShortForItsSampleEndsTheRun) {
    AddFile({0, 1, 2, 3}, 3, 3);
    input.rowsFromLowZ = true;
    input.sampledValue = 0.75f;
    generator->generating = true;
    // At the plain level, as the scan's own reason for stopping is.
    std::vector<std::pair<Severity, std::string>> said;
    auto& sink = Global<Log>().sink;
    const auto before =
        std::exchange(sink, [&](Severity severity, const std::string& line) { said.emplace_back(severity, line); });

    Sample(2, 2);

    sink = before;
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].first, Severity::Info);
    EXPECT_THAT(said[0].second, testing::HasSubstr("has 8 bytes, as 2 x 2 would"));
    EXPECT_FALSE(generator->generating);
    EXPECT_EQ(input.sampledValue, 0.75f);
    EXPECT_GT(generator->currentGroup->scanX, 1e11f);
    EXPECT_LT(generator->currentGroup->scanZ, -1e10f);
}

}  // namespace
}  // namespace orvenfold
