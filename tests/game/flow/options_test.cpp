/*
 * Runs the options menu, its saved progress and the level chooser inside a small world written as
 * scene text. Begin clears the preferences, writes the keys a test wants, loads the world and
 * fetches the menu, the chooser and the player. The test then sends button messages by method name
 * or moves the player, lets simulated time pass, and reads the outcome from fields, preferences,
 * the terrain and the active objects. Keys must be stored before the load, because the start-up
 * code acts on them. Tests that loop over rows mostly call Begin in every round, so that one row
 * cannot colour the next.
 */
#include <filesystem>
#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/environment/environment_settings_panel.h"
#include "game/flow/hud/panel_movers.h"
#include "game/flow/hud/screen_space_tween_mover.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/discoveries.h"
#include "game/flow/options/saved_state_restorer.h"
#include "game/flow/zones/combination_puzzle.h"
#include "game/flow/zones/wiring/setters.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Hears the distance that the environment panel passes on to the camera.
class DistanceEar : public MonoBehaviour {
public:
    // Zero stands for "nothing was sent", which the boom test relies on for a camera that is
    // already far enough out.
    float heard = 0;
    void SetDistanceValue(float distance) { heard = distance; }
    REFLECT(DistanceEar, MonoBehaviour, SetDistanceValue)
};
// The boom test writes this class name into scene text, so the engine must be able to find the
// component by name when it loads that scene.
REGISTER(DistanceEar)

namespace {

/// The menu among as little of a world as it touches. The player's and the levels' own components stay asleep.
constexpr std::string_view world = R"(
objects:
  - {name: Player, tag: Player, components: [SphereCollider, Rigidbody: {isKinematic: true}]}
  - name: Asleep
    active: false
    components:
      - PlayerAvatarController
      - FollowCameraRig: {followSpeed: 9}
      - CameraCollisionFollow
      - AvatarMovementController: {model1: /Rig, model2: /Rig, model3: /Rig, model4: /Rig}
  - {name: Rig, components: [Camera, Animator, GUIText, SoundSwitch, ActivateOnArrival]}
  - {name: Air, components: [ParticleSystem, ParticleEmitter, AudioSource]}
  - name: Environment
    components:
      - EnvironmentSettingsPanel: {enabled: false, dayCyclePeriod: 99}
      - WeatherController: {enabled: false, terrain: /Ground, rainParticles: /Air, rainObject: /Air, effectParticles: /Air,
          effectObject: /Air, layerParticles1: /Air, layerParticles2: /Air, layerParticles3: /Air, layerParticles4: /Air,
          layerParticles5: /Air, particleLayersObject: /Air, flashObject: /Air, windEmitter: /Air, secondEmitter: /Air,
          windObject: /Air, windEmitterObject: /Air, windExtraObject: /Air}
  - {name: Ground, components: [Terrain: {terrainData: {size: [8, 1, 8], resolution: 33}}]}
  - {name: Floor, position: [30, 10, 0], components: [BoxCollider: {size: [4, 2, 4]}]}
  - {name: Start, position: [1, 2, 3]}
  - {name: Line, components: [Text, CanvasGroup]}
  - {name: Tint, components: [MeshRenderer: {material: {}}]}
  - {name: Left, components: [TouchThumbstick], children: &pictures [{name: A, components: [GUITexture]}, {name: B, components: [GUITexture]}]}
  - {name: Right, components: [TouchThumbstick], children: *pictures}
  - {name: Things, children: [name: "1", name: "2", name: "3", name: "4", name: "5", name: "6", name: "7", name: "8", name: "9"]}
  - {name: Gift, active: false, components: [PrefsFlagTrigger8: {menu: /Menu, activatedObjects: [.]}]}
  - {name: Secret}
  - name: Menu
    components:
      - SavedStateRestorer: {weather: /Environment, environment: /Environment, menu: ., restoreTarget: /Rig,
          cameraBoom: /Asleep, cameraRig: /Asleep, startMover: /Player, startPoint: /Start, savedPositionHidden: /Start}
      - MainMenuOptions: {avatar: /Asleep, cameraRig: /Asleep, playerObject: /Player, tintObject: /Tint,
          messageText: /Line, messagePanel: /Line, levelChooser: /Levels, discoveryTenTrigger: /Gift,
          discovery13Object: /Secret, stickA: /Left, stickB: /Right, mainCamera: /Rig, cameraHolder: /Rig,
          resolutionLabel: /Rig, hudItemC: "/Rig:Camera", arrivalMover: /Rig, distanceGroupObject: /Gift,
          lockOverlays: [/Things/1, /Things/2, /Things/3, /Things/4, /Things/5, /Things/6, /Things/7, /Things/8, /Things/9],
          densityMarkers: [/Things/1, /Things/2, /Things/3, /Things/4], distanceMarkers: [/Things/5, /Things/6, /Things/7]}
  - name: Page
    components: [ScreenSpaceTweenMover: {element: .}]
    children: [{name: Number, components: [Text]}, {name: Title, components: [Text]}, {name: Words, components: [Text]},
               name: Next, name: Previous, name: Open, name: Locked]
  - name: Levels
    components:
      - UnlockRegistry: {menu: /Menu, numberLabel: /Page/Number, titleText: /Page/Title, descriptionText: /Page/Words,
          pageMover: /Page, nextArrow: /Page/Next, previousArrow: /Page/Previous, unlockedPanel: /Page/Open,
          lockedPanel: /Page/Locked, levelToggleHelper: ., levelCallHelper: ., walker: /Asleep, propA: /Things/1,
          propB: /Things/2}
      - DynamicToggleByComponent: {showObjects: [/Gift], showMarkers: [./Second], hideObjects: [/Secret], hideMarkers: [./Third]}
      - LevelPuzzleSolver: {puzzles: [/Puzzle], levelMarkers: [./Third]}
    children:
      - {name: First, tag: Level, components: [SceneDirector: {enabled: false, levelTitle: Dawn, levelDescription: Wake}]}
      - {name: Aside, components: [SceneDirector: {enabled: false}]}
      - {name: Second, tag: Level, active: false, components: [SceneDirector: {enabled: false}]}
      - {name: Third, tag: Level, components: [SceneDirector: {enabled: false}]}
  - name: Puzzle
    components: [CombinationCheck: {selectors: [./A, ./B], selectorIndices: [0, 0], targetIndex: 1, revealObjects: [/Gift]}]
    children:
      - name: A
        position: [0, 0, 50]
        components:
          - SphereCollider: {isTrigger: true}
          - TagActivateWithSound: {options: [./X, ./Y], linkedSelectors: [../B], combinationCheck: ..}
        children: [name: X, name: Y]
      - name: B
        components: [TagActivateWithSound: {options: [./X, ./Y, ./Z], selectedIndex: 1, combinationCheck: ..}]
        children: [name: X, name: Y, name: Z]
)";

