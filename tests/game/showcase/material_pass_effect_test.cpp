/*
 * Renders a red wall through a camera effect that blends it towards black and reads the number of
 * passes back from the red left in the centre pixel. The fixture builds the wall, the camera and
 * the wash material, and the tests attach an effect to the camera and compare brightness.
 */
#include "engine/render/material.h"
#include "game/showcase/camera_effects.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// A red wall behind a camera whose picture each pass washes halfway to black.
class MaterialPasses : public RenderTest {
protected:
    MaterialPasses() {
        AddObjects(R"(
            - name: Wall
              position: [0, 0, 5]
              components:
                - MeshFilter: {mesh: {shapes: [quad: {size: [40, 40, 1]}]}}
                - MeshRenderer: {material: {shader: shaders/unlit, color: [1, 0, 0]}})");
        wash->SetColor("color", Color::black);
        // With black at strength 0.5 a pass halves the red, so n passes leave 0.5 to the power n.
        wash->SetFloat("strength", 0.5f);
    }

    /// How red the middle of the picture is.
    float Red() {
        RenderFrame();
        return CentrePixel().r;
    }

    const Ref<Camera> camera = MakeCamera();
    const Ref<Material> wash = New<Material>(Resources::Load<Shader>("shaders/wash"));
};

TEST_F(MaterialPasses, TheModeGivesThreeTwoOrOnePass) {
    const Ref<MaterialPassEffect> effect = camera->gameObject()->AddComponent<MaterialPassEffect>();
    effect->effectMaterial = wash;
    // Mode 0 leaves 0.125 after three passes and mode 1 leaves 0.25 after two. Mode 2 and the
    // values outside 0 to 2 leave 0.5, one pass.
    for (const auto& [mode, red] :
         {std::pair(0, 0.125f), std::pair(1, 0.25f), std::pair(2, 0.5f), std::pair(7, 0.5f), std::pair(-1, 0.5f)}) {
        effect->passMode = mode;
        EXPECT_NEAR(Red(), red, 0.02f) << mode;
    }
    effect->effectEnabled = false;
    EXPECT_NEAR(Red(), 1, 0.02f);
}

TEST_F(MaterialPasses, TheControlsSetTheStrengthAndTheMode) {
    const Ref<MaterialPassEffect2> effect = camera->gameObject()->AddComponent<MaterialPassEffect2>();
    effect->effectMaterial = wash;
    for (const auto& [mode, stored] :
         {std::pair(0, 0), std::pair(1, 1), std::pair(2, 2), std::pair(5, 2), std::pair(-3, 2)}) {
        effect->setPassMode(mode);
        EXPECT_EQ(effect->passMode, stored) << mode;
    }
    effect->setStrength(0.75f);
    // The last mode set, -3, was stored as 2, so one pass at 0.75 leaves 0.25. Mode 1 then squares
    // that to 0.0625.
    EXPECT_NEAR(Red(), 0.25f, 0.02f);
    effect->setPassMode(1);
    EXPECT_NEAR(Red(), 0.0625f, 0.02f);
}

TEST_F(MaterialPasses, WithoutAMaterialOnlyTheEnabledEffectFails) {
    const Ref<MaterialPassEffect> effect = camera->gameObject()->AddComponent<MaterialPassEffect>();
    effect->effectEnabled = false;
    EXPECT_NEAR(Red(), 1, 0.02f);
    effect->effectEnabled = true;
    RenderFrame();
    ExpectError("MaterialPassEffect");
}

}  // namespace
}  // namespace orvenfold
