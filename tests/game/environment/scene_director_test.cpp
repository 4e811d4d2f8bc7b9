/*
 * Runs a small level in the test engine and checks what its SceneDirector does, from its first
 * frame until it opens the next level. Load builds the scene from text and puts a test's settings
 * into the director's own entry. The director starts with the first frame run after that, so a
 * test can still change the scene in between. StandAway moves the player and lets time pass, and
 * Line reads what the level then shows. Tests that loop over cases call Restart before each Load,
 * so that every case gets its own scene.
 */
#include "game/environment/scene_director.h"

#include <climits>

#include "engine/audio/audio_source.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/progress_keys.h"
#include "game/common/sound_switch.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/player/cameras/smooth_look_at.h"
#include "kits/global_fog.h"
#include "support/engine_test.h"
#include "support/player_rig.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class SceneDirectorTest : public EngineTest {
protected:
    /// The player stands at the origin, 100 m from the target. The level starts with the next frame.
    void Load(std::string_view settings, std::string_view player = "- {name: Player}") {
        // The player goes in first, because the director's entry below refers to /Player by its
        // path. A test that needs a body with models passes its own text here.
        AddObjects(player);
        // The settings are spliced in after a trailing comma, inside the braces of the
        // SceneDirector entry, so they have to be comma-separated "key: value" pairs. Next carries
        // a second director that is disabled on an inactive object: it does not run as a level of
        // its own, yet tests can see which flags it is given and when it is opened.
        AddObjects(std::string(R"(
            - {name: Camera, components: [GlobalFog]}
            - {name: Environment, prefab: prefabs/environment, components: [EnvironmentSettingsPanel: {fadeTime: 1, globalFog: /Camera, underwaterView: null, viewCamera: /Camera}]}
            - name: Chooser
              active: false
              components:
                - UnlockRegistry: {walker: ., propA: ./Prop, propB: ./Prop, menu: ., levelToggleHelper: ., levelCallHelper: .}
                - AvatarMovementController: {model3: /Model, model4: /Model}
                - MainMenuOptions: {restorePositionAfterReload: false, levelChooser: ., discoveryTenTrigger: ., discovery13Object: ./Prop,
                                    lockOverlays: [./Prop, ./Prop, ./Prop, ./Prop, ./Prop, ./Prop, ./Prop, ./Prop, ./Prop]}
                - PrefsFlagTrigger8
                - DynamicToggleByComponent
                - LevelPuzzleSolver
              children: [{name: Prop}]
            - {name: Model, components: [Animator]}
            - {name: Target, position: [0, 0, 100]}
            - {name: Marker}
            - {name: Panel, components: [Text, CanvasGroup: {alpha: 0}]}
            - {name: A, position: [5, 0, 0]}
            - {name: B, position: [9, 0, 0]}
            - {name: Shade, components: [GUITexture]}
            - {name: Pointer, components: [SmoothLookAtTarget3: {enabled: false}]}
            - {name: Next, active: false, components: [SceneDirector: {enabled: false}]}
            - name: Music
              components: [SoundSwitch: {tracks: [./Old, ./New]}]
              children:
                - {name: Old, components: [AudioSource: {clip: sounds/weather/wind, loop: true}]}
                - {name: New, components: [AudioSource: {clip: sounds/weather/rain, loop: true, playOnAwake: false}]}
            - name: Level
              tag: Level
              components:
                - SceneDirector:
                    {levelChooser: /Chooser, environmentPanel: /Environment, sceneCamera: /Camera, playerObject: /Player,
                     placedObject: /Player, ringOriginObject: /Player, targetObject: /Target, markerObject: /Marker,
                     textPanel: /Panel, textGroup: /Panel, finishObject: /Next, )")
                       .append(settings) +
                   "}");
        level = At<SceneDirector>("Level");
    }

    void StandAway(float metres) {
        // The target is at z = 100, so a distance of 98 puts the player at z = 2. The 0.6 s that
        // follow give the level time to react, and they count toward any delay that a test
        // measures.
        At("Player")->transform()->SetPosition({0, 0, 100 - metres});
        RunSeconds(0.6f);
    }
    // A panel that is hidden or still fading has an alpha other than 1 and counts as showing
    // nothing, whatever text it holds.
    std::string Line() { return At<CanvasGroup>("Panel")->alpha == 1 ? At<Text>("Panel")->text : ""; }

    Ref<SceneDirector> level;
};