using Saved = std::initializer_list<std::pair<std::string_view, int>>;

// The fixture's three handles point into the scene that Begin loaded last. After a test reloads
// the world by another way they are dead, and objects must be looked up again with At.
class OptionsTest : public EngineTest {
protected:
    // The scene file is in place before a test body starts. A test may overwrite it with altered
    // text, as long as it does so before it calls Begin.
    OptionsTest() { WriteContent("scenes/world.yaml", world); }

    // Clearing comes first because preferences outlive a scene load and would leak from one round
    // into the next. An empty list leaves the keys missing, which is a different start from keys
    // that hold 0. The frames after the load let start-up code finish before the handles are used.
    void Begin(Saved saved = {}) {
        PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : saved) PlayerPrefs::SetInt(key, value);
        LoadScene(worldSceneName);
        RunFrames();
        menu = At<MainMenuOptions>("Menu");
        chooser = At<UnlockRegistry>("Levels");
        player = At("Player")->transform();
    }

    /// The names of those of an object's children that are active.
    std::string ActiveUnder(std::string_view path) {
        std::string names;
        for (const auto& child : At(path)->transform()->children()) {
            // Children with a Text are skipped, so that the page's three labels don't mix with its
            // arrows and panels. The child's own switch is read, so children of an inactive parent
            // are still listed.
            if (child->gameObject()->activeSelf() && !child->GetComponent<Text>()) names += child->name() + " ";
        }
        return std::string(Trim(names));
    }
    // Packs a chooser page into one string of title, description and active parts. The first page
    // gives "Dawn|Wake|Next Open": no Previous arrow, and the open panel instead of the locked
    // one.
    std::string Page() {
        return Format("{}|{}|{}", chooser->titleText->text, chooser->descriptionText->text, ActiveUnder("Page"));
    }
    // The position is stored as three whole numbers. A missing key reads as 0 here, so a test that
    // cares whether anything was saved must ask HasKey.
    Vector3 SavedPosition() {
        return Vector3(PlayerPrefs::GetInt(savedPositionXKey), PlayerPrefs::GetInt(savedPositionYKey),
                       PlayerPrefs::GetInt(savedPositionZKey));
    }
    // Takes the player to a place and home again, with four frames at either end, so that a
    // trigger there sees him both enter and leave. Without the way home a second visit would be no
    // new entry.
    void Visit(Vector3 place) {
        const Vector3 home = player->position();
        for (const Vector3 position : {place, home}) {
            player->SetPosition(position);
            RunFrames(4);
        }
    }

    Ref<MainMenuOptions> menu;
    Ref<UnlockRegistry> chooser;
    Ref<Transform> player;
};

// ---- The start and the saved position

TEST_F(OptionsTest, SavedWorldAndThenTheResumeFlagDecideWhoPlacesThePlayer) {
    // Checks one start in both of its forms. In a story the player stays at the origin and the
    // camera keeps the scene's speed of 9. Otherwise he is moved to Start at (1, 2, 3), the speed
    // becomes 2 and the day cycle keeps its 99.
    const auto expectStory = [&](Saved saved, bool story) {
        Begin(saved);
        EXPECT_EQ(menu->stateRestorer->skipSavedPosition, story);
        EXPECT_EQ(At<EnvironmentSettingsPanel>("Environment")->dayCyclePeriod, story ? 0 : 99);
        EXPECT_EQ(player->position(), story ? Vector3::zero : Vector3(1, 2, 3));
        EXPECT_EQ(menu->cameraRig->followSpeed, story ? 9 : 2);
        // The first save of the position comes after about two seconds, so a missing key at this
        // point shows that saving is off and not merely late.
        RunSeconds(2.1f);
        EXPECT_EQ(PlayerPrefs::HasKey(savedPositionXKey), !story);
        EXPECT_EQ(At<CameraCollisionFollow>("Asleep")->distance, -3);
    };
    expectStory({}, false);
    expectStory({{resumeFlagKey, 1}}, true);
    // A saved world of 2 outweighs the resume flag, which alone would have made this start a
    // story.
    expectStory({{resumeFlagKey, 1}, {savedWorldKey, 2}}, false);
    // Here the saved world exists and holds 0, which makes a story even though the resume flag is
    // 0. With both keys missing, as in the first case, there is none.
    expectStory({{resumeFlagKey, 0}, {savedWorldKey, 0}}, true);
}

