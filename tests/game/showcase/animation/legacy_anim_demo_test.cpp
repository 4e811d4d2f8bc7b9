/*
 * Works a preview panel as a user would, by its buttons and its slider, and checks the effect on
 * two models with the same clips. The panel remembers the chosen clip, speed and material and
 * applies them to the shown model, so most tests compare the panel's fields with the model's
 * animation and skin. Clip buttons fade over a second, while the slider and the model buttons
 * replay the clip at once.
 */
#include "game/showcase/animation/legacy_anim_demo.h"
#include "engine/animation/animation.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/paint/widgets.h"
#include "engine/ui/screen_search.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class AnimationPreview : public EngineTest {
protected:
    AnimationPreview() {
        AddObjects(R"(
            - name: A
              components:
                - Animation: {clip: {name: glide, length: 2, wrapMode: Loop}, clips: [{name: flap, length: 1, wrapMode: Loop}]}
              children: [{name: Skin, components: [MeshRenderer]}]
            - name: B
              active: false
              components:
                - Animation: {clip: {name: glide, length: 2, wrapMode: Loop}, clips: [{name: flap, length: 1, wrapMode: Loop}]}
              children: [{name: Skin, components: [MeshRenderer]}]
            - name: Panel
              components:
                - LegacyAnimDemo: {modelA: /A, modelB: /B, materialA: {color: "#ff0000"}, materialB: {color: "#0000ff"}}
            )");
        demo = At<LegacyAnimDemo>("Panel");
        // One frame lets the panel start and draw, so that its controls can be found by their
        // captions.
        RunFrames();
    }

    void Press(std::string_view caption) { Tap(FindGuiControl(caption).value()); }
    void SlideTo(float fraction) {
        // This repeats the place and size of the panel's slider, so it must change along with the
        // panel's layout.
        const Vector2 point = SliderTrack{{10, 110, 100, 30}, 14}.HandleAt(fraction).center();
        // The interface counts height from the top and a tap from the bottom, hence the
        // subtraction.
        Tap({point.x, Screen::height() - point.y});
    }
    AnimationState& Clip(std::string_view model, std::string_view clip) { return At<Animation>(model)->State(clip); }
    Ref<Material> Skin(std::string_view model) { return At<Renderer>(Format("{}/Skin", model))->sharedMaterial(); }

    Ref<LegacyAnimDemo> demo;
};

TEST_F(AnimationPreview, StartsOnTheFirstModelWithoutChangingIt) {
    EXPECT_EQ(demo->currentModel, At("A"));
    EXPECT_EQ(demo->currentMaterial, demo->materialB);
    EXPECT_EQ(demo->currentClip, "glide");
    EXPECT_FLOAT_EQ(demo->playbackSpeed, 1);
    // The panel has already settled on material B, but the model keeps its own skin until
    // something is chosen.
    EXPECT_NE(Skin("A"), demo->materialB);
    EXPECT_FALSE(At("B")->activeSelf());
}

TEST_F(AnimationPreview, TheClipButtonsCrossFadeOverASecond) {
    Press("Flap");
    EXPECT_EQ(demo->currentClip, "flap");
    // Half-way through the fade both clips have about half the weight; after 1.1 seconds the old
    // one is switched off.
    RunSeconds(0.5f);
    EXPECT_NEAR(Clip("A", "flap").weight, 0.5f, 0.1f);
    EXPECT_NEAR(Clip("A", "glide").weight, 0.5f, 0.1f);
    RunSeconds(0.6f);
    EXPECT_FALSE(Clip("A", "glide").enabled);

    Press("Glide");
    EXPECT_EQ(demo->currentClip, "glide");
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Clip("A", "glide").weight, 1);
    EXPECT_FALSE(Clip("A", "flap").enabled);
}

TEST_F(AnimationPreview, TheSliderReplaysTheClipAtOnceAtItsSpeed) {
    Press("Flap");
    SlideTo(0.5f);
    // The slider runs from 0.1 to 3, so its middle is 0.1 + 0.5 * 2.9 = 1.55.
    EXPECT_NEAR(demo->playbackSpeed, 1.55f, 0.05f);
    EXPECT_FLOAT_EQ(Clip("A", "flap").speed, demo->playbackSpeed);
    EXPECT_FLOAT_EQ(Clip("A", "flap").weight, 1);  // no fade
    EXPECT_FALSE(Clip("A", "glide").enabled);

    SlideTo(0);
    EXPECT_FLOAT_EQ(demo->playbackSpeed, 0.1f);
    SlideTo(1);
    EXPECT_FLOAT_EQ(demo->playbackSpeed, 3);
    EXPECT_FLOAT_EQ(Clip("A", "flap").speed, 3);
}

TEST_F(AnimationPreview, SwitchingModelsCarriesTheClipSpeedAndMaterialOver) {
    // Clip, speed and material are all moved off their starting values, so that model B can only
    // have them from the panel.
    Press("Flap");
    SlideTo(1);
    Press("Material A");
    EXPECT_EQ(Skin("A"), demo->materialA);

    Press("Model B");
    EXPECT_FALSE(At("A")->activeSelf());
    EXPECT_TRUE(At("B")->activeSelf());
    EXPECT_EQ(demo->currentModel, At("B"));
    EXPECT_TRUE(Clip("B", "flap").enabled);
    EXPECT_FLOAT_EQ(Clip("B", "flap").weight, 1);
    EXPECT_FLOAT_EQ(Clip("B", "flap").speed, 3);
    EXPECT_EQ(Skin("B"), demo->materialA);

    Press("Material B");
    EXPECT_EQ(Skin("B"), demo->materialB);
    // The material goes to the shown model alone, so the hidden one keeps the material it had.
    EXPECT_EQ(Skin("A"), demo->materialA);
}

TEST_F(AnimationPreview, ChoosingTheShownModelAgainReplaysItsClip) {
    Press("Glide");
    Press("Flap");  // fading in
    // Guards the set-up: if the fade were already over, the full weight below would prove nothing.
    ASSERT_LT(Clip("A", "flap").weight, 1);
    Press("Model A");
    EXPECT_TRUE(At("A")->activeSelf());
    EXPECT_FLOAT_EQ(Clip("A", "flap").weight, 1);
    // Choosing a model also applies the current material, so A now wears the material B it was not
    // given at the start.
    EXPECT_EQ(Skin("A"), demo->materialB);
}

TEST_F(AnimationPreview, AMissingModelIsAScriptError) {
    // Choosing model A also has to hide the other one, so the missing model B makes even this
    // button fail.
    demo->modelB = nullptr;
    Press("Model A");
    ExpectError("LegacyAnimDemo");
    EXPECT_EQ(demo->currentModel, At("A"));
}

}  // namespace
}  // namespace orvenfold