TEST_F(SceneDirectorTest, ALevelReportsItselfAndNeverLowersTheHighest) {
    // Playing level n unlocks n + 1: level 5 raises a saved 3 to 6 but leaves a saved 7 alone. For
    // INT_MAX the sum does not fit an int, and the saved 7 has to survive that too.
    const struct {
        int number, savedBefore, savedAfter, chooserHighest;
    } cases[] = {{0, 0, 1, 1}, {5, 3, 6, 6}, {5, 7, 7, 7}, {INT_MAX, 7, 7, 7}};
    for (const auto& [number, savedBefore, savedAfter, chooserHighest] : cases) {
        Restart();
        // A case with 0 writes no key, which stands for a player with no saved progress.
        if (savedBefore > 0) PlayerPrefs::SetInt(highestLevelKey, savedBefore);
        Load(Format("levelNumber: {}", number));
        RunFrames();
        EXPECT_EQ(PlayerPrefs::GetInt(currentLevelKey), number);
        EXPECT_EQ(PlayerPrefs::GetInt(highestLevelKey), savedAfter);
        EXPECT_EQ(level->levelChooser->selectedLevel, number);
        EXPECT_EQ(level->levelChooser->highestLevel, chooserHighest);
    }
}

TEST_F(SceneDirectorTest, LightAndOverridesFollowOneAnotherAndTheHandoverComesLast) {
    // The steps follow one another over about 2.3 s: the preset's light within the first second,
    // the fog override by the second one, then sun, background and handover. The checks below
    // sample the state between these steps, so a change to the timing of any step moves them.
    Load(
        "applyPreset5: true, fogDensityOverride: 0, sunIntensity: 4, keepCameraEffect: false, solidBackground: true, "
        "handoverTarget: \"/Camera:Camera.fieldOfView\", handoverValue: 42, gateObject: /Next");
    // Fog is switched on before the level's first frame, so finding it off later shows that the
    // override of 0 was applied.
    RenderSettings::SetFog(true);
    RunSeconds(0.05f);
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_FALSE(At<SceneDirector>("Next")->skipStartPlacement);
    RunSeconds(0.95f);
    EXPECT_TRUE(RenderSettings::skybox() && RenderSettings::fog() && At<GlobalFog>("Camera")->enabled());
    RunSeconds(1);
    EXPECT_FALSE(RenderSettings::fog() || At<GlobalFog>("Camera")->enabled());
    // The handover still has to wait at 2 s, although the fog override is already in force. Were
    // it earlier, a later step could overwrite the value handed over.
    EXPECT_EQ(At<Camera>("Camera")->fieldOfView, 60);
    RunSeconds(0.3f);
    EXPECT_EQ(At<Light>("Environment/Sun")->intensity, 4);
    EXPECT_EQ(At<Camera>("Camera")->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(At<Camera>("Camera")->fieldOfView, 42);
    // The gate object's director gets its flag while its object stays inactive, so the next level
    // already knows that the player walks in when it is opened.
    EXPECT_TRUE(At<SceneDirector>("Next")->skipStartPlacement);
    EXPECT_FALSE(At("Next")->activeSelf());

    // At 11 m the target counts as reached, and the camera gets back the fog effect that the
    // override took away.
    StandAway(11);
    EXPECT_TRUE(At<GlobalFog>("Camera")->enabled());
}

TEST_F(SceneDirectorTest, WithoutItsChooserTheStartEndsBeforeItChangesAnything) {
    Load("levelNumber: 2, timeScale: 0.5, dropPoint: /B");
    // The reference has to go after Load, which sets it, and before the first frame, in which the
    // start reads it.
    level->levelChooser = nullptr;
    RunFrames(3);
    ExpectError("UnlockRegistry is not set");
    // Each of these would differ if the start had gone on: the settings ask for a time scale of
    // 0.5, level 2 would be saved, and the drop point is at x = 9.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(currentLevelKey) || PlayerPrefs::HasKey(highestLevelKey));
    EXPECT_THAT(At("Player")->transform()->position(), IsNear(0, 0, 0));
}

TEST_F(SceneDirectorTest, TheOverlayFadesOutWithoutReachingItsEnd) {
    Load("overlay: /Shade, fadeOverlayAtStart: true, overlayFadeSeconds: 1");
    RunFrames();
    EXPECT_EQ(At<GUITexture>("Shade")->color.a, 1);
    RunSeconds(0.5f);
    // A fade of 1 s has lost half its alpha after 0.5 s.
    EXPECT_NEAR(At<GUITexture>("Shade")->color.a, 0.5f, 0.02f);
    RunSeconds(1);
    EXPECT_GT(At<GUITexture>("Shade")->color.a, 0);  // the last frame below the end is what stays
    EXPECT_LT(At<GUITexture>("Shade")->color.a, 0.02f);
}

// Without the avatar's controller the walker still changes its model; only the resizing is left out.
TEST_F(SceneDirectorTest, TheAvatarTakesTheChosenModelsInTheirOrderUnlessOneIsWorn) {
    const struct {
        const char* settings;
        bool whiteWorn;
        const char* worn;
        float size;
    } cases[] = {{"avatarController: /Player, selectModel3: true", false, "Gold", 1},
                 {"avatarController: /Player, selectModel1: true, selectModel3: true", false, "Red", 1},
                 {"avatarController: /Player, selectModel5Small: true", false, "White", 0.3f},
                 {"avatarController: /Player, selectModel5Small: true", true, "Red White", 1},
                 {"selectModel5Small: true", false, "White", 1}};
    for (const auto& [settings, whiteWorn, worn, size] : cases) {
        Restart();
        Load(Format("avatarMovement: /Player, {}", settings), PlayerWithItsRig("[0, 0, 0]"));
        // With White already worn, the choice is skipped as a whole: Red stays on beside it, and
        // the size stays 1 although the small model was asked for.
        if (whiteWorn) At("Player/Body/Walking/White")->SetActive(true);
        RunFrames();
        // The names of all active models are joined in a fixed order, so a model that was left on
        // by mistake shows up as well as one that is missing.
        std::string shown;
        for (const char* const model : {"Red", "Teal", "Gold", "Plum", "White"})
            if (At(Format("Player/Body/Walking/{}", model))->activeSelf())
                shown += (shown.empty() ? "" : " ") + std::string(model);
        EXPECT_EQ(shown, worn) << settings;
        EXPECT_NEAR(At("Player")->transform()->localScale().x, size, 1e-5f) << settings;
    }
}

TEST_F(SceneDirectorTest, ThePlayerIsDroppedAtTheStartUnlessTheyWalkedIn) {
    // The drop point B is at x = 9 and the start point A at x = 5. Skipping the placement leaves
    // the player at A, and forcing it wins over skipping.
    const std::pair<const char*, float> cases[] = {
        {"", 9}, {"skipStartPlacement: true", 5}, {"skipStartPlacement: true, forceStartPlacement: true", 9}};
    for (const auto& [settings, x] : cases) {
        Restart();
        Load(Format("startPoint: /A, dropPoint: /B, faceTowardsObject: /Model, {}", settings));
        RunFrames();
        EXPECT_THAT(At("Player")->transform()->position(), IsNear(x, 0, 0));
        // The object to face is at the origin, so from x = 5 as from x = 9 the player looks along
        // -x.
        EXPECT_THAT(At("Player")->transform()->forward(), IsNear(-1, 0, 0));
    }
}

TEST_F(SceneDirectorTest, ItsTrackStartsAndTheOthersFadeOut) {
    // New does not play on awake, so it can be heard only if the level starts it. Both clips loop,
    // so Old falls silent through the fade and not because its clip ran out.
    Load("trackRegistry: /Music, trackObject: /Music/New, trackStartTime: 1");
    RunFrames();
    EXPECT_EQ(At<SoundSwitch>("Music")->currentTrack, At("Music/New"));
    EXPECT_NEAR(At<AudioSource>("Music/New")->time(), 1, 0.05f);
    RunSeconds(5);
    // The other track fades over 10 s: its volume is half after 5 s, and by 10.2 s it has stopped.
    EXPECT_NEAR(At<AudioSource>("Music/Old")->volume(), 0.5f, 0.01f);
    RunSeconds(5.2f);
    EXPECT_FALSE(At<AudioSource>("Music/Old")->isPlaying());
    EXPECT_TRUE(At<AudioSource>("Music/New")->isPlaying());
}

TEST_F(SceneDirectorTest, EachRingTellsItsLineAndTheTargetOpensTheNextLevel) {
    Load("lines: [one, two, '', four], lineObjects: [null, /A, null, null], deactivateAtStart: [/A], finishDelay: 1");
    RunFrames();
    // Four lines split the 100 m to the target evenly, one ring every 25 m.
    EXPECT_THAT(level->thresholds, ElementsAre(100, 75, 50, 25));
    EXPECT_THAT(At("Marker")->transform()->position(), IsNear(0, 0, 100));

    // A line is told once, on first entering its ring. 98 m is inside the ring at 100 and tells
    // "one"; coming back to 98 tells nothing. 74 m is just inside the ring at 75, and going out to
    // 99 does not bring "one" back.
    const std::pair<float, const char*> way[] = {{98, "one"}, {94, ""}, {98, ""}, {74, "two"}, {99, ""}};
    for (const auto& [metres, line] : way) {
        StandAway(metres);
        EXPECT_EQ(Line(), line) << metres;
    }
    // A was deactivated at the start, so it is active here only because the second line switched
    // it on. It goes off again within the next 2 s.
    EXPECT_TRUE(At("A")->activeSelf());
    RunSeconds(2);
    EXPECT_FALSE(At("A")->activeSelf());

    StandAway(49);
    // The third line is empty, so its ring switches the panel off. The fourth has to switch it on
    // again.
    EXPECT_FALSE(At("Panel")->activeSelf());
    StandAway(13);
    EXPECT_EQ(Line(), "four");
    StandAway(11);
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(At("Next")->activeSelf());
    // StandAway(11) has used 0.6 s of the finish delay of 1 s; another 0.5 s brings it to 1.1 s
    // and opens the next level.
    RunSeconds(0.5f);
    EXPECT_TRUE(At("Next")->activeSelf() && At<SceneDirector>("Next")->skipStartPlacement);
}

TEST_F(SceneDirectorTest, TheMarkerAndThePointerKeepToTheAnchor) {
    Load("markerAnchor: /B, pointer: /Pointer");
    RunFrames();
    // The anchor takes precedence over the target, at which the marker stands in the test above.
    EXPECT_THAT(At("Marker")->transform()->position(), IsNear(9, 0, 0));
    EXPECT_EQ(At<SmoothLookAtTarget3>("Pointer")->target, At("Marker")->transform());
}

TEST_F(SceneDirectorTest, TightRingsCrowdTowardTheTarget) {
    Load("lines: [a, b, c, d], tightRings: true");
    RunFrames();
    // The gaps shrink from 38 to 29 to 27 m, and the last ring lies at 6 m instead of 25.
    EXPECT_THAT(level->thresholds, ElementsAre(100, 62, 33, 6));
}

TEST_F(SceneDirectorTest, CollectingCountsGuidesAndFinishes) {
    // An object can count as collected when it is switched off or when it is switched on. Each
    // pass therefore starts both objects in the opposite state.
    for (const bool countDeactivated : {true, false}) {
        Restart();
        Load(
            Format("collectMode: true, collectibles: [/B, /A], countText: /Panel, guideToNearest: true, "
                   "countDeactivated: {}",
                   countDeactivated));
        for (const char* const name : {"A", "B"}) At(name)->SetActive(countDeactivated);
        // One metre from the target the ring rules would finish the level. Here only the
        // collecting may do so, which the check on Next below confirms.
        StandAway(1);
        EXPECT_EQ(At<Text>("Panel")->text, "0 / 2");
        // A at x = 5 is nearer than B at x = 9, although B comes first in the list. Once A is
        // collected, the marker moves on to B.
        EXPECT_THAT(At("Marker")->transform()->position(), IsNear(5, 0, 0));

        At("A")->SetActive(!countDeactivated);
        RunFrames(3);
        EXPECT_EQ(At<Text>("Panel")->text, "1 / 2");
        EXPECT_THAT(At("Marker")->transform()->position(), IsNear(9, 0, 0));
        EXPECT_FALSE(At("Next")->activeSelf());

        At("B")->SetActive(!countDeactivated);
        RunFrames(3);
        EXPECT_TRUE(At("Next")->activeSelf());
    }
}

}  // namespace
}  // namespace orvenfold