TEST_F(OptionsTest, PositionIsSavedHighAndRestoredOntoTheGround) {
    Begin();
    // The fractions are cut towards zero, so -3.7 becomes -3 and 9.9 becomes 9, while the height
    // is saved 20 above the player, 480 as 500.
    player->SetPosition({-3.7f, 480, 9.9f});
    RunSeconds(2.1f);
    EXPECT_EQ(SavedPosition(), Vector3(-3, 500, 9));
    // A player far below the world must not be saved there: -60 is stored as -10.
    player->SetPosition({30, -60, 0});
    RunSeconds(8);
    EXPECT_EQ(SavedPosition(), Vector3(30, -10, 0));
    // With saving suspended, eight seconds at (5, 5, 5) leave the stored (30, -10, 0) alone, and
    // the restore goes back to it. That point lies under the floor, so no ground is found and the
    // height is used as it is.
    menu->suspendPositionSave = true;
    player->SetPosition({5, 5, 5});
    RunSeconds(8);
    menu->RestoreSavedPosition();
    EXPECT_EQ(player->position(), Vector3(30, -10, 0)) << "there is nothing below";

    // The floor's box is centred at height 10 and is 2 high, so its top is at 11. A player saved
    // at 70 above it is set down 2 over that top, at 13. The z key is missing and counts as 0.
    Begin({{savedPositionXKey, 30}, {savedPositionYKey, 70}});
    EXPECT_THAT(player->position(), IsNear(30, 13, 0, 0.05f));
    EXPECT_FALSE(At("Start")->activeSelf());
}

TEST_F(OptionsTest, RestoredPositionTakesTheCameraFurtherOutOnlyFromTheNearBoom) {
    // A boom at -2 is near, so the restore sends out -5. A boom at -3 sends nothing, and the
    // listener keeps its 0.
    for (const auto& [boom, sent] : {std::pair{-2, -5}, {-3, 0}}) {
        // A fresh copy for each round, because the replacements below would otherwise pile up and
        // the second round would not find its text.
        std::string scene(world);
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"- CameraCollisionFollow\n",
                                                  Format("- CameraCollisionFollow: {{distance: {}}}\n", boom)},
              {"dayCyclePeriod: 99}", "dayCyclePeriod: 99, messageTarget: /Floor}"},
              {"savedPositionHidden: /Start}", "savedPositionHidden: /Start, cameraPanel: /Environment}"},
              {"components: [BoxCollider: {size: [4, 2, 4]}]",
               "components: [BoxCollider: {size: [4, 2, 4]}, DistanceEar]"}}) {
            // The replacements depend on the exact wording of the world text. If someone edits it,
            // this stops with the missing fragment instead of letting replace throw on a position
            // that does not exist.
            ASSERT_NE(scene.find(from), std::string::npos) << from;
            scene.replace(scene.find(from), from.size(), to);
        }
        WriteContent("scenes/world.yaml", scene);
        Begin({{savedPositionXKey, 30}});
        EXPECT_EQ(At<DistanceEar>("Floor")->heard, sent) << boom;
    }
}

// ---- The message line

TEST_F(OptionsTest, MessageFadesInAndOutAndOthersAreDroppedMeanwhile) {
    Begin();
    // The arguments after the text are the delay and the time at full strength. The second message
    // has no delay and would show at once if it were not dropped, so an empty line at 0.9 seconds
    // proves that it was.
    chooser->StartCoroutine(menu->ShowMessage("first", 1, 2));
    chooser->StartCoroutine(menu->ShowMessage("second", 0, 0));
    // The checks fall at 0.9, 1.5, 3.5, 4.5 and 5.2 seconds. After the delay of 1 the line fades
    // in until 2, holds until 4 and fades out until 5, which gives half strength at 1.5 and at
    // 4.5.
    for (const auto& [seconds, text, alpha] :
         {std::tuple{0.9f, "", 0.0f}, {0.6f, "first", 0.5f}, {2, "first", 1}, {1, "first", 0.5f}, {0.7f, "", 0}}) {
        // Asked before the time runs on, so the line already counts as taken during the delay,
        // while its text is still empty.
        EXPECT_TRUE(menu->messageShowing);
        RunSeconds(seconds);
        EXPECT_EQ(menu->messageText->text, text);
        EXPECT_NEAR(menu->messagePanel->alpha, alpha, 0.06f);
    }
    EXPECT_FALSE(menu->messageShowing);
}

TEST_F(OptionsTest, MessageLineIsFreedWhenItsCallerGoes) {
    Begin();
    chooser->StartCoroutine(menu->ShowMessage("lost", 0, 9));
    RunSeconds(2);
    // The message runs as a coroutine of the chooser, and switching off its object stops it in the
    // middle of the nine seconds. It never reaches its own last step, so the line has to be
    // released some other way or later messages would be dropped for good.
    chooser->gameObject()->SetActive(false);
    RunFrames();
    EXPECT_FALSE(menu->messageShowing);
    EXPECT_EQ(menu->messagePanel->alpha, 0);

    // This message is still showing when Begin replaces the scene. No check follows, as the load
    // merely has to go through with it under way.
    menu->StartCoroutine(menu->ShowMessage("cut short by the scene's end", 0, 9));
    Begin();
}

// ---- Discoveries

