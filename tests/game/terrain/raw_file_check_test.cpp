/*
 * Checks how a cloned generator compares a raw height file's byte length with the size declared
 * for it. The fixture builds one group holding a heightmap layer and its filter; a test then adds
 * a file, points the filter at it by index and runs CheckStackReferences on the clone. The length
 * calculation is also tested by itself, without a generator.
 */
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;

class RawFileCheck : public EngineTest {
protected:
    RawFileCheck() {
        generator->AddGroup(false);
        generator->tiles.Add(MakeShared<TerrainTile>());
        LayerGroup& group = *generator->groups[0];
        generator->NewLayer(group, 0, LayerOutputKind::Heightmap, 0, 0, /*addFilter=*/true, false, false);
    }

    TileFileLink& AddRawFile(const std::string& path, float side) {
        TileFileLink& file = *generator->rawFiles.Add(MakeShared<TileFileLink>());
        file.filePath = path;
        file.width = file.height = side;
        file.keep = false;
        return file;
    }
    // Replaces the input of the constructor's filter. The indices count into rawFiles, so index 0
    // is the first file that AddRawFile added.
    ImageProjection& ReadRaw(List<int> files) const {
        LayerFilter& filter = *generator->filters[0];
        filter.inputKind = FilterInputKind::RawHeight;
        filter.rawInput = MakeShared<ImageProjection>();
        filter.rawInput->fileIndices = std::move(files);
        return *filter.rawInput;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(RawFileCheck, AFileOfTheWrongLengthIsReportedWithItsSizes) {
    WriteContent("square.raw", std::string(512 * 512 * 2, 'h'));
    AddRawFile("square.raw", 513);
    ReadRaw({0});
    // The check drops entries from the clone's lists, while the template's list has to keep its
    // file.
    const auto clone = Instantiate(generator);
    clone->templateGenerator = generator;
    clone->CheckStackReferences();

    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_THAT(logLines()[0], HasSubstr("513 x 513 samples, which take 526338 bytes for 513 x 513, but has 524288 "
                                         "bytes for 512 x 512"));
    EXPECT_TRUE(clone->rawFiles.empty());
    EXPECT_TRUE(clone->filters.empty()) << "the input has lost its only file";
    EXPECT_EQ(generator->rawFiles.size(), 1) << "the template keeps a file that is there";
}

TEST_F(RawFileCheck, TheLengthOfALargeFileIsWorkedOutExactly) {
    TileFileLink file;
    file.width = file.height = 4097;
    // 4097 x 4097 is 16785409, an odd number above 2^24, which a float would round; two bytes a
    // sample double it.
    EXPECT_EQ(file.expectedLength(), 33570818.0);
}

}  // namespace
}  // namespace orvenfold
