/*
 * Drives an environment settings panel, an underwater view and a set of light faders inside small
 * scenes built from text, and checks what they leave in the render settings, quality settings,
 * clock and components. The panel tests share a fixture that builds one scene and keeps references
 * to the panel, the view and the sun; the fader tests add their own objects to a bare engine
 * fixture. Panel methods are called directly or by name through SendMessage. Fades and the
 * underwater view need frames to pass, so those tests advance time before they look, while the
 * plain switches are checked at once.
 */
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/controls/slider.h"
#include "game/common/mixer_parameters.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/light_faders.h"
#include "game/environment/underwater_view.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/camera_offset_presets.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "kits/global_fog.h"
#include "kits/underwater_ripple.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// The float parameters keep the division fractional: 10 becomes about 0.039, where integers would
// give 0. Alpha is left to the default of Color.
Color Bytes(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

// The scene is the baseline for the expected values below: red fog of density 0.002, height fog of
// 0.01 and a camera at height 20, well above the water. Fish starts hidden while Gull and Jump
// start shown, so a dive has something to flip in both directions. Several slots of the view point
// at the same object, which lets one activeSelf check stand for the whole group.
class LightingTest : public EngineTest {
protected:
    LightingTest() {
        AddObjects(R"(
            settings: {fog: true, fogDensity: 0.002, fogColor: [1, 0, 0]}
            objects:
              - name: Player
                active: false
                components: [PlayerAvatarController, FollowCameraRig, MainMenuOptions]
              - name: Camera
                position: [0, 20, 0]
                components:
                  - GlobalFog: {heightFogDensity: 0.01}
                  - UnderwaterRipple: {enabled: false}
                  - AudioSource: {clip: sounds/water/underwater, loop: true, playOnAwake: false}
                  - UnderwaterView:
                      {avatarController: /Player, optionsMenu: /Player, cameraRig: /Player, underwaterSound: .,
                       environmentPanel: /Environment, sun: /Environment/Sun, activationObject: /Lake,
                       underwaterColour: [0, 0, 1], underwaterObject1: /Fish, underwaterObject2: /Fish,
                       underwaterObject3: /Fish, surfaceObject1: /Gull, surfaceObject2: /Gull,
                       controlObject1: /Jump, controlObject2: /Jump}
              - {name: Environment, prefab: prefabs/environment, components: [EnvironmentSettingsPanel: {globalFog: /Camera, underwaterView: /Camera, viewCamera: /Camera}]}
              - {name: Lake}
              - {name: Fish, active: false}
              - {name: Gull}
              - {name: Jump}
        )");
        // The lookups need the scene to exist already. The view names the sun by path and the
        // panel holds its own reference, which is the one used here.
        panel = At<EnvironmentSettingsPanel>("Environment");
        view = At<UnderwaterView>("Camera");
        sun = panel->sun;
    }

    // The view reacts to the camera height while a frame runs, so setting the position alone would
    // leave the old state in place for the checks that follow.
    void MoveCameraTo(float height) {
        view->transform()->SetPosition({0, height, 0});
        RunFrames();
    }

    Ref<EnvironmentSettingsPanel> panel;
    Ref<UnderwaterView> view;
    Ref<Light> sun;
};

// The presets run one after another on the same scene, so each has to replace what the one before
// it left behind. Preset 4 shows the extra object, for example, and preset 5 must hide it again.
TEST_F(LightingTest, EachPresetSetsSkySunAndFog) {
    // Row order matters: the position of a row, counted from 1, becomes the number in the method
    // name. Rows 1 and 2 share sky, sun angle and colours and differ in decoration, intensity and
    // ambient light.
    const struct {
        Ref<Material> sky;
        float angle;
        Color fog, light;
        Ref<GameObject> decoration;
        float intensity, ambient, mist;
    } presets[] = {
        {panel->skybox1, 150, Bytes(117, 108, 94), Bytes(250, 206, 152), panel->presetObject1, 0.1f, 0.75f, 0.01f},
        {panel->skybox1, 150, Bytes(117, 108, 94), Bytes(250, 206, 152), panel->presetObject2, 2, 1, 0.01f},
        {panel->skybox2, 75, Bytes(93, 120, 143), Bytes(255, 253, 215), panel->presetObject3, 1, 2, 0.01f},
        {panel->skybox3, 18, Bytes(45, 61, 68), Bytes(255, 253, 215), panel->presetObject4, 2, 1, 0.02f},
        {panel->skybox4, 18, Bytes(10, 10, 10), Bytes(93, 120, 143), panel->presetObject5, 2, 1, 0.02f},
    };
    for (int number = 1; const auto& preset : presets) {
        SCOPED_TRACE(number);
        panel->SendMessage(Format("applyLightingPreset{}", number));
        // Long enough for the fades to end. The exact comparisons of colours and intensities then
        // show that a fade lands on its target instead of stopping close to it; the rotation alone
        // is given a tolerance.
        RunSeconds(2.1f);
        EXPECT_EQ(RenderSettings::skybox(), preset.sky);
        EXPECT_THAT(sun->transform()->rotation(), IsNear(Quaternion::Euler(preset.angle, 174, 0), 0.05f));
        EXPECT_EQ(RenderSettings::fogColor(), preset.fog);
        EXPECT_EQ(sun->color, preset.light);
        EXPECT_EQ(sun->intensity, preset.intensity);
        EXPECT_EQ(RenderSettings::ambientIntensity(), preset.ambient);
        EXPECT_EQ(panel->globalFog->heightFogDensity, preset.mist);
        EXPECT_EQ(panel->extraObject->activeSelf(), number == 4);
        // Comparing addresses tells whether both loops stand on the same row, which works because
        // both bind references into the one array; a copied row would never match. In the second
        // round, presetObject2 must be active and the other four inactive.
        for (const auto& other : presets) EXPECT_EQ(other.decoration->activeSelf(), &other == &preset);
        ++number;
    }
    // Preset 5 was applied last, yet the index reads 3, so presetIndex can't be taken as the
    // number of the preset in force after a call by name.
    EXPECT_EQ(panel->presetIndex, 3);
}

TEST_F(LightingTest, TheDayGoesRoundIn58SecondsUntilThePanelIsDisabled) {
    panel->setDayCyclePeriod(10);
    // Setting the period moves the index from 3 to 4 almost at once, without waiting out preset 3.
    // The measured legs start from this change, otherwise the first one would be cut short.
    ASSERT_TRUE(RunUntil([&] { return panel->presetIndex == 4; }, 0.1f));
    // Each pair holds the index to wait for and the time spent in the preset before it: 4 lasts 20
    // s, 5 lasts 3, 1 lasts 5, 2 lasts 20 and 3 lasts 10, together 58. Spelling out the first pair
    // gives the list its element type, so the rest can be bare braces. The limit of 21 lies just
    // above the longest leg.
    for (const auto& [next, seconds] : {std::pair{5, 20.0f}, {1, 3}, {2, 5}, {3, 20}, {4, 10}}) {
        const float start = Time::time();
        ASSERT_TRUE(RunUntil([&, next = next] { return panel->presetIndex == next; }, 21));
        EXPECT_NEAR(Time::time() - start, seconds, 0.05f);
    }
    // Both waits outlast the longest leg of 20 s, so a cycle still running would have changed the
    // index in either of them. Enabling the panel again doesn't resume the cycle.
    panel->SetEnabled(false);
    RunSeconds(21);
    panel->SetEnabled(true);
    RunSeconds(21);
    EXPECT_EQ(panel->presetIndex, 4);
}

TEST_F(LightingTest, TheCycleWrapsAfterTheFifthPresetAndHoldsWithoutAPeriod) {
    // A null sky means that no preset was applied. Index 5 wraps to 1 and 0 moves on to 1; a
    // period of 0 leaves the index at 3 and the sky alone; -3 still counts up to -2 but has no
    // preset to apply.
    const struct {
        int index;
        float period;
        int next;
        Ref<Material> sky;
    } cases[] = {
        {5, 10, 1, panel->skybox1}, {0, 10, 1, panel->skybox1}, {2, 10, 3, panel->skybox2},
        {3, 0, 3, nullptr},         {-3, 10, -2, nullptr},
    };
    for (const auto& [index, period, next, sky] : cases) {
        SCOPED_TRACE(index);
        // Cleared for every row, since the first two expect the same sky and a leftover would let
        // the second pass without any work done.
        RenderSettings::SetSkybox(nullptr);
        panel->presetIndex = index;
        // Written straight to the field, because setDayCyclePeriod would set the cycle going by
        // itself and advance the index before the call under test.
        panel->dayCyclePeriod = period;
        panel->advanceLightingPreset();
        EXPECT_EQ(panel->presetIndex, next);
        EXPECT_EQ(RenderSettings::skybox(), sky);
    }
}

TEST_F(LightingTest, ANewerFadeTakesOverAndReachesItsTarget) {
    panel->fadeSunIntensity(3);
    panel->fadeAmbientIntensity(3);
    panel->fadeSunColour1();
    RunSeconds(1);
    EXPECT_NEAR(sun->intensity, 2, 0.05f);

    // These start while the first three fades are still running. If an older fade kept writing,
    // the intensity would be pulled back towards 3.
    panel->fadeSunIntensity(0.5f);
    panel->fadeAmbientIntensity(0.25f);
    panel->fadeSunColour3();
    RunSeconds(1.5f);
    // By now 2.5 s have passed since the first fade began and 1.5 s since the second, and it is
    // still running: a new fade gets its full length, not what was left of the old one. It has
    // ended by 2.1 s.
    EXPECT_TRUE(panel->sunIntensityFading);
    RunSeconds(0.6f);
    EXPECT_EQ(sun->intensity, 0.5f);
    EXPECT_EQ(RenderSettings::ambientIntensity(), 0.25f);
    EXPECT_EQ(sun->color, Bytes(93, 120, 143));
    EXPECT_FALSE(panel->sunIntensityFading || panel->ambientFading || panel->sunColourFading);

    // With no fade time the request has no effect: the intensity neither jumps to 9 nor turns into
    // NaN through a division by zero.
    panel->fadeTime = 0;
    panel->fadeSunIntensity(9);
    RunFrames(2);
    EXPECT_EQ(sun->intensity, 0.5f);
}

TEST_F(LightingTest, SwitchesKeepWhatTheyShould) {
    // Zero switches the fog off but isn't written to the global density, which keeps the 0.002 of
    // the scene. A density above zero switches the fog on again and is stored in both places.
    panel->setFogDensity(0);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogDensity(), 0.002f);
    panel->setFogDensity(0.02f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogDensity(), 0.02f);
    EXPECT_EQ(panel->fogDensity, 0.02f);

    // Any strength but 0 shows the mist, a negative one too; 0 is stored all the same.
    for (const float strength : {0.5f, 0.0f, -0.25f}) {
        SCOPED_TRACE(strength);
        panel->setFogEffectStrength(strength);
        EXPECT_EQ(panel->globalFog->heightFogDensity, strength);
        EXPECT_EQ(panel->globalFog->enabled(), strength != 0);
    }

    // Level 2 is neither end of the toggle: it goes to 4 first and then to 0. The shadow distance
    // set by hand has to outlast both level changes.
    panel->setQualityLevel(2);
    panel->setShadowDistance(77);
    for (const int level : {4, 0}) {
        panel->toggleQualityLevel();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
        EXPECT_EQ(QualitySettings::shadowDistance(), 77);
    }

    // Hard shadows count as on, so they go to None. The toggle doesn't remember them: from None it
    // goes to Soft.
    sun->shadows = LightShadows::Hard;
    panel->toggleSunShadows();
    EXPECT_EQ(sun->shadows, LightShadows::None);

    // Lake has no components to receive the message, so the send must end in an error that names
    // the method.
    panel->messageTarget = At("Lake");
    panel->sendLevelMessage(-5);
    ExpectError("SetDistanceValue");
}