TEST_F(OptionsTest, ReloadTakesOnlyFlagsThatAreExactlyOneAndOverlaysFollowOnRequest) {
    // Flag 5 holds 2 and must not count as found, while 3, 9 and 12 hold 1. Flag 12 shortens the
    // melee time to 0.2, and the missing flag 11 leaves the ranged wind-up at 0.75.
    Begin({{discoveryKey3, 1}, {discoveryKey5, 2}, {discoveryKey9, 1}, {discoveryKey12, 1}});
    chooser->highestLevel = 2;
    menu->ReloadUnlockFlags();
    EXPECT_EQ(chooser->highestLevel, 2);
    EXPECT_EQ(menu->avatar->meleeHalfDuration, 0.2f);
    EXPECT_EQ(menu->avatar->rangedWindUp, 0.75f);
    // Marking a discovery leaves the overlays as they are until ApplyLockOverlays is called.
    // Overlay numbers are not discovery numbers: 3, 7 and 9 are found, yet overlays 4, 7 and 9 go.
    menu->MarkDiscovered7();
    EXPECT_EQ(ActiveUnder("Things"), "1 2 3 4 5 6 7 8 9");
    menu->ApplyLockOverlays();
    EXPECT_EQ(ActiveUnder("Things"), "1 2 3 5 6 8");
}

TEST_F(OptionsTest, InAStoryOnlyUnlockingAllLiftsTheLastOverlay) {
    // Discovery 9 is saved as in the test before, but the resume flag makes this start a story,
    // and there neither the saved flag nor the extras lift a single overlay.
    Begin({{resumeFlagKey, 1}, {discoveryKey9, 1}});
    menu->GrantExtras();
    menu->ApplyLockOverlays();
    EXPECT_EQ(ActiveUnder("Things"), "1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(menu->avatar->rangedWindow, 0.25f);
    AddObjects("- {name: Label, components: [GUIText, ExtrasGrantedLabel: {label: .}]}");
    RunFrames();
    EXPECT_EQ(At<GUIText>("Label")->text, extrasGrantedText);

    menu->UnlockAll();
    menu->ApplyLockOverlays();
    EXPECT_EQ(ActiveUnder("Things"), "");
    // Gift starts inactive and Secret active, so both must have been switched by UnlockAll for
    // this to hold.
    EXPECT_TRUE(At("Gift")->activeSelf() && !At("Secret")->activeSelf());
    EXPECT_EQ(chooser->highestLevel, 100);
}

TEST_F(OptionsTest, EachTriggerRecordsItsOwnDiscoveryForThePlayerAlone) {
    // Each string is the end of a component name together with the start of its fields, so "3:
    // {avatar: /Asleep, " becomes PrefsFlagTrigger3 with an avatar and a menu. The number beside
    // it is the discovery, which differs from the trigger's own number.
    for (const auto& [trigger, number] : {std::pair{": {", 6},
                                          {"2: {", 7},
                                          {"3: {avatar: /Asleep, ", 12},
                                          {"4: {avatar: /Asleep, ", 11},
                                          {"5: {", 1},
                                          {"6: {", 8},
                                          {"7: {", 9},
                                          {"8: {", 10}}) {
        SCOPED_TRACE(trigger);
        Begin();
        AddObjects(
            Format("- {{name: Place, position: [0, 0, -50], components: [SphereCollider: {{isTrigger: true}}, "
                   "PrefsFlagTrigger{}menu: /Menu}}]}}",
                   trigger));
        // The same collider visits first under another tag. Since the later visit does set the
        // flag, the missing key shows that the tag was refused, not that the trigger was out of
        // reach.
        player->gameObject()->SetTag("Stranger");
        Visit({0, 0, -50});
        EXPECT_FALSE(PlayerPrefs::HasKey(discoveryKeys[number - 1]));
        player->gameObject()->SetTag("Player");
        Visit({0, 0, -50});
        // All twelve flags are compared, in the preferences and in the menu's fields, so a trigger
        // that sets a neighbour's flag as well is caught. The stored value must be exactly 1 for
        // the right one and reads 0 for the rest.
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(PlayerPrefs::GetInt(discoveryKeys[i - 1]), i == number);
            EXPECT_EQ(MemberRef::GetField(*menu, Format("found{}", i)).As<bool>(), i == number);
        }
        EXPECT_EQ(menu->avatar->meleeHalfDuration, number == 12 ? 0.2f : 0.5f);
        EXPECT_EQ(menu->avatar->rangedWindUp, number == 11 ? 0 : 0.75f);
    }
}

// ---- Settings

TEST_F(OptionsTest, PresetsTradeGrassDensityAgainstDistance) {
    // The markers column lists what is still active under Things, where 1 to 4 mark density, 5 to
    // 7 mark distance, and 8 and 9 belong to neither. The terrain starts with density 1 and
    // distance 80, so SetDetailDensityPreset1 leaves 80 and SetDetailDistancePreset4 leaves 1.
    const struct {
        const char* button;
        float density, distance;
        const char* markers;
    } rows[] = {
        {"SetGrassDensityPreset1", 0.15f, 32, "1 2 3 5 6 7 8 9"},
        {"SetGrassDensityPreset4", 0.75f, 32, "3 5 6 7 8 9"},
        {"SetGrassDistancePreset3", 0.3f, 64, "1 2 3 7 8 9"},
        {"SetGrassDistancePreset4", 0.3f, 96, "1 2 3 8 9"},
        {"QualityPreset4", 0.5f, 32, "3 8 9"},
        {"SetDetailDistancePreset4", 1, 250, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDistancePreset1", 1, 32, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDistancePreset2", 1, 64, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDistancePreset3", 1, 128, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDensityPreset1", 0.02f, 80, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDensityPreset2", 0.2f, 80, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDensityPreset3", 0.5f, 80, "1 2 3 4 5 6 7 8 9"},
        {"SetDetailDensityPreset4", 1, 80, "1 2 3 4 5 6 7 8 9"},
        {"SetGrassDistancePreset1", 1, 0, "1 2 3 4 5 6 7 8 9"},
        {"QualityPreset2", 0.3f, 32, "1 2 3 5 6 7 8 9"},
        {"QualityPreset3", 0.3f, 32, "1 2 3 5 6 7 8 9"},
    };
    // The world is loaded anew for each row, because the expected numbers include values that the
    // preset does not touch.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        Begin();
        menu->SendMessage(row.button);
        EXPECT_EQ(Terrain::activeTerrain()->detailObjectDensity, row.density);
        EXPECT_EQ(Terrain::activeTerrain()->detailObjectDistance, row.distance);
        EXPECT_EQ(ActiveUnder("Things"), row.markers);
    }
}

