/*
 * Views a black cliff through white mist, so the red of a pixel tells directly how much mist lies
 * before it.
 */
#include "kits/global_fog.h"

#include "engine/render/render_settings.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

using GlobalFogTest = RenderTest;

TEST_F(GlobalFogTest, MistThickensBelowItsTopAndGoesWithTheEffect) {
    const Ref<GlobalFog> mist = MakeCamera({0, 10, 0})->gameObject()->AddComponent<GlobalFog>();
    mist->heightFogDensity = 0.02f;
    RenderSettings::SetFogColor(Color::white);
    AddObjects(R"(
        - name: Cliff
          position: [0, 0, 100]
          scale: [200, 200, 1]
          components: [MeshFilter: {mesh: quad}, MeshRenderer: {material: {color: [0, 0, 0]}}]
    )");
    RenderFrame();
    // The cliff reaches from -100 to 100 m, so one surface serves for points above the mist and at
    // two depths within it.
    EXPECT_THAT(PixelAt({0, 20, 100}), LooksLike(Color::black));
    EXPECT_GT(PixelAt({0, -10, 100}).r, 0.05f);
    EXPECT_GT(PixelAt({0, -40, 100}).r, PixelAt({0, -10, 100}).r + 0.2f);

    mist->SetEnabled(false);
    RenderFrame();
    EXPECT_THAT(PixelAt({0, -40, 100}), LooksLike(Color::black));
}

}  // namespace
}  // namespace orvenfold