// The pause menu stops the clock with 0 and starts it with 1. The clock keeps the scale within [0, 100] and passes
// over NaN: a NaN would make the game's time NaN for good, a negative scale would run it backwards, and a huge one
// would have one frame take hours of physics steps.
TEST_F(LightingTest, TheTimeScaleReachesTheClockWithinItsBounds) {
    // Rows build on each other: a NaN row expects the scale left by the row before it, 0 after 0
    // and 2 after 2. Reordering them would change the expected values.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0, 0}, {NAN, 0}, {2, 2}, {NAN, 2}, {-1, 0}, {1e30f, 100}};
    for (const auto& [value, scale] : cases) {
        SCOPED_TRACE(value);
        const double before = Time::time();
        panel->SendMessage("setTimeScale", value);
        EXPECT_EQ(Time::timeScale(), scale);
        RunFrames();
        // One frame advances the game time by the fixed frame length times the scale: not at all
        // at 0, and by a hundred frame lengths at the upper bound.
        EXPECT_NEAR(Time::time() - before, scale * Runtime::fixedFrameSeconds, 1e-4);
    }
}

// Some settings have a third state that the toggle leaves and doesn't return to: Linear fog goes
// to Exponential, after which the two exponential modes alternate, and Enable goes to ForceEnable,
// which then alternates with Disable.
TEST_F(LightingTest, ToggleSwitchesFlipBetweenTheirTwoStates) {
    for (const auto& [before, after] : {std::pair{FogMode::Linear, FogMode::Exponential},
                                        {FogMode::Exponential, FogMode::ExponentialSquared},
                                        {FogMode::ExponentialSquared, FogMode::Exponential}}) {
        RenderSettings::SetFogMode(before);
        panel->toggleFogMode();
        EXPECT_EQ(RenderSettings::fogMode(), after);
    }
    using enum AnisotropicFiltering;
    for (const auto& [before, after] :
         {std::pair{Disable, ForceEnable}, {Enable, ForceEnable}, {ForceEnable, Disable}}) {
        QualitySettings::SetAnisotropicFiltering(before);
        panel->toggleAnisotropicFiltering();
        EXPECT_EQ(QualitySettings::anisotropicFiltering(), after);
    }
    for (const auto& [before, after] :
         {std::pair{LightShadows::None, LightShadows::Soft}, {LightShadows::Soft, LightShadows::None}}) {
        sun->shadows = before;
        panel->toggleSunShadows();
        EXPECT_EQ(sun->shadows, after);
    }
}