// The sparse presets ask whether the densest marker shows, not whether it is switched on itself.
TEST_F(OptionsTest, ASparsePresetLeavesMarkersThatDoNotShowAlone) {
    Begin();
    At("Things")->SetActive(false);
    menu->SetGrassDensityPreset1();
    EXPECT_EQ(Terrain::activeTerrain()->detailObjectDensity, 0.15f);
    // With its marker showing, the same preset cuts the distance to 32 and hides marker 4. Here
    // the distance keeps its first value of 80.
    EXPECT_EQ(Terrain::activeTerrain()->detailObjectDistance, 80);
    EXPECT_EQ(ActiveUnder("Things"), "1 2 3 4 5 6 7 8 9");
}

// The presets switch four density markers and three distance markers, the lighter terrain load three objects and the
// lock four behaviours, however long a scene makes those lists: what lies beyond is left alone.
TEST_F(OptionsTest, SwitchingReachesOnlyTheObjectsThatEachListHolds) {
    Begin();
    menu->densityMarkers.Add(At("Things/8"));
    menu->distanceMarkers.Add(At("Things/9"));
    menu->heavyObjects = {At("Things/1"), At("Things/2"), At("Things/3"), At("Things/8")};
    const Ref<Camera> camera = At<Camera>("Rig");
    // One camera fills the four places that are switched, which puts the chooser in the fifth,
    // where it must stay enabled.
    menu->lockableBehaviours = {camera, camera, camera, camera, chooser};
    menu->SetGrassDensityPreset3();
    // Markers 1, 2 and 4 go, and the added fifth one, 8, stays. In the same way 9 outlasts the
    // distance preset and 8 the lighter terrain load, which takes 1 to 3.
    EXPECT_EQ(ActiveUnder("Things"), "3 5 6 7 8 9");
    menu->SetGrassDistancePreset4();
    EXPECT_EQ(ActiveUnder("Things"), "3 8 9");
    menu->ReduceTerrainLoad();
    EXPECT_EQ(ActiveUnder("Things"), "8 9");
    menu->DisableBehaviours();
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(chooser->enabled());
}

TEST_F(OptionsTest, AQualityPresetSetsTheOptionBeforeARefusedWriteStopsIt) {
    Begin();
    // Preferences are written to a staging file first. A directory with that name makes the write
    // fail without touching the real file.
    const std::filesystem::path blocked = File::StagingPath(Format("{}/{}", dataFolder(), PlayerPrefs::fileName));
    std::filesystem::create_directory(blocked);
    // An ordinary change proves that the block works before the presets are judged by it.
    PlayerPrefs::SetInt("anything", 1);
    RunFrames();
    ExpectError("progress could not be saved");

    // Each preset starts from the opposite of the value it must leave, so the change can be seen.
    // The error comes during the call itself, without a frame in between, and the density of 1
    // shows that the preset got no further.
    for (const auto& [preset, before] : {std::pair{"QualityPreset1", true}, {"QualityPreset3", false}}) {
        menu->twoWayOption = before;
        menu->SendMessage(preset);
        ExpectError("progress could not be saved");
        EXPECT_EQ(menu->twoWayOption, !before) << preset;
        EXPECT_EQ(Terrain::activeTerrain()->detailObjectDensity, 1) << "the grass comes after the option: " << preset;
    }
    // The directory has to go before more frames run, since a write in them would fail and report
    // yet another error.
    std::filesystem::remove(blocked);
    RunFrames();
}

