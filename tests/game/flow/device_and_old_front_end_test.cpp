/*
 * Checks how the game sets itself up for a device (resolution, grass, shadows, frame rate, mixer
 * levels and camera culling), then HUD controls and toggles, and finally the old front end with
 * its touch button, menus and scene transitions. The tests write scenes and mixers as text, let
 * the components run for some frames, and read the outcome from the components and from engine
 * state such as Screen, QualitySettings and Application. That engine state is global, so the loops
 * over devices and resolutions put the screen back to a known size before each case.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/screen_search.h"
#include "game/common/mixer_parameters.h"
#include "game/common/progress_keys.h"
#include "game/flow/device/device_graphics_setup.h"
#include "game/flow/device/display_settings.h"
#include "game/flow/device/mixer_settings.h"
#include "game/flow/hud/draggable_hud_control.h"
#include "game/flow/old_front_end/decorations.h"
#include "game/flow/old_front_end/immediate_menus.h"
#include "game/flow/old_front_end/scene_loaders.h"
#include "game/flow/old_front_end/touch_gui_texture_button.h"
#include "support/engine_test.h"

namespace orvenfold {

// Writes down the messages a touch button sends, in order, so that a missing, doubled or misplaced
// one changes the text. It is reflected and registered so that scene text can name it and the
// button can reach Press, Lift and Cancel by name.
class ButtonEars : public MonoBehaviour {
public:
    std::string heard;
    void Press() { heard += "press "; }
    void Lift() { heard += "lift "; }
    void Cancel() { heard += "cancel "; }
    REFLECT(ButtonEars, MonoBehaviour, Press, Lift, Cancel)
};
REGISTER(ButtonEars)

namespace {

class DeviceTest : public EngineTest {
protected:
    // The two frames let the new size take effect before a test adds objects that read the screen.
    void Resize(int width, int height) {
        Screen::SetResolution(width, height, false);
        RunFrames(2);
    }
};

TEST_F(DeviceTest, GenerationPicksResolutionGrassAndShadows) {
    // Any fills the places whose state this test does not read. A, B and C take the last three
    // places of the distance row, with A ticked from the start, and View begins inactive, so an
    // active View has been switched on by the setup.
    WriteContent("scenes/device.yaml", R"(
objects:
  - {name: Ground, components: [Terrain: {terrainData: {size: [8, 1, 8], resolution: 33}}, Light, Text]}
  - {name: Stick, components: [TouchThumbstick], children: [{name: A, components: [GUITexture]}, {name: B, components: [GUITexture]}]}
  - {name: Any, components: [Toggle]}
  - {name: Extra, components: [Toggle]}
  - {name: View, active: false}
  - name: Row
    children: [{name: A, components: [Toggle: {isOn: true}]}, {name: B, components: [Toggle]}, {name: C, components: [Toggle]}]
  - name: Setup
    components:
      - EnvironmentSettingsPanel: {enabled: false, terrain: /Ground, sun: /Ground}
      - DeviceGraphicsSetup: {environment: ., infoText: /Ground, stickA: /Stick, stickB: /Stick, extraToggle: /Extra,
          viewToggleA: /Any, viewToggleB: /Any, viewObjectA: /Any, viewObjectB: /View,
          densityToggles: &any [/Any, /Any, /Any, /Any, /Any], shadowToggles: *any,
          distanceToggles: [/Any, /Any, /Row/A, /Row/B, /Row/C]}
)");
    const struct {
        std::vector<int> generations;
        int width;
        float density, distance, shadows;
        bool extra, viewB;
        // The width left by the second resolution button shows which device class was chosen: 852
        // is the second size of the small and phone sets, 1024 that of the tablet set.
        int secondWidth;
    } rows[] = {
        {{13}, 960, 1, 80, 50, false, false, 1024},
        {{18}, 640, 0.4f, 64, 128, false, false, 852},
        {{14, 10003}, 640, 0.4f, 64, 50, false, false, 852},
        {{21, 22}, 640, 0.4f, 128, 128, false, false, 852},
        {{25, 26}, 852, 0.64f, 128, 128, true, false, 852},
        {{10001}, 852, 0.64f, 128, 128, false, false, 852},
        {{19, 20, 23, 28}, 768, 1, 80, 50, false, false, 1024},
        {{24, 27}, 960, 0.64f, 256, 256, true, true, 1024},
        {{10002}, 768, 0.64f, 256, 256, false, true, 1024},
    };
    for (const auto& row : rows) {
        for (const int generation : row.generations) {
            SCOPED_TRACE(generation);
            // Screen size, shadow distance and device settings outlive a scene, so they are set
            // before each load. A row that expects a width of 960 or a shadow distance of 50
            // expects the value set here still to stand.
            Resize(960, 540);
            QualitySettings::SetShadowDistance(50);
            Global<DeviceSettings>().deviceGeneration = static_cast<DeviceGeneration>(generation);
            LoadScene("device");
            RunSeconds(0.6f);
            EXPECT_THAT(At<Text>("Ground")->text, testing::StartsWith(Format("{} x ", row.width)));
            EXPECT_EQ(At<Terrain>("Ground")->detailObjectDensity, row.density);
            EXPECT_EQ(At<Terrain>("Ground")->detailObjectDistance, row.distance);
            // At a distance of 64 or 80 A is ticked, and at 256 C is. At 128 neither may be, so
            // the setup has to clear A, which the scene lists as ticked.
            EXPECT_EQ(At<Toggle>("Row/A")->isOn(), row.distance < 128);
            EXPECT_EQ(At<Toggle>("Row/C")->isOn(), row.distance == 256);
            EXPECT_EQ(QualitySettings::shadowDistance(), row.shadows);
            EXPECT_EQ(At<Toggle>("Extra")->isOn(), row.extra);
            EXPECT_EQ(At("View")->activeSelf(), row.viewB);
            At<DeviceGraphicsSetup>("Setup")->ResolutionButton2();
            RunFrames(2);
            EXPECT_EQ(Screen::width(), row.secondWidth);
        }
    }
}

TEST_F(DeviceTest, ButtonsPickResolutionsFromTheDevicesSetFrameRatesFromTogglesAndClearToggleGroups) {
    AddObjects(R"(
      - {name: Info, components: [Text]}
      - {name: Stick, components: [TouchThumbstick], children: [{name: A, components: [GUITexture]}, {name: B, components: [GUITexture]}]}
      - {name: Off, components: [Toggle]}
      - {name: On, components: [Toggle: {isOn: true}]}
      - {name: Spare, components: [Toggle: {isOn: true}]}
      - name: Setup
        components:
          - DeviceGraphicsSetup: {enabled: false, infoText: /Info, stickA: /Stick, stickB: /Stick, frameRateToggleA: /Off, frameRateToggleB: /On,
                                  densityToggles: [/On, /On, /On, /On, /On, /Spare], distanceToggles: [/On, /On, /On, /On, /On],
                                  shadowToggles: [/On, /On, /On, /On, /On]}
    )");
    // The setup is disabled, so the test picks the device class itself and calls the buttons one
    // by one.
    const auto setup = At<DeviceGraphicsSetup>("Setup");
    const std::tuple<std::string_view, std::string_view, std::array<Vector2, 4>> sets[] = {
        {smallDeviceClass, "Small", {{{640, 360}, {852, 480}, {1024, 576}, {1136, 640}}}},
        {phoneDeviceClass, "Phone", {{{640, 360}, {852, 480}, {1024, 576}, {1136, 640}}}},
        {tabletDeviceClass, "Tablet", {{{768, 576}, {1024, 768}, {1536, 1152}, {2048, 1536}}}},
    };
    for (const auto& [deviceClass, set, sizes] : sets) {
        setup->deviceClass = deviceClass;
        for (int i = 0; i < 4; ++i) {
            // Each size can be asked for by the name of its set or through the plain button, which
            // goes by deviceClass. For the tablet and i = 1, TabletResolution2 and
            // ResolutionButton2 must both give 1024 by 768.
            for (const std::string& button :
                 {Format("{}Resolution{}", set, i + 1), Format("ResolutionButton{}", i + 1)}) {
                // No set contains 960 by 540, so a button that does nothing fails instead of
                // passing on the size left by the button before it.
                Screen::SetResolution(960, 540, false);
                RunFrames();
                setup->SendMessage(button);
                RunFrames();
                EXPECT_EQ(Screen::size(), sizes[i]) << deviceClass << " " << button;
            }
        }
    }
    RunSeconds(0.6f);
    EXPECT_THAT(At<Text>("Info")->text, testing::StartsWith("2048 x "));  // the buttons show what they chose

    // The toggle for A is unticked and the one for B is ticked, which gives 60 and 30 frames a
    // second.
    setup->ApplyFrameRateA();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    setup->ApplyFrameRateB();
    EXPECT_EQ(Application::targetFrameRate(), 30);

    for (const char* const clear : {"ClearDensityToggles", "ClearDistanceToggles", "ClearShadowToggles"}) {
        // All three rows share this toggle, so it is ticked anew each time; otherwise the second
        // and third clear would pass without doing anything.
        At<Toggle>("On")->SetIsOn(true);
        setup->SendMessage(clear);
        EXPECT_FALSE(At<Toggle>("On")->isOn()) << clear;
    }
    EXPECT_TRUE(At<Toggle>("Spare")->isOn()) << "a row clears its five choices, not what a scene lists beyond them";
}

TEST_F(DeviceTest, FrameRateIsTheRealOneThroughSlowMotionAndPauses) {
    AddObjects("- {name: Rate, components: [GUIText, FrameRateText]}");
    // The text has to count real time. With time stopped no scaled time passes at all, and at half
    // speed a rate worked out from scaled time would read 120 instead of 60. The text stays empty
    // through the first 0.9 seconds after the pause and is there 0.2 seconds later.
    Time::SetTimeScale(0);
    RunFrames(5);
    Time::SetTimeScale(0.5f);
    RunSeconds(0.9f);
    EXPECT_EQ(At<GUIText>("Rate")->text, "");
    RunSeconds(0.2f);
    EXPECT_EQ(At<GUIText>("Rate")->text, "60");
}

// Whichever sign the step has, the fade stops once it has reached or passed the bound it moves towards.
TEST_F(DeviceTest, MixerFadeEndsAtABoundWhicheverWayItRuns) {
    // Doubled braces come out of Format as single ones, while each plain pair takes a parameter
    // name, so groups A and B are driven by separate mixer parameters.
    WriteContent("mixers/test.yaml",
                 Format("groups: [name: All, {{name: A, parameter: {}}}, {{name: B, parameter: {}}}]",
                        mixerVolumeParameterA, mixerVolumeParameterB));
    // The volume starts at -10, which the muted case leaves as it is while the gain is 0. A step
    // of 3 upwards runs -7, -4, -1, 2 and stops past 0; 2 dB is a gain of 10 to the power 0.1,
    // about 1.2589. Without fadeUp the step is subtracted, so -1 climbs to 0 and 1 falls to -80,
    // which counts as silence.
    for (const auto& [settings, volume, gain] : {std::tuple{"step: 1, fadeUp: true", 0.0f, 1.0f},
                                                 {"step: 3, fadeUp: true", 2, 1.2589254f},
                                                 {"step: 1", -80, 0},
                                                 {"step: -1", 0, 1},
                                                 {"step: -1, fadeUp: true", -80, 0},
                                                 {"muted: true", -10, 0}}) {
        AddObjects(
            Format("- {{name: Fader, components: [MixerVolumeControls: {{mixer: mixers/test, {}}}]}}", settings));
        // The longest way, from -10 to -80 in steps of 1, takes 70 steps, so at one step a frame
        // 100 frames leave room to show that the fade stays at its bound.
        RunFrames(100);
        const auto fader = At<MixerVolumeControls>("Fader");
        EXPECT_EQ(fader->volume, volume) << settings;
        EXPECT_FLOAT_EQ(fader->mixer->GainOf("A"), gain) << settings;
        EXPECT_FLOAT_EQ(fader->mixer->GainOf("B"), gain) << settings;
        // The next case adds another object named Fader. The old one has to be gone by then, so
        // that At finds the new one and only one of them drives the mixer.
        DestroyImmediate(fader->gameObject());
    }
}

TEST_F(DeviceTest, StartUpSwitchesSetTheCamerasCullingTheMixersSnapshotAndATabletsResolution) {
    Resize(960, 540);
    // The desktop goes first because it must leave the size set by Resize alone; after the tablet
    // the screen would already be 768 by 576.
    for (const auto& [model, width, height] : {std::tuple{"Desktop", 960, 540}, {"Some Tablet 4", 768, 576}}) {
        Global<DeviceSettings>().deviceModel = model;
        AddObjects("- {name: Resolution, components: [DeviceResolution]}");
        RunFrames(2);
        EXPECT_EQ(std::pair(Screen::width(), Screen::height()), std::pair(width, height)) << model;
    }

    WriteContent("mixers/test.yaml", "groups: [name: All, {name: Music}]");
    WriteContent("mixers/hushed.yaml", "{audioMixer: mixers/test, volumes: {Music: -40}}");
    AddObjects(R"(
      - name: View
        components:
          - Camera
          - OcclusionCullingSwitch: {targetCamera: ., useOcclusion: false}
          - LayerCullDistances: {distances: [0, 50, 0, 0, 120]}
          - MixerSnapshotSwitch: {snapshot: mixers/hushed, transitionTime: 2}
    )");
    RunFrames();
    const auto camera = At<Camera>("View");
    EXPECT_FALSE(camera->useOcclusionCulling);
    EXPECT_THAT(camera->layerCullDistances.items(), testing::ElementsAre(0, 50, 0, 0, 120));
    const auto mixer = Resources::Load<AudioMixer>("mixers/test");
    // The snapshot moves the level evenly in decibels. Halfway through its two seconds Music is at
    // -20 dB, a gain of 0.1, where an even change of gain would give about 0.5. It ends at -40 dB,
    // a gain of 0.01.
    RunSeconds(1);
    EXPECT_NEAR(mixer->GainOf("Music"), 0.1f, 0.01f);
    RunSeconds(1.1f);
    EXPECT_NEAR(mixer->GainOf("Music"), 0.01f, 0.002f);
}

TEST_F(DeviceTest, ScalerActsOnlyOnAFourToThreeScreenWithAWiderTarget) {
    // Only 800 by 600 is a 4:3 screen. The scales for target 1 fit an aspect of 3:2: 1.3333 / 1.5
    // = 0.8889 on the height for axis 1, or the inverse, 1.125, on the width for axis 2. Target 2,
    // the square screen and the wide one leave the scale at one.
    for (const auto& [width, target, axis, scale] : {std::tuple{800, 1, 1, Vector3(1, 0.8889f, 1)},
                                                     {800, 1, 2, {1.125f, 1, 1}},
                                                     {800, 2, 1, Vector3::one},
                                                     {600, 1, 1, Vector3::one},
                                                     {1066, 1, 1, Vector3::one}}) {
        Resize(width, 600);
        const auto scaler = Make<ScreenScaler>();
        scaler->targetAspect = target;
        scaler->axis = axis;
        RunFrames();
        EXPECT_THAT(scaler->transform()->localScale(), IsNear(scale));
    }
    // A scaler whose fields are left as made reports an error that mentions the aspect.
    Make<ScreenScaler>();
    RunFrames();
    ExpectError("aspect");
}

using HudControlTest = EngineTest;

TEST_F(HudControlTest, DraggedControlComesBackWhereItWasSavedUntilItIsReset) {
    // Builds the same HUD at the beginning and after each Restart, so a different position can
    // come only from what PlayerPrefs holds.
    const auto start = [&] {
        AddObjects(R"(
            - name: Hud
              components: [Canvas]
              children:
                - {name: Jump, components: [RectTransform: {anchoredPosition: [20, 30], sizeDelta: [80, 80]}, Button, DraggableHudControl]}
        )");
        RunFrames(2);
        return At<DraggableHudControl>("Hud/Jump");
    };
    // The key is the prefix followed by the object's name. Only Y has a saved value, so X keeps
    // the 20 of the scene while Y becomes -4.
    PlayerPrefs::SetInt(Format("{}Jump", hudPositionYKeyPrefix), -4);
    auto control = start();
    EXPECT_THAT(control->rect->anchoredPosition(), IsNear(Vector2(20, -4)));
    // The reset puts the control back at (20, 30) and lets it be dragged. The drag moves it by
    // (-32.7, -200), which gives (-12.7, -170), and its button does not react in the meantime.
    control->ResetHudPosition();
    Drag({500, 300}, {467.3f, 100});
    EXPECT_FALSE(control->button->interactable);
    control->StopEditing();
    control->SaveHudPosition();
    EXPECT_TRUE(control->button->interactable);
    // Editing has ended, so this drag must leave the control where it is.
    Drag({467, 100}, {10, 10});
    EXPECT_THAT(control->rect->anchoredPosition(), IsNear(Vector2(-12.7f, -170)));

    Restart();
    control = start();
    // Positions are saved as whole numbers with the fraction cut off towards zero: -12.7 comes
    // back as -12, not -13.
    EXPECT_THAT(control->rect->anchoredPosition(), IsNear(Vector2(-12, -170)));
    control->ResetHudPosition();
    Restart();
    EXPECT_THAT(start()->rect->anchoredPosition(), IsNear(Vector2(20, 30)));
}

TEST_F(HudControlTest, TogglesAreSetThroughTheirListeners) {
    // One change runs through the scene: the initialiser unticks A, the listener of A switches the
    // Lamp off, and the mirror then unticks C. Were A changed without calling its listener, the
    // Lamp would stay active.
    AddObjects(R"(
        - {name: Lamp}
        - {name: A, components: [Toggle: {isOn: true, onValueChanged: "/Lamp:GameObject.SetActive"}, ToggleInitialiser: {toggles: [.]}]}
        - {name: B, components: [Toggle, ToggleInitialiser2: {toggles: [.], value: true}]}
        - {name: C, components: [Toggle, ToggleMirror: {toggle: ., watchedObject: /Lamp}]}
    )");
    // C is listed unticked, so finding it ticked before any frame shows that the mirror has
    // already taken over the Lamp's active state.
    EXPECT_TRUE(At<Toggle>("C")->isOn());
    RunFrames();
    EXPECT_FALSE(At("Lamp")->activeSelf() || At<Toggle>("C")->isOn());
    EXPECT_TRUE(At<Toggle>("B")->isOn());
}

using OldFrontEndTest = EngineTest;

TEST_F(OldFrontEndTest, TextureButtonFollowsItsFirstFinger) {
    // On a 960 by 540 screen the button spans x from 384 to 576, so one test point is its centre
    // and the other lies outside. The overlay numbers objects by their place in the list, so
    // Button is 2 although the first entry is null, and it shows the stick's 1.5708 radians as 90
    // degrees.
    AddObjects(R"(
        - name: Button
          position: [0.5, 0.5, 0]
          scale: 0.2
          components:
            - GUITexture
            - ButtonEars
            - TouchGuiTextureButton: {target: ".:ButtonEars", pressMessage: Press, releaseMessage: Lift,
                cancelMessage: Cancel, pressedTexture: textures/clouds}
        - {name: Stick, active: false, components: [TouchThumbstick: {angle: 1.5708}]}
        - {name: Overlay, components: [ControlDebugOverlay: {stickA: /Stick, watchedObjects: [null, /Button]}]}
    )");
    const Vector2 on{480, 270}, off{100, 270};
    TouchDown(on);
    // A second finger taps while the first still holds the button, and this must add no message.
    Tap(on, 1);
    EXPECT_THAT(TextsOnScreen(), testing::IsSupersetOf({"Button 2: on", "Angle: 90°"}));
    TouchUp();
    EXPECT_FALSE(At<TouchGuiTextureButton>("Button")->pressed);
    RunFrames();
    Drag(on, off);
    Drag(off, on);
    // The first finger gives press and lift, and the drag that leaves the button gives press and
    // cancel. The drag that begins outside and ends on the button adds nothing.
    EXPECT_EQ(At<ButtonEars>("Button")->heard, "press lift press cancel ");
}

TEST_F(OldFrontEndTest, ListGridAndKeysLoadTheirScenes) {
    // The last label is tried with the last scene because an entry too many or too few in either
    // list would put that pair out of step.
    const std::string_view lastLevel = LevelSelectMenu::levelSceneNames.back();
    const std::string_view lastPick = ScenePickerGrid::pickerScenes.back();
    // Each scene carries all three components, so the grid is there to tap once the level button
    // has loaded its scene, and the hotkeys are there after the grid has loaded the last one.
    for (const std::string_view scene : {std::string_view("intro"), lastLevel, lastPick}) {
        WriteContent(Format("scenes/{}.yaml", scene),
                     "objects: [{name: Menus, components: [LevelSelectMenu, ScenePickerGrid, DebugSceneHotkeys]}]");
    }
    LoadScene("intro");
    for (const auto& [caption, scene] :
         {std::pair{LevelSelectMenu::levelButtonLabels.back(), lastLevel}, {std::string_view("11"), lastPick}}) {
        RunFrames(2);
        Tap(FindGuiControl(caption).value());
        EXPECT_EQ(Application::loadedLevelName(), scene);
    }
    PressKey(KeyCode::Alpha1);
    EXPECT_EQ(Application::loadedLevel(), 0);
}

TEST_F(OldFrontEndTest, OnlyTheVerticalTransitionChangesTheScene) {
    WriteContent("scenes/next.yaml", "objects: []");
    // The horizontal panel goes first: once the vertical one has loaded the next scene, the check
    // that the scene has not changed could no longer hold.
    for (const bool horizontal : {true, false}) {
        const auto panel = Make<SceneTransition>();
        panel->horizontal = horizontal;
        panel->sceneName = "next";
        RunSeconds(0.1f);
        // After 0.1 seconds the panel is still exactly at its starting point, and by 0.6 seconds
        // it rests at zero.
        EXPECT_EQ(panel->transform()->position(), horizontal ? Vector3(-20, 0, 0) : Vector3(0, -10, 0));
        RunSeconds(0.5f);
        EXPECT_EQ(panel->transform()->position(), Vector3::zero);
        panel->TransitionOut();
        RunSeconds(0.4f);
        // The position is read after 0.4 seconds, before the further wait at whose end the new
        // scene must be loaded.
        if (!horizontal) {
            EXPECT_EQ(panel->transform()->position().y, 10);
        }
        RunSeconds(0.3f);
        EXPECT_EQ(Application::loadedLevelName() == "next", !horizontal);
    }
}

}  // namespace
}  // namespace orvenfold