// No frame runs between a call and its check, so a switch that put its work off to a later frame
// would fail here.
TEST_F(LightingTest, EveryOneLineSwitchActsAtOnceWhenCalledByName) {
    AddObjects("[{name: Ground, components: [Terrain]}, {name: Tree}, {name: Rock}]");
    panel->terrain = At<Terrain>("Ground");
    panel->scaledObject1 = At("Tree");
    panel->scaledObject2 = At("Rock");
    const auto camera = At<Camera>("Camera");
    const auto sunPitch = [&] { return sun->transform()->eulerAngles().x; };
    // Both helpers return a check that runs later, in the loop, so the expected value is captured
    // by copy; a reference to the colour parameter would dangle once the helper returns.
    const auto fogIs = [](Color colour) { return [colour] { EXPECT_EQ(RenderSettings::fogColor(), colour); }; };
    const auto skyIs = [](const Ref<Material>& sky) { return [sky] { EXPECT_EQ(RenderSettings::skybox(), sky); }; };
    // Read before any row runs. raiseSun must add 5 degrees to it and lowerSun, in the row right
    // after, must bring it back, so those two rows have to stay together and in this order.
    const float pitch = sunPitch();
    const struct {
        const char* operation;
        Value argument;
        std::function<void()> expect;
    } switches[] = {
        {"dimSun", {}, [&] { EXPECT_EQ(sun->intensity, 0.1f); }},
        {"raiseSun", {}, [&] { EXPECT_NEAR(sunPitch(), pitch + 5, 1e-3f); }},
        {"lowerSun", {}, [&] { EXPECT_NEAR(sunPitch(), pitch, 1e-3f); }},
        {"setSkybox1", {}, skyIs(panel->skybox1)},
        {"setSkybox2", {}, skyIs(panel->skybox2)},
        {"setSkybox3", {}, skyIs(panel->skybox3)},
        {"setSkybox4", {}, skyIs(panel->skybox4)},
        {"applySkybox1", {}, skyIs(panel->skybox1)},
        {"applySkybox2", {}, skyIs(panel->skybox2)},
        {"applySkybox3", {}, skyIs(panel->skybox3)},
        {"applySkybox4", {}, skyIs(panel->skybox4)},
        {"showExtraObject", {}, [&] { EXPECT_TRUE(panel->extraObject->activeSelf()); }},
        {"hideExtraObject", {}, [&] { EXPECT_FALSE(panel->extraObject->activeSelf()); }},
        {"applyFogColour1", {}, fogIs(Bytes(117, 108, 94))},
        {"applyFogColour2", {}, fogIs(Bytes(93, 120, 143))},
        {"applyFogColour3", {}, fogIs(Bytes(45, 61, 68))},
        {"applyFogColour4", {}, fogIs(Bytes(10, 10, 10))},
        {"setFogColour1", {}, fogIs(Bytes(117, 108, 94))},
        {"setFogColour3", {}, fogIs(Bytes(45, 61, 68))},
        {"setFogColour4",
         {},
         [&] {
             // The colour goes to the fog and also to the view, which keeps it as the colour to
             // restore when the camera surfaces.
             EXPECT_EQ(RenderSettings::fogColor(), Bytes(10, 10, 10));
             EXPECT_EQ(view->aboveWaterFogColour, Bytes(10, 10, 10));
         }},
        {"useDeferredLighting", {}, [&] { EXPECT_EQ(camera->renderingPath, RenderingPath::DeferredLighting); }},
        {"useDeferredShading", {}, [&] { EXPECT_EQ(camera->renderingPath, RenderingPath::DeferredShading); }},
        {"useForwardRendering", {}, [&] { EXPECT_EQ(camera->renderingPath, RenderingPath::Forward); }},
        {"setFarClip", 300.0f, [&] { EXPECT_EQ(camera->farClipPlane, 300); }},
        {"setSunShadowStrength", 0.25f, [&] { EXPECT_EQ(sun->shadowStrength, 0.25f); }},
        {"disableSunShadows", {}, [&] { EXPECT_EQ(sun->shadows, LightShadows::None); }},
        {"setShadowCascades1", {}, [] { EXPECT_EQ(QualitySettings::shadowCascades(), 1); }},
        {"setShadowCascades4", {}, [] { EXPECT_EQ(QualitySettings::shadowCascades(), 4); }},
        {"setShadowCascades2", {}, [] { EXPECT_EQ(QualitySettings::shadowCascades(), 2); }},
        {"setQualityLow", {}, [] { EXPECT_EQ(QualitySettings::GetQualityLevel(), 0); }},
        {"setQualityHigh", {}, [] { EXPECT_EQ(QualitySettings::GetQualityLevel(), 4); }},
        {"setTerrainPixelError", 8.0f, [&] { EXPECT_EQ(panel->terrain->heightmapPixelError, 8); }},
        {"setTreeDistance", 120.0f, [&] { EXPECT_EQ(panel->terrain->treeDistance, 120); }},
        {"setScaledObjectsScale", 3.0f,
         [&] {
             EXPECT_EQ(At<Transform>("Tree")->localScale(), Vector3::one * 3);
             EXPECT_EQ(At<Transform>("Rock")->localScale(), Vector3::one * 3);
         }},
    };
    for (const auto& row : switches) {
        SCOPED_TRACE(row.operation);
        panel->SendMessage(row.operation, row.argument);
        row.expect();
    }

    // A fade needs time to pass, so it stays outside the table. Shortening fadeTime to 1 also
    // shows that the field sets the length, as 1.1 s is now enough.
    panel->fadeTime = 1;
    panel->SendMessage("fadeSunColour2");
    RunSeconds(1.1f);
    EXPECT_THAT(sun->color, IsNear(Bytes(255, 253, 215)));
}