TEST_F(OptionsTest, OneLineButtonsActAtOnce) {
    Begin();
    const Ref<GUIText> label = At<GUIText>("Rig");
    const Ref<Terrain> terrain = Terrain::activeTerrain();
    menu->fogLabel = label;
    menu->optionalObject = At("Secret");
    menu->markerObject = At("Gift");
    menu->markerOffsetX = 2;
    menu->infoTexts = {label, label, label, label};
    menu->heavyObjects = {At("Things/7"), At("Things/8"), At("Things/9")};
    menu->lockableBehaviours = {At<Camera>("Rig"), chooser, At<Camera>("Rig"), chooser};
    // The marker takes x and z from the player and adds the offset of 2 to x, which gives 7 and 7.
    // Its height is 256 although the player stands at 1.
    player->SetPosition({5, 1, 7});
    menu->fogEnabled = true;
    // The rows share one world and build on each other, so their order matters. The first press
    // finds the fog on and turns it off, the next turns it on with the high label, and the third
    // off with the low one.
    const struct {
        const char* button;
        std::function<void()> expect;
    } rows[] = {
        {"ToggleFog", [&] { EXPECT_EQ(std::pair(menu->fogEnabled, RenderSettings::fog()), std::pair(false, false)); }},
        {"ToggleFogWithLabel",
         [&] {
             EXPECT_EQ(std::pair(menu->fogEnabled, RenderSettings::fog()), std::pair(true, true));
             EXPECT_EQ(label->text, highSettingLabel);
         }},
        {"ToggleFogWithLabel",
         [&] {
             EXPECT_FALSE(menu->fogEnabled || RenderSettings::fog());
             EXPECT_EQ(label->text, lowSettingLabel);
         }},
        {"HideTint", [&] { EXPECT_FALSE(At("Tint")->activeSelf()); }},
        {"ToggleTwoWayOption", [&] { EXPECT_TRUE(menu->twoWayOption); }},
        {"ToggleTwoWayOption", [&] { EXPECT_EQ(PlayerPrefs::GetInt(twoWayOptionKey), 2); }},
        {"InvertCameraPitch", [&] { EXPECT_EQ(menu->cameraRig->pitchSign, 1); }},
        {"InvertCameraPitch", [&] { EXPECT_EQ(menu->cameraRig->pitchSign, -1); }},
        {"ToggleOptionalObject", [&] { EXPECT_FALSE(At("Secret")->activeSelf()); }},
        {"ToggleOptionalObject", [&] { EXPECT_TRUE(At("Secret")->activeSelf()); }},
        {"ClearInfoTexts", [&] { EXPECT_EQ(label->text, ""); }},
        {"PlaceMarkerAbovePlayer", [&] { EXPECT_EQ(At("Gift")->transform()->position(), Vector3(7, 256, 7)); }},
        {"DisableBehaviours", [&] { EXPECT_FALSE(At<Camera>("Rig")->enabled() || chooser->enabled()); }},
        {"SetDetailDensityPreset3", [] {}},
        {"HideDetails",
         [&] {
             EXPECT_EQ(terrain->detailObjectDensity, 0);
             // The row before has no check of its own: it sets the density to 0.5, so that there
             // is a value to be remembered here and brought back by the next button.
             EXPECT_EQ(menu->savedDetailDensity, 0.5f);
         }},
        {"RestoreDetailsSoon",
         [&] {
             // The density is still 0 after 0.05 seconds and back after 0.15, so the restore waits
             // for a moment between the two.
             RunSeconds(0.05f);
             EXPECT_EQ(terrain->detailObjectDensity, 0);
             RunSeconds(0.1f);
             EXPECT_EQ(terrain->detailObjectDensity, 0.5f);
         }},
        {"ReduceTerrainLoad",
         [&] {
             EXPECT_EQ(std::tuple(terrain->basemapDistance, terrain->treeDistance, terrain->treeBillboardDistance,
                                  terrain->treeMaximumFullLODCount),
                       std::tuple(512.0f, 512.0f, 128.0f, 6));
             EXPECT_EQ(ActiveUnder("Things"), "1 2 3 4 5 6");
             EXPECT_TRUE(menu->twoWayOption && menu->applyFarClip);
             EXPECT_FALSE(RenderSettings::fog());
         }},
    };
    for (const auto& [button, expect] : rows) {
        SCOPED_TRACE(button);
        menu->SendMessage(button);
        expect();
    }

    for (const int number : {2, 3, 4, 5, 6, 7, 8, 9}) {
        menu->SendMessage(Format("MarkDiscovered{}", number));
        // The key list counts from 0 and the discoveries from 1, so MarkDiscovered2 must write the
        // key at place 1.
        EXPECT_EQ(PlayerPrefs::GetInt(discoveryKeys[number - 1]), 1) << number;
        EXPECT_TRUE(MemberRef::GetField(*menu, Format("found{}", number)).As<bool>()) << number;
    }
    EXPECT_EQ(ActiveUnder("Things"), "1 2 3 4 5 6");  // no overlay is touched
}

TEST_F(OptionsTest, SceneButtonsLoadTheirSceneWithTheirKeys) {
    // The menu's scene field names another scene, which only the plain menu load reads.
    constexpr std::string_view elsewhere = "demos/backdrop";
    // The keys start at 5, 9 and 4, which no button writes, so a key that still shows its first
    // number was left alone. StartGame, for instance, sets the first two to 1 and 3 and keeps the
    // 4.
    const struct {
        const char* button;
        Value argument;
        std::string_view scene;
        int resumeFlag, gameStart, currentLevel;
    } rows[] = {
        {"LoadScene", std::string(elsewhere), elsewhere, 5, 9, 4},
        {"LoadMenuScene", {}, elsewhere, 5, 9, 4},
        {"LoadMenuSceneAsync", {}, menuSceneName, 5, 9, 4},
        {"BackToMenu", {}, menuSceneName, 5, 9, 0},
        {"LoadWorldScene", {}, worldSceneName, 5, 9, 4},
        {"RestartFresh", {}, worldSceneName, 0, 9, 4},
        {"StartGame", {}, worldSceneName, 1, 3, 4},
        {"ResetProgress", {}, resetSceneName, 0, 0, 0},
    };
    for (const auto& [button, argument, scene, resumeFlag, gameStart, currentLevel] : rows) {
        SCOPED_TRACE(button);
        Begin({{resumeFlagKey, 5}, {gameStartKey, 9}, {currentLevelKey, 4}});
        menu->menuSceneName = elsewhere;
        Screen::SetResolution(960, 540, false);
        menu->SendMessage(button, argument);
        // A load in the background takes some frames.
        EXPECT_TRUE(RunUntil([&, scene = scene] { return Application::loadedLevelName() == scene; }, 1))
            << Application::loadedLevelName();
        // The old menu went away with its scene, so the outcome is read from the preferences and
        // not from its fields.
        EXPECT_EQ(std::tuple(PlayerPrefs::GetInt(resumeFlagKey), PlayerPrefs::GetInt(gameStartKey),
                             PlayerPrefs::GetInt(currentLevelKey)),
                  std::tuple(resumeFlag, gameStart, currentLevel));
    }
}

