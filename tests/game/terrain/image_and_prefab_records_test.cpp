/*
 * Checks small records behind object placement: the yaw read from a map colour, the image list
 * that follows a wanted count, and the material variants. The variants keep materials, containers,
 * container counts and weights in parallel lists, so inserting, removing or clearing a row has to
 * change all four together.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/terrain/model/outputs/object_output.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

using ImageAndPrefabRecords = EngineTest;

TEST_F(ImageAndPrefabRecords, ColoursGiveYaws) {
    // Red and green count 255 degrees each and blue counts 1, and the sum is negated: (0.5, 0.2,
    // 1) gives -(127.5 + 51 + 1) = -179.5. Alpha plays no part. White, even when it is off by a
    // rounding error, means no turn instead of -511.
    for (const auto& [colour, degrees] : {std::pair{Color::white, 0.f},
                                          {Color(1, 1, 1 - 1e-6f, 1), 0},
                                          {Color::black, 0},
                                          {Color::red, -255},
                                          {Color(0, 1, 0, 0), -255},
                                          // Blue is not scaled like the others.
                                          {Color::blue, -1},
                                          {Color(0.5f, 0.2f, 1, 1), -179.5f}}) {
        EXPECT_NEAR(RotationMap::angleFromColour(colour), degrees, 1e-3f) << testing::PrintToString(colour);
    }
}

TEST_F(ImageAndPrefabRecords, ImagesFollowTheWantedCount) {
    ImageSource source;
    const Ref<Texture2D> first = New<Texture2D>(4, 4);
    source.images = {first};
    source.imageCount = 3;
    // Growing keeps the images already there and fills the new places with textures of 1 x 1, so
    // no entry is left null.
    source.resizeImages();
    ASSERT_EQ(source.images.size(), 3);
    EXPECT_EQ(source.images[0], first);
    EXPECT_EQ(std::pair(source.images[2]->width(), source.images[2]->height()), std::pair(1, 1));

    source.imageCount = 0;
    source.resizeImages();
    EXPECT_TRUE(source.images.empty());
}

TEST_F(ImageAndPrefabRecords, VariantRowsMoveTogether) {
    const auto renderer = MakeObject()->AddComponent<MeshRenderer>();
    const Ref<Material> own = New<Material>();
    renderer->SetSharedMaterial(own);

    MaterialVariantList variants;
    ASSERT_EQ(variants.materials.size(), 1);
    EXPECT_EQ(variants.applyRandomMaterial(renderer->gameObject()), 0) << "its one variant has no material";
    EXPECT_EQ(renderer->sharedMaterial(), own);

    variants.insertVariant(1);
    // Inserting at 1 and then at 0 leaves the original row in the middle. The row marked below is
    // the last one, and it must arrive at index 0 with its count of 7 after two removals from the
    // front.
    variants.insertVariant(0);
    const Ref<Material> kept = New<Material>();
    variants.materials[2] = kept;
    variants.containerCounts[2] = 7;
    EXPECT_THAT(variants.weights.weights, ElementsAre(50, 50, 50));
    EXPECT_EQ(variants.containers.size(), 3);

    variants.removeVariant(0);
    variants.removeVariant(0);
    EXPECT_THAT(variants.materials, ElementsAre(kept));
    EXPECT_THAT(variants.containerCounts, ElementsAre(7));
    EXPECT_EQ(variants.containers.size(), 1);
    EXPECT_EQ(variants.weights.weights.size(), 1);
    // With one row left the random choice has a single outcome, so both the returned index and the
    // material are certain.
    EXPECT_EQ(variants.applyRandomMaterial(renderer->gameObject()), 0);
    EXPECT_EQ(renderer->sharedMaterial(), kept);

    variants.clearVariants();
    EXPECT_TRUE(variants.containers.empty() && variants.containerCounts.empty() && variants.weights.weights.empty());
    EXPECT_NO_THROW(variants.removeVariant(0)) << "an empty list is left alone";
}

}  // namespace
}  // namespace orvenfold