TEST_F(LightingTest, SlidersReachTheMixerAndTheMessageTarget) {
    // Doubled braces come out of Format as single literal ones, and each plain pair takes a
    // parameter name. Using the shared constants ties the groups to the names the game code sets.
    WriteContent("mixers/panel.yaml",
                 Format("groups: [name: All, {{name: Music, parameter: {}}}, {{name: A, parameter: {}}}, "
                        "{{name: B, parameter: {}}}]",
                        musicVolumeParameter, mixerVolumeParameterA, mixerVolumeParameterB));
    // The values sent below lie inside these limits, -20 and -9 between -64 and -2 and 30 between
    // 2 and 64, so they should arrive unchanged.
    AddObjects(R"(
        - name: Offsets
          components:
            - CameraCollisionFollow: {enabled: false}
            - CameraOffsetPresets: {rig: /Player, boom: ., maxHeight: 64, minHeight: 2, minDistance: -64, maxDistance: -2}
    )");
    // The range is set while the slider is made and the value afterwards, so -80 and 30 already
    // lie within it when they are assigned.
    const auto slider = [this](float value) {
        auto made = Make<Slider>([](Slider& control) {
            control.minValue = -100;
            control.maxValue = 100;
        });
        made->SetValue(value);
        return made;
    };
    panel->audioMixer = Resources::Load<AudioMixer>("mixers/panel");
    panel->mixerSlider1 = slider(-80);
    panel->mixerSlider2 = slider(0);
    panel->applyMixerSlider1();
    EXPECT_EQ(panel->audioMixer->GainOf("Music"), 0);
    // The sum covers both groups at once: 2 means full gain of 1 for each, and 0 further down
    // means both are silent. The first slider must leave them untouched.
    EXPECT_EQ(panel->audioMixer->GainOf("A") + panel->audioMixer->GainOf("B"), 2);
    panel->mixerSlider2 = slider(-80);
    panel->applyMixerSlider2();
    EXPECT_EQ(panel->audioMixer->GainOf("A") + panel->audioMixer->GainOf("B"), 0);

    const auto offsets = At<CameraOffsetPresets>("Offsets");
    panel->messageTarget = At("Offsets");
    panel->sliderA = slider(-20);
    panel->sliderB = slider(30);
    panel->sendSliderAMessage();
    EXPECT_EQ(At<CameraCollisionFollow>("Offsets")->distance, -20);
    panel->sendSliderBMessage();
    EXPECT_EQ(offsets->height, 30);
    // The level message ends in the same distance as slider A, replacing its -20, and leaves the
    // height from slider B as it was.
    panel->sendLevelMessage(-9);
    EXPECT_EQ(At<CameraCollisionFollow>("Offsets")->distance, -9);
    EXPECT_EQ(At<FollowCameraRig>("Player")->heightOffset, 30);
}