TEST_F(OptionsTest, ResolutionSwitchesWithinItsPair) {
    Begin();
    // The toggle knows two pairs, 1136 with 852 and 1024 with 1536. Lowering keeps 1024, the lower
    // of its pair, and also leaves 2048, a width of neither pair.
    for (const auto& [button, before, after] : {std::tuple{"ToggleResolution", 1136, 852},
                                                {"ToggleResolution", 852, 1136},
                                                {"ToggleResolution", 1024, 1536},
                                                {"LowerResolution", 1024, 1024},
                                                {"LowerResolution", 2048, 2048},
                                                {"QualityPreset1", 1536, 1024}}) {
        Screen::SetResolution(before, 600, false);
        RunFrames(2);
        menu->SendMessage(button);
        RunSeconds(1.1f);
        EXPECT_EQ(Screen::width(), after) << button;
        // A stick's touch zone is half the screen wide and must follow the new width, so 852 gives
        // 426.
        EXPECT_EQ(menu->stickA->touchZonePixels.width, after / 2) << button;
    }
    EXPECT_TRUE(menu->twoWayOption && menu->fogEnabled && !RenderSettings::fog());
}

TEST_F(OptionsTest, SwitchesFlipAndFlipBack) {
    Begin();
    // A start of 0.5 tells a sign that is set from one that is merely negated: the flip must give
    // -1, not -0.5.
    menu->cameraRig->yawSign = 0.5f;
    const auto flip = [&] {
        menu->InvertCameraYaw();
        menu->ToggleFieldOfView();
        menu->SwapHudSides();
        return std::tuple(menu->cameraRig->yawSign, menu->mainCamera->fieldOfView, At("Rig")->transform()->position(),
                          menu->stickA->touchZonePixels.x, menu->stickB->touchZonePixels.x,
                          menu->arrivalMover->targetX);
    };
    // The sticks trade the two halves of the screen, at 0 and 480, while the view widens from 60
    // to 80. The second flip must undo all three buttons together.
    EXPECT_EQ(flip(), std::tuple(-1, 80, Vector3(0.87f, 4.2f, 0), 480, 0, 0.87f));
    EXPECT_EQ(flip(), std::tuple(1, 60, Vector3(0, 3, 0), 0, 480, 0));
}

// ---- The level chooser

TEST_F(OptionsTest, SavedLevelShowsUnlessItIsNoLevel) {
    // Levels are numbered among the objects tagged Level, so First, Second and Third are 0, 1 and
    // 2, and Aside takes no number. Both 3 and -1 fall outside and lead to the first level. The
    // one chosen is the only child left active, Aside included.
    for (const auto& [saved, shown] : {std::pair{1, "Second"}, {2, "Third"}, {3, "First"}, {-1, "First"}}) {
        Begin({{currentLevelKey, saved}});
        EXPECT_EQ(ActiveUnder("Levels"), shown);
        EXPECT_EQ(menu->activeLevelChooser, chooser);
    }
}

TEST_F(OptionsTest, ChooserPagesStopAtBothEndsAndShowWhatIsLocked) {
    // A highest level of 2 opens the pages 0 and 1 and leaves 2 locked. The second page has no
    // title in the scene, so it shows the name of its object.
    Begin({{highestLevelKey, 2}});
    menu->ChooserSelectPrevious();
    EXPECT_EQ(Page(), "Dawn|Wake|Next Open");
    menu->ChooserSelectNext();
    EXPECT_EQ(Page(), "Second||Next Previous Open");
    // The second press finds no further page and must change nothing. The label counts from 1, so
    // page 2 reads "Level 3".
    for (int press = 0; press < 2; ++press) {
        menu->ChooserSelectNext();
        EXPECT_EQ(Page(), "Locked||Previous Locked");
        EXPECT_EQ(chooser->numberLabel->text, "~ Level 3 ~");
    }
    // Completing the shown page raises the highest level from 2 to 3, which opens this very page
    // without another press.
    chooser->MarkSelectedCompleted();
    EXPECT_EQ(Page(), "Third||Previous Open");
    EXPECT_EQ(PlayerPrefs::GetInt(highestLevelKey), 3);
    menu->ChooserResetSelection();
    EXPECT_EQ(Page(), "Dawn|Wake|Next Open");
    chooser->startLevel = 1;
    menu->ChooserResetSelection();
    EXPECT_EQ(Page(), "Second||Next Previous Open") << "the way back shows again";
    chooser->SelectPrevious();

    chooser->SelectNext();
    // Starting a level loads the world again, so the old chooser is gone, and the new one shows
    // the level that was selected.
    chooser->StartSelectedLevel();
    RunFrames(2);
    EXPECT_FALSE(chooser);
    EXPECT_EQ(ActiveUnder("Levels"), "Second");
}

TEST_F(OptionsTest, EachThresholdBringsItsDiscoveryFromItsMarkersLevelOn) {
    // The place in this list is the threshold and the number is its discovery, so a marker in
    // place 0 brings discovery 2.
    const int discoveries[] = {2, 3, 1, 6, 7, 4};
    for (int threshold = 0; threshold < 6; ++threshold) {
        Begin();
        chooser->unlockThresholdMarkers[threshold] = At("Levels/Third");
        // Third is level 2, so level 1 must bring nothing and level 2 exactly one discovery. The
        // lower level has to come first, as a flag once found stays set.
        for (const int level : {1, 2}) {
            chooser->ApplyLevelUnlocks(level);
            for (int i = 1; i <= 9; ++i) {
                EXPECT_EQ(MemberRef::GetField(*menu, Format("found{}", i)).As<bool>(),
                          level == 2 && i == discoveries[threshold]);
            }
        }
    }

    Begin();
    chooser->unlockThresholdMarkers[0] = At("Levels/Second");
    chooser->unlockThresholdMarkers.Add(At("Levels/Third"));  // a seventh marker has no threshold
    // The marker in place 0 is now level 1, so this level is enough for discovery 2, while the
    // list is longer than the thresholds.
    chooser->ApplyLevelUnlocks(1);
    EXPECT_TRUE(menu->found2);
}

