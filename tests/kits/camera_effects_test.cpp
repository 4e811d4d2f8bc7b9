/*
 * Renders a small room and reads pixels back to check two effects added to the camera, ambient
 * occlusion and a shake.
 */
#include "kits/ambient_occlusion.h"
#include "kits/camera_shake.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// A red floor that meets a red wall.
class CameraEffects : public RenderTest {
protected:
    CameraEffects() {
        AddObjects(R"(
            - name: Room
              components:
                - MeshFilter: {mesh: {shapes: [plane: {size: [40, 1, 40]}, quad: {size: [40, 4, 1], position: [0, 0, 3]}]}}
                - MeshRenderer: {material: {shader: shaders/unlit, color: [1, 0, 0]}})");
    }

    const Ref<GameObject> camera = MakeCamera({0, 1, 0})->gameObject();
};

TEST_F(CameraEffects, OcclusionDarkensCreasesAndLeavesFlatSurfaces) {
    const Ref<AmbientOcclusion> effect = camera->AddComponent<AmbientOcclusion>();
    for (const OcclusionBlur blur : {OcclusionBlur::None, OcclusionBlur::Plain, OcclusionBlur::KeepEdges}) {
        effect->blur = blur;
        RenderFrame();
        // Floor and wall meet at this point. The next two lie 1 m up the wall and 1.15 m in front
        // of it, far enough from the crease to stay plain red.
        EXPECT_LT(PixelAt({0, 0, 3}).r, 0.85f);
        EXPECT_THAT(PixelAt({0, 1, 3}), LooksLike(Color::red));
        EXPECT_THAT(PixelAt({0, 0, 1.85f}), LooksLike(Color::red));
    }
    effect->showOcclusionOnly = true;
    RenderFrame();
    EXPECT_THAT(PixelAt({0, 1, 3}), LooksLike(Color::white));
}

TEST_F(CameraEffects, AShakeMovesThePictureButNotTheCameraAndDiesAway) {
    // Counting red pixels is enough to notice a moved picture, as the room does not fill the view.
    const auto redPixels = [this] {
        RenderFrame();
        return CountPixels([](Color pixel) { return pixel.r > 0.5f; });
    };
    const Ref<CameraShake> shake = camera->AddComponent<CameraShake>();
    const int atRest = redPixels();
    shake->Shake();
    EXPECT_NE(redPixels(), atRest);
    EXPECT_THAT(camera->transform()->position(), IsNear(0, 1, 0, 0));

    // Three frames of 0.25 s make 0.75 s, by which time the shake has to be over completely.
    RunFrames(3, 0.25f);
    EXPECT_EQ(redPixels(), atRest);
}

}  // namespace
}  // namespace orvenfold