// The heights 12.07 and 12 close in on the water line: the first still counts as above it, the
// second as below.
TEST_F(LightingTest, DivingChangesTheViewAndSurfacingBringsItBack) {
    const auto camera = At<Camera>("Camera");
    MoveCameraTo(12.07f);
    EXPECT_FALSE(view->underwater);

    MoveCameraTo(12);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->farClipPlane, 512);
    EXPECT_EQ(RenderSettings::fogDensity(), 0.03f);
    // Joining the flags with "or" means that a single one still on fails the check, though the
    // failure doesn't say which.
    EXPECT_FALSE(sun->enabled() || panel->globalFog->enabled() || At("Gull")->activeSelf() || At("Jump")->activeSelf());
    EXPECT_TRUE(At("Fish")->activeSelf() && At<UnderwaterRipple>("Camera")->enabled());
    EXPECT_TRUE(view->underwaterSound->isPlaying() && view->cameraRig->autoPitchBlockB);
    EXPECT_EQ(view->cameraRig->angleLimits.x, 80);

    // Under water the fog must stay blue. The new colour is kept for later and appears after
    // surfacing, in place of the red the scene began with.
    panel->setFogColour2();
    EXPECT_EQ(RenderSettings::fogColor(), Color::blue);

    MoveCameraTo(13);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
    EXPECT_EQ(camera->farClipPlane, 1600);
    EXPECT_EQ(RenderSettings::fogColor(), Bytes(93, 120, 143));
    EXPECT_EQ(RenderSettings::fogDensity(), 0.002f);
    EXPECT_EQ(panel->globalFog->heightFogDensity, 0.01f);
    EXPECT_EQ(sun->color, Color::white);
    EXPECT_TRUE(sun->enabled() && At("Gull")->activeSelf() && At("Jump")->activeSelf() && view->cameraRig->autoPitch);
    EXPECT_FALSE(At("Fish")->activeSelf() || view->underwaterSound->isPlaying());
    EXPECT_EQ(view->cameraRig->turnMultipliers.y, 80);
}

