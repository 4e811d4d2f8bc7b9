/*
 * Pins down the reflected fields of the front-end classes: first their names and order, class by
 * class, then that a button's nested touch can be read from scene text and copied by Instantiate.
 * The first test works from the class descriptions that StaticClass returns and builds no scene,
 * while the second needs EngineTest to add objects. Scene text names fields by these same strings,
 * so renaming, adding or moving a reflected field in a listed class means changing its list here
 * too.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/flow/device/device_graphics_setup.h"
#include "game/flow/device/display_settings.h"
#include "game/flow/device/mixer_settings.h"
#include "game/flow/old_front_end/immediate_menus.h"
#include "game/flow/old_front_end/scene_loaders.h"
#include "game/flow/old_front_end/touch_gui_texture_button.h"
#include "game/flow/options/main_menu_options.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// Screens whose skins come from a shared base still list them in their own documented order, which is the order of
// the dump; the menus' scene names are constants, not settings.
TEST(FrontEndFieldsTest, MenusListTheirFieldsInTheirDocumentedOrder) {
    // Each row pairs a class with its field names, and the order counts as much as the names. It
    // is not sorted: found12, found11 and found10 stand between found1 and found2. LevelLoader is
    // expected to have no fields, so its row fails as soon as the class gains a reflected one.
    ExpectMemberLists({
        {TouchGuiTextureButton::StaticClass(),
         {"target", "pressMessage", "releaseMessage", "cancelMessage", "normalTexture", "pressedTexture", "pressed",
          "fingerId", "guiTexture", "currentTouch", "touchPosition", "hit", "touching", "idle"}},
        {LevelSelectMenu::StaticClass(),
         {"left", "top", "rowStep", "width", "height", "loading", "smallSkin", "largeSkin", "largeScreen"}},
        {ControlDebugOverlay::StaticClass(),
         {"stickA", "stickB", "watchedObjects", "smallSkin", "largeSkin", "largeScreen"}},
        {ScenePickerGrid::StaticClass(), {"selected", "pickerLabels"}},
        {LevelLoader::StaticClass(), {}},
        {SceneTransition::StaticClass(), {"element", "movedObject", "horizontal", "replayOnEnable", "sceneName"}},
        {MainMenuOptions::StaticClass(),
         {"levelChooser",
          "stateRestorer",
          "cameraRig",
          "messageText",
          "messagePanel",
          "messageShowing",
          "messageSoundObject",
          "discovery13Object",
          "restorePositionAfterReload",
          "markerObject",
          "markerOffsetX",
          "cameraHolder",
          "detailDensityPresets",
          "detailDistancePresets",
          "heavyObjects",
          "distanceMarkers",
          "distanceGroupObject",
          "densityMarkers",
          "stickA",
          "stickB",
          "grassDensityPresets",
          "grassDistancePresets",
          "optionalObject",
          "fogEnabled",
          "fogLabel",
          "playerObject",
          "savedPositionCopy",
          "lockableBehaviours",
          "lockOverlays",
          "tintObject",
          "farClipDistance",
          "applyFarClip",
          "twoWayOption",
          "mainCamera",
          "discoveryTenTrigger",
          "avatar",
          "hudItemA",
          "hudItemB",
          "hudItemC",
          "arrivalMover",
          "extrasObject",
          "found1",
          "found12",
          "found11",
          "found10",
          "found2",
          "found3",
          "found4",
          "found5",
          "found6",
          "found7",
          "found8",
          "found9",
          "resolutionLabel",
          "infoTexts",
          "suspendPositionSave",
          "hudSwapped",
          "markerHeight",
          "savedDetailDensity",
          "activeLevelChooser",
          "menuSceneName"}},
        {DeviceGraphicsSetup::StaticClass(),
         {"environment", "deviceClass", "infoText", "stickA", "stickB", "densityToggles", "distanceToggles",
          "shadowToggles", "viewObjectA", "viewObjectB", "viewToggleA", "viewToggleB", "frameRateToggleA",
          "frameRateToggleB", "extraToggle"}},
        {FrameRateText::StaticClass(), {"interval", "accumulated", "frames", "timeLeft"}},
        {MixerVolumeControls::StaticClass(), {"mixer", "volume", "step", "fadeUp", "muted"}},
    });
}

using FrontEndFieldsSceneTest = EngineTest;

// The button is disabled and no frame is run, so the touch it holds comes from the scene text and
// not from input.
TEST_F(FrontEndFieldsSceneTest, AButtonsTouchIsSetByASceneAndKeptByAClone) {
    AddObjects(R"(
        - name: Button
          components:
            - TouchGuiTextureButton: {enabled: false, currentTouch: {fingerId: 3, position: [40, 50], phase: Moved},
                                      touchPosition: [40, 50]}
    )");
    // The clone is made while the list is built, before either button is checked, so the original
    // and the copy have to pass the same checks.
    for (const Ref<TouchGuiTextureButton>& button :
         {At<TouchGuiTextureButton>("Button"), Instantiate(At<TouchGuiTextureButton>("Button"))}) {
        // currentTouch and touchPosition are separate fields that hold the same point here, so
        // each is checked on its own. The scene gives the phase by name, and it must arrive as the
        // matching enum value.
        EXPECT_EQ(button->currentTouch.fingerId, 3);
        EXPECT_EQ(button->currentTouch.position, Vector2(40, 50));
        EXPECT_EQ(button->currentTouch.phase, TouchPhase::Moved);
        EXPECT_EQ(button->touchPosition, Vector2(40, 50));
    }
}

}  // namespace
}  // namespace orvenfold
