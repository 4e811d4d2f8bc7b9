/*
 * Drives a TerrainGenerator through its preview, noise and counter operations and compares pixels,
 * file bytes and numbers with values worked out by hand or with Mathf::PerlinNoise. The tests set
 * the generator's public state first, call one operation, then read the result back from that same
 * state, such as images[1] after images[0] has been filled. Settings last from one call to the
 * next within a test, so the order of calls matters. The colour range functions are called
 * directly, without a generator.
 */
#include "engine/render/texture.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The framework builds a new fixture for each test, so colour ranges and images do not carry over
// between tests. Within one test they do: a second RenderPreview replaces the source but meets the
// same ranges.
class Previews : public EngineTest {
protected:
    /// Keys that match one colour exactly, each switched on.
    void AddExactRanges(std::initializer_list<Color> colours) {
        // A key and its switch are matched by index, so colourKeys and weights.enabled must grow
        // together.
        TextureCurve& ranges = *generator->colourPreview->ranges;
        for (const Color colour : colours) {
            ranges.colourKeys.Add(MakeShared<DerivedCurveSetting>())->exactMatch = true;
            ranges.colourKeys.Last()->fromColour = colour;
            ranges.weights.enabled.Add(true);
        }
    }
    /// A 2 x 2 source, red, green / blue, white from the bottom, drawn into a 4 x 4 preview.
    Texture2D& RenderPreview(int flags) {
        // The first two colours are the bottom row and the last two the top row, so white lies at
        // (1, 1) and covers preview pixels (2, 2) to (3, 3).
        const Ref<Texture2D> source = New<Texture2D>(2, 2);
        source->SetPixels({Color::red, Color::green, Color::blue, Color::white});
        generator->colourPreview->image.images[0] = source;
        generator->colourPreview->size = {4, 4};
        generator->RenderColourRangePreview(flags);
        return *generator->colourPreview->image.images[1];
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(Previews, AColourRangePreviewSpreadsASmallerSourceOverIt) {
    const Texture2D& preview = RenderPreview(/*keep unmatched*/ 2);
    ASSERT_EQ(preview.width(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Integer division maps two preview pixels to one source pixel along each axis: (3, 0)
            // gives 1 + 0, green, and (0, 3) gives 0 + 2, blue.
            const Color expected = std::array{Color::red, Color::green, Color::blue, Color::white}[x / 2 + 2 * (y / 2)];
            EXPECT_EQ(preview.GetPixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(Previews, LaterRangesSeeTheColourThatEarlierOnesPainted) {
    // The white pixel matches the first range and turns red, which the second range then matches
    // and turns green. The source's red pixel misses the first range and is painted once, by the
    // second. Without the paint flag a matched pixel keeps its own colour.
    AddExactRanges({Color::white, Color::red});  // painted red, then green
    const Texture2D& preview = RenderPreview(/*paint matches*/ 1);
    EXPECT_EQ(preview.GetPixel(3, 3), Color::green);  // white
    EXPECT_EQ(preview.GetPixel(0, 0), Color::green);  // red
    EXPECT_EQ(preview.GetPixel(0, 3), Color::black);  // blue matches none
    EXPECT_EQ(RenderPreview(0).GetPixel(0, 0), Color::red);
}

TEST_F(Previews, NoisePreviewFillsEveryPixelFromItsOwnPlace) {
    NoisePreview& noise = *generator->noisePreview;
    noise.noise.octaves = 1;
    noise.previewTexture = New<Texture2D>();
    constexpr int resolution = 96, extent = 1000;  // a step that is not exact in binary

    generator->RenderNoisePreview(resolution, extent, 0, /*toPreview=*/true);

    const Texture2D& texture = *noise.previewTexture;
    ASSERT_EQ(texture.width(), resolution);
    // Near 2,560,000 neighbouring floats are 0.25 apart, so adding the first step of about 10.417
    // gives 2,560,010.5. The expected value therefore has to add and subtract in this order; a
    // rearranged formula rounds differently.
    const float step = static_cast<float>(extent) / resolution, origin = 512.0f * 5000;
    for (int j = 0; j < resolution; ++j) {
        for (int i = 0; i < resolution; ++i) {
            const float value = Mathf::PerlinNoise((origin + i * step - extent / 2.0f) / 512,
                                                   (origin + j * step - extent / 2.0f) / 512);
            const Color pixel = texture.GetPixel(i, j);
            ASSERT_NEAR(pixel.r, value, 1.5f / 255) << i << ", " << j;
            ASSERT_EQ(pixel.a, 0);
        }
    }
}

TEST_F(Previews, NoiseGoesIntoARawFileAsTwoBytesASample) {
    struct Case {
        float curveValue;
        RawByteOrder order;
        std::vector<uint8_t> sample;
    };
    for (const auto& [curveValue, order, sample] :
         {Case{1, RawByteOrder::HighFirst, {255, 255}}, Case{0.5f, RawByteOrder::HighFirst, {127, 255}},
          Case{0.5f, RawByteOrder::LowFirst, {255, 127}}, Case{-1, RawByteOrder::HighFirst, {0, 0}}}) {
        TileFileLink& file = generator->noisePreview->rawFile;
        file.byteOrder = order;
        // A flat curve turns whatever the noise yields into one known value, so the bytes depend
        // on the conversion alone. 0.5 * 65535 is 32767.5, cut to 32767 or 0x7FFF, hence 127 and
        // 255; rounding up would give 128 and 0. A value of -1 ends at 0 and does not wrap.
        generator->noisePreview->noise.curve = CurveSetting::Line({0, curveValue}, {1, curveValue});
        generator->RenderNoisePreview(1, 2, 1, /*toPreview=*/true);
        std::vector<uint8_t> expected;
        for (int i = 0; i < 4; ++i) expected.insert(expected.end(), sample.begin(), sample.end());
        EXPECT_THAT(file.bytes.items(), ElementsAreArray(expected)) << curveValue;

        // The larger extent would need more than the four samples stored so far, yet with
        // toPreview false the array stays at 8 bytes.
        generator->RenderNoisePreview(1, 3, 1, /*toPreview=*/false);
        EXPECT_EQ(file.bytes.size(), 8);
    }
}

TEST_F(Previews, FractalNoiseAddsFainterFinerOctaves) {
    generator->currentLayer = MakeShared<GeneratorLayer>();
    generator->currentLayer->noiseScale = 2;
    const auto noiseAt = [](float fineness) {
        // The 20 is the scale argument 10 times the layer's noiseScale 2, and the sample is
        // shifted by 50 and 51 such lengths. For the point (3, 4) the first octave reads (50.15,
        // 51.2) and the second (100.3, 102.4).
        return Mathf::PerlinNoise((20 * 50 + 3.0f) / (20 / fineness), (20 * 51 + 4.0f) / (20 / fineness));
    };
    // Later octaves are centred on zero before they are divided by their fineness, so they can
    // lower the sum as well as raise it.
    const float first = noiseAt(1), second = (noiseAt(2) - 0.5f) / 2, third = (noiseAt(6) - 0.5f) / 6;

    EXPECT_FLOAT_EQ(generator->FractalPerlin(3, 4, 0, 1, 10, 1, 3), first);
    EXPECT_FLOAT_EQ(generator->FractalPerlin(3, 4, 0, 1, 10, 2, 3), first + second);
    // A fractional octave count is rounded up in effect: 2.5 adds the third octave at its full
    // weight, not half of it.
    EXPECT_FLOAT_EQ(generator->FractalPerlin(3, 4, 0, 1, 10, 2.5f, 3), first + second + third);
}

TEST(SmallGeneratorOperations, ColourBoxes) {
    const Color red = Color::red, green = Color::green;
    // The two colours are opposite corners in any order, taken channel by channel. Red and green
    // span 0 to 1 in red and in green but leave blue no room, so a blue of 0.1 falls outside.
    EXPECT_TRUE(ColourInRange({0.5f, 0.5f, 0}, red, green));
    EXPECT_FALSE(ColourInRange({0.5f, 0.5f, 0.1f}, red, green));
    EXPECT_TRUE(ColourInRange({1, 0, 0, 0}, red, green));  // alpha plays no part

    // A box without extent must not divide zero by zero: the colour itself weighs 1 and another
    // colour 0.
    EXPECT_EQ(ColourRangeWeight(red, red, red), 1);
    EXPECT_EQ(ColourRangeWeight(green, red, red), 0);
    EXPECT_FLOAT_EQ(ColourRangeWeight({0.5f, 0.5f, 0.5f}, Color::black, Color::white), 0.5f);
    // The weight is the summed distance from the low corner over the summed extents: (0.2 + 0.2 +
    // 0.2) / (1 + 1 + 0.5) = 0.24. In the next case blue lies below 0.5, and one channel outside
    // is enough to make the weight 0.
    EXPECT_NEAR(ColourRangeWeight({0.2f, 0.2f, 0.7f}, Color::white, {0, 0, 0.5f}), 0.6f / 2.5f, 1e-6f);
    EXPECT_EQ(ColourRangeWeight({0.2f, 0.2f, 0.2f}, Color::white, {0, 0, 0.5f}), 0);
}

TEST_F(Previews, PreviewColoursAndHeightBytes) {
    // The second argument scales the colour and also becomes its alpha. Indices just outside 0 to
    // 7 give opaque red whatever that argument is.
    EXPECT_EQ(TerrainGenerator::PreviewColour(3, 0.5f), Color(0.5f, 0.46078432f, 0.0078431377f, 0.5f));
    EXPECT_EQ(TerrainGenerator::PreviewColour(7, 1), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(TerrainGenerator::PreviewColour(8, 0.5f), Color::red);
    EXPECT_EQ(TerrainGenerator::PreviewColour(-1, 0.5f), Color::red);

    const auto bytes = [&] {
        return std::vector{generator->height24High, generator->height16High, generator->height16Low};
    };
    generator->SplitHeight16(1);
    EXPECT_THAT(bytes(), ElementsAre(0, 255, 255));
    generator->SplitHeight16(0.5f);
    EXPECT_THAT(bytes(), ElementsAre(0, 127, 255));
    // Height 1 maps to 2^23, not to the largest 24-bit number, so the high byte is 128; 0.75 gives
    // 6291456, which is 96 * 65536.
    generator->SplitHeight24(1);
    EXPECT_THAT(bytes(), ElementsAre(128, 0, 0));
    generator->SplitHeight24(0.75f);
    EXPECT_THAT(bytes(), ElementsAre(96, 0, 0));
    generator->SplitHeight24(-0.5f);  // saturates, as any conversion to an integer
    EXPECT_THAT(bytes(), ElementsAre(0, 0, 0));
}

TEST_F(Previews, OnlyTheTreeLayersOfTheCurrentGroupResetTheirTreeCounts) {
    const auto addLayer = [&](int group, LayerOutputKind kind) -> PrefabBoundsEntry& {
        // Asking for group 1 first also creates group 0. Groups, layers and entries are held
        // through shared pointers, so the returned references stay valid while the lists grow.
        while (generator->groups.size() <= group)
            generator->groups.Add(MakeShared<LayerGroup>(0, generator->groups.size()));
        GeneratorLayer& layer = *generator->groups[group]->layers.Add(MakeShared<GeneratorLayer>());
        layer.kind = kind;
        PrefabBoundsEntry& entry = *layer.treeSettings->treeEntries.Add(MakeShared<PrefabBoundsEntry>());
        entry.placedCount = 5;
        return entry;
    };
    PrefabBoundsEntry& first = addLayer(1, LayerOutputKind::Trees);
    PrefabBoundsEntry& second = addLayer(1, LayerOutputKind::Trees);
    // This layer has a tree entry too, which shows that the layer's kind decides and not the
    // presence of entries.
    const PrefabBoundsEntry& notTrees = addLayer(1, LayerOutputKind::Objects);
    const PrefabBoundsEntry& otherGroup = addLayer(0, LayerOutputKind::Trees);
    generator->currentGroup = generator->groups[1];

    generator->ResetTreeEntryCounters();
    EXPECT_EQ(std::vector({first.placedCount, second.placedCount, notTrees.placedCount, otherGroup.placedCount}),
              std::vector({0, 0, 5, 5}));
}

TEST_F(Previews, ARandomColourBetweenOneColourStillDrawsOnce) {
    Random::SetSeed(7);
    // Equal ends make the colour predictable, while the zero alphas show that the result is made
    // opaque. Replaying the seed and discarding one value must lead to the same next number, so
    // the whole colour costs one draw, not one a channel.
    const Color colour = RandomColourBetween({0.2f, 0.4f, 0.6f, 0}, {0.2f, 0.4f, 0.6f, 0});
    const float next = Random::value();
    EXPECT_THAT(colour, IsNear(Color(0.2f, 0.4f, 0.6f, 1), 1e-6f));
    Random::SetSeed(7);
    Random::value();
    EXPECT_EQ(Random::value(), next);
}

}  // namespace
}  // namespace orvenfold