// With both flags set, the dive leaves the fog red instead of blue, and surfacing leaves Jump
// hidden, unlike in the test above.
TEST_F(LightingTest, DivingRespectsLowDetailAHiddenHudAndAnInactiveLake) {
    view->optionsMenu->twoWayOption = true;
    view->avatarController->mainHudHidden = true;
    At("Lake")->SetActive(false);
    MoveCameraTo(5);
    EXPECT_FALSE(view->underwater);

    // The camera already sits at height 5, far below the surface, so activating the lake is enough
    // for the next frame to start the dive without any movement.
    At("Lake")->SetActive(true);
    RunFrames();
    EXPECT_TRUE(view->underwater);
    EXPECT_EQ(RenderSettings::fogColor(), Color::red);
    MoveCameraTo(20);
    EXPECT_FALSE(At("Jump")->activeSelf());
}

using LightFaderTest = EngineTest;

TEST_F(LightFaderTest, AFlareRisesReturnsAndHides) {
    AddObjects(R"(
        - {name: Flare, active: false, components: [LensFlare]}
        - {name: Fader, components: [LensFlareFader: {flare: /Flare, anchor: /Post/Top, step: 0.25, startDelay: 0.5, returnOnce: true}]}
        - {name: Post, children: [{name: Top, position: [1, 2, 3]}]}
    )");
    RunFrames();
    // The path shows that the flare was moved next to its anchor, as a child of Post and not of
    // Top, while taking the position of Top.
    const auto flare = At<LensFlare>("Post/Flare");
    EXPECT_THAT(flare->transform()->position(), IsNear(1, 2, 3));
    ASSERT_TRUE(RunUntil([&] { return flare->brightness > 0; }));
    EXPECT_GE(Time::time(), 0.5f);

    std::vector<float> seen;
    // Sampling starts at the first lit frame and ends when the object hides. The cap of 20 stops
    // the loop if the flare never hides, and the list comparison then fails.
    for (; flare->gameObject()->activeSelf() && seen.size() < 20; RunFrames()) seen.push_back(flare->brightness);
    // The peak of 1 is seen for two frames as the fade turns round, and 0 is seen for one frame
    // before the object is hidden. Multiples of 0.25 are exact in binary, so no tolerance is
    // needed.
    EXPECT_THAT(seen, testing::ElementsAre(0.25, 0.5, 0.75, 1, 1, 0.75, 0.5, 0.25, 0));
}

