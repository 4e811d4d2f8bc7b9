/*
 * Views a wall lost in dense fog, so the centre pixel is the fog's colour with or without the
 * sun's glow.
 */
#include "engine/render/light.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

using SkyTest = RenderTest;

TEST_F(SkyTest, TheSunLightsTheFogOnlyUnderAnOpenSky) {
    AddObjects(R"(
        settings: {fog: true, fogDensity: 1, fogColor: [0.1, 0, 0], skybox: {shader: shaders/sky, fogGlow: [0.4, 0.8, 0]}}
        objects:
          - {name: Sun, components: [Light: {type: Directional}]}
          - {name: Wall, position: [0, 0, 10], components: [MeshFilter: {mesh: cube}, MeshRenderer]})");
    const Ref<Camera> camera = MakeCamera();
    camera->clearFlags = CameraClearFlags::Skybox;
    RenderFrame();
    // Full glow adds up to 0.1 + 0.4 = 0.5 and 0.8. At a quarter of the intensity, the second
    // frame expects half the glow, not a quarter.
    EXPECT_THAT(CentrePixel(), LooksLike({0.5f, 0.8f, 0}));

    At<Light>("Sun")->intensity = 0.25f;
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike({0.3f, 0.4f, 0}));

    camera->clearFlags = CameraClearFlags::SolidColor;
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike({0.1f, 0, 0}));
}

}  // namespace
}  // namespace orvenfold