TEST_F(OptionsTest, LaterLevelsFindTheWorldAsEarlierOnesLeftIt) {
    Begin();
    // Gift is shown from Second on, which is level 1. Secret is hidden and the puzzle solved from
    // Third on, so both must still be untouched.
    chooser->NotifyLevel(1);
    EXPECT_TRUE(At("Gift")->activeSelf() && At("Secret")->activeSelf());
    EXPECT_FALSE(At<CombinationCheck>("Puzzle")->presetSolved);
    chooser->NotifyLevel(2);
    EXPECT_FALSE(At("Secret")->activeSelf());
    // The solved puzzle settles after a short wait. Both dials are then off, and A has been left
    // on Y, its option at the target index 1.
    RunSeconds(0.6f);
    EXPECT_EQ(ActiveUnder("Puzzle"), "");
    EXPECT_EQ(ActiveUnder("Puzzle/A"), "Y");
}

TEST_F(OptionsTest, LinkedDialsTurnTogetherUntilAllMatch) {
    Begin();
    // The place is A's trigger. B has no collider and turns only because A is linked to it, from Y
    // to Z while A goes from X to Y.
    Visit({0, 0, 50});
    EXPECT_EQ(ActiveUnder("Puzzle/A") + ActiveUnder("Puzzle/B"), "YZ");
    // Both dials run past their last option and start again at X. They now agree with each other,
    // but the target index is 1, so nothing is revealed until the next turn brings both to Y.
    Visit({0, 0, 50});
    EXPECT_EQ(ActiveUnder("Puzzle/A") + ActiveUnder("Puzzle/B"), "XX");
    EXPECT_FALSE(At("Gift")->activeSelf());
    Visit({0, 0, 50});
    EXPECT_TRUE(At("Gift")->activeSelf());
}

TEST_F(OptionsTest, EachModelVariantLeavesItsPropsShown) {
    Begin();
    // A third object as the current prop shows which variants leave that field alone: the first
    // two hide both props but do not replace it.
    const Ref<GameObject> before = At("Gift");
    const struct {
        const char* variant;
        bool propA, propB;
        Ref<GameObject> current;
    } rows[] = {
        {"ModelVariant1", false, false, before},
        {"ModelVariant2", false, false, before},
        {"ModelVariant3", true, false, chooser->propA},
        {"ModelVariant4", false, true, chooser->propB},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.variant);
        chooser->propA->SetActive(true);
        chooser->propB->SetActive(true);
        chooser->currentProp = before;
        chooser->SendMessage(row.variant);
        EXPECT_EQ(std::pair(chooser->propA->activeSelf(), chooser->propB->activeSelf()),
                  std::pair(row.propA, row.propB));
        EXPECT_EQ(chooser->currentProp, row.current);
    }
}

TEST_F(OptionsTest, ModelFollowsTheSavedOptionFromItsLevelOn) {
    Begin({{modelStateKey, 1}});
    chooser->ApplyModelVariant();
    EXPECT_EQ(chooser->currentProp, chooser->propB);
    EXPECT_FALSE(chooser->propA->activeSelf());
    // Every ordered comparison with a NaN is false, so this level counts as not beyond the
    // selected one, and the saved option decides.
    chooser->modelStateLevel = std::numeric_limits<float>::quiet_NaN();
    chooser->ApplyModelVariant();
    EXPECT_EQ(chooser->currentProp, chooser->propA) << "only a level beyond the selected one keeps the state";
    chooser->modelStateMarker = At("Levels/First");
    chooser->ApplyModelVariant();
    EXPECT_EQ(chooser->currentProp, chooser->propA);
    chooser->SetModelToggles(false);
    EXPECT_EQ(chooser->currentProp, chooser->propB);

    chooser->modelStateMarker = nullptr;
    chooser->modelStateLevel = 99;  // beyond the level reached, so that the saved option does not overrule the setter
    AddObjects("- {name: Writer, components: [SmallFieldScript7: {chooser: /Levels}]}");
    RunFrames();
    const auto writer = At<SmallFieldScript7>("Writer");
    // The two results are compared without order: the test demands that the two states give
    // different props, not which state gives which.
    std::vector<Ref<GameObject>> props;
    for (const bool state : {true, false}) {
        writer->modelState = state;
        writer->Apply();
        EXPECT_EQ(chooser->modelState, state);
        props.push_back(chooser->currentProp);
    }
    EXPECT_THAT(props, testing::UnorderedElementsAre(chooser->propA, chooser->propB));

    // This load does not clear the preferences, so the saved 1 is still there and the new chooser
    // must read it as its option.
    LoadScene(worldSceneName);
    EXPECT_FALSE(At<UnlockRegistry>("Levels")->modelToggleA);
    EXPECT_TRUE(At<UnlockRegistry>("Levels")->modelStateOption);
    AddObjects("- {name: Setter, components: [PrefsFlagSetter: {chooser: /Levels}]}");
    RunFrames();
    EXPECT_FALSE(At<UnlockRegistry>("Levels")->modelStateOption);
    // A missing key would read as 0 as well, so HasKey is needed to show that the setter really
    // stored the 0.
    EXPECT_TRUE(PlayerPrefs::HasKey(modelStateKey) && PlayerPrefs::GetInt(modelStateKey) == 0);
}

}  // namespace
}  // namespace orvenfold