TEST_F(LightFaderTest, AFlareThatStartsAtItsTargetDimsAndHidesAtOnce) {
    AddObjects(R"(
        - {name: Flare, active: false, components: [LensFlare]}
        - {name: Fader, components: [LensFlareFader: {flare: /Flare, startBrightness: 0.5, targetBrightness: 0.5, detach: true}]}
    )");
    RunFrames();
    const auto fader = At<LensFlareFader>("Fader");
    // Start and target are equal, so there is nothing to rise through and the fader already heads
    // down after its first frame.
    EXPECT_EQ(fader->direction, -1);
    RunFrames(2);
    EXPECT_FALSE(At("Flare")->activeSelf());
    EXPECT_EQ(fader->brightness, 0.5f);
}

TEST_F(LightFaderTest, SettersStepOnceAFrameFromCurrentToTheirLimit) {
    // The lamp starts at intensity 1, and the fromIntensity of 5 or 0 doesn't replace that. Steps
    // aren't clamped at the limit: 1, 1.25, 1.5, 1.75 passes 1.6 and rests there, and 1, 0.25,
    // -0.5 rests below zero.
    const struct {
        const char* setter;
        float afterOneFrame, atRest;
    } cases[] = {
        {"LightIntensitySetter: {light: ., step: 0.25, fromIntensity: 5, toIntensity: 0.5}", 0.75f, 0.5f},
        {"LightIntensitySetter: {light: ., step: 0.25, fromIntensity: 0, toIntensity: 1.6}", 1.25f, 1.75f},
        {"LightIntensitySetter2: {light: ., step: -0.75}", 0.25f, -0.5f},
        {"LightIntensitySetter3: {light: ., step: 0.5, maxIntensity: 3}", 1.5f, 3},
    };
    for (const auto& [setter, afterOneFrame, atRest] : cases) {
        SCOPED_TRACE(setter);
        AddObjects(Format("- {{name: Lamp, components: [Light, {}]}}", setter));
        RunFrames();
        EXPECT_EQ(At<Light>("Lamp")->intensity, afterOneFrame);
        // Ten more frames are plenty, as the longest row needs four steps; they show that the
        // value stays put once at rest.
        RunFrames(10);
        EXPECT_EQ(At<Light>("Lamp")->intensity, atRest);
        // Removed at once so that the lookup by name in the next round finds the new lamp and not
        // this one.
        DestroyImmediate(At("Lamp"));
    }
}

}  // namespace
}  // namespace orvenfold
