/*
 * Plays a short story by setting the player down at points along z and reading what the director
 * shows, saves and plays. Load adds the objects without running a frame, so that a test can still
 * change fields before the start-up code reads them, and Begin runs those first frames as well.
 * From then on the director follows the player's distance to the current target, which drives the
 * lines and the change to the next step. The remaining tests need no story: they work on bare
 * components or compare lists of member names.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/toggle.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/front_end/stage_select_menu.h"
#include "game/flow/front_end/world_select_menu.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/flow/scenario/scenario_setup.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

/// A story of three steps along z, at 0, 100 and 200, of which the first and the last start a stage.
class Scenario : public EngineTest {
protected:
    // The terrain spans z from -50 to 350 with its surface at 20, so all four points lie on it.
    // The prefix w makes "w" the key of the saved step and "w.stage" that of the saved stage.
    void Load() {
        AddObjects(R"(
            - name: Ground
              position: [-50, 0, -50]
              components: [Terrain: {terrainData: {size: [100, 40, 400], resolution: 33, base: 20}}, TerrainCollider]
            - {name: Player, prefab: prefabs/player/player}
            - {name: Camera Rig, prefab: prefabs/player/world_camera_rig}
            - {name: HUD, prefab: prefabs/player/hud}
            - {name: Menu, prefab: prefabs/menus/options_menu}
            - name: Environment
              prefab: prefabs/environment
              components: [EnvironmentSettingsPanel: {terrain: /Ground}, WeatherController: {terrain: /Ground}]
            - name: Story
              prefab: prefabs/story/director
              components: [ScenarioDirector: {hideFraction: 0.5, titleHold: 5, rangeActivators: [/Gate], toggle2: /Gate}]
            - {name: A, position: [0, 20, 0]}
            - {name: B, position: [0, 20, 100]}
            - {name: C, position: [0, 20, 200]}
            - {name: D, position: [0, 20, 300]}
            - name: Gate
              components: [StepRangeActivator: {director: /Story, objects: [./Bar], toIndex: 2, applyOutside: true}, Toggle]
              children: [{name: Bar}, {name: Picture, active: false}]
            - name: Steps
              components: [ScenarioSetup: {director: /Story, player: /Player, worldTitle: Vale, worldKeyPrefix: w}]
              children:
                - components:
                    - ScenarioStep: {spawnPoint: /A, target: /B, startsStage: true, audio: track1, showTitleCard: true,
                                     lines: [one, two, "", four], lineObjects: [null, /Gate/Picture]}
                - active: false
                  components:
                    - ScenarioStep: {spawnPoint: /B, target: /C, audio: track2, restartAudio: true, lighting: lighting2,
                                     weather: weatherRain, toggleSet: toggleSet2, hideStepObject1: true}
                - active: false
                  components:
                    - ScenarioStep: {director: /Story, spawnPoint: /C, target: /D, startsStage: true, audio: track3})");
        director = At<ScenarioDirector>("Story");
    }
    void Begin() {
        Load();
        RunFrames();
    }
    // The player is put just above the surface at 20, and a quarter of a second gives the director
    // time to measure the new distance and act on it. This time adds to the waits that a test
    // makes itself.
    void GoTo(float z) {
        At<Transform>("Player")->SetPosition({0, 20.05f, z});
        RunSeconds(0.25f);
    }
    // The dash stands for no line at all, so that it cannot be confused with a line whose text is
    // empty.
    std::string ShownLine() const { return director->lineShowing ? director->lineText->text : "-"; }
    Ref<AudioSource> Track(std::string_view name) { return At<AudioSource>(Format("Story/Music/{}", name)); }

    Ref<ScenarioDirector> director;
};

TEST_F(Scenario, StepsAreNumberedAndHandedToTheStagePicker) {
    Begin();
    // The path counts children from 1 and the steps count from 0, so #2 is step 1. It starts no
    // stage and belongs to stage 0 with the step before it, while #3 opens stage 1.
    EXPECT_EQ(At<ScenarioStep>("Steps/#2")->stepIndex, 1);
    EXPECT_EQ(At<ScenarioStep>("Steps/#2")->stageNumber, 0);
    EXPECT_EQ(At<ScenarioStep>("Steps/#3")->stageNumber, 1);
    EXPECT_EQ(director->stageMenu->stepCount, 3);
    EXPECT_EQ(director->stageMenu->stageCount, 2);
    EXPECT_EQ(director->stageMenu->worldKeyPrefix, "w");
    EXPECT_THAT(At<Transform>("Story/Marker")->position(), IsNear(0, 20, 100));
}

TEST_F(Scenario, LinesComeAndGoWithTheDistance) {
    Begin();
    // Four lines over a way of 100 come due at 0, 25, 50 and 75, and each shows for half of its
    // 25. The first is therefore still up at 12 and gone at 13, and the last goes between 87 and
    // 88. The third is empty and shows nothing at 51. Going back to -45 and on to 30 does not
    // bring "two" a second time.
    const std::pair<float, const char*> way[] = {{1, "one"}, {12, "one"}, {13, "-"},    {26, "two"},  {-45, "-"},
                                                 {30, "-"},  {51, "-"},   {76, "four"}, {87, "four"}, {88, "-"}};
    for (const auto& [z, line] : way) {
        GoTo(z);
        EXPECT_EQ(ShownLine(), line) << "at " << z;
        // The picture is the second entry of the line objects and must come and go together with
        // the second line.
        EXPECT_EQ(At("Gate/Picture")->activeSelf(), ShownLine() == "two") << "at " << z;
    }
    EXPECT_EQ(director->currentStepIndex, 0);
}

TEST_F(Scenario, ALineIsPassedOverWhileTheOneBeforeStillShows) {
    Begin();
    GoTo(1);
    GoTo(26);
    EXPECT_EQ(ShownLine(), "one");
    // The count moves on although "two" was not shown, so the line is lost and does not follow
    // once "one" has gone.
    EXPECT_EQ(director->lineIndex, 2);
}

TEST_F(Scenario, TheTitleCardIsUpFromTwoSecondsToNine) {
    Begin();
    // The checks fall at 1.9, 7.9 and 9.1 seconds: just before the card comes up, while it is
    // still at full strength, and just after it has gone.
    RunSeconds(1.9f);
    EXPECT_FALSE(director->titleCard->activeSelf());
    RunSeconds(6);
    EXPECT_EQ(director->titleText->text, "Vale");
    EXPECT_EQ(director->titleGroup->alpha, 1);
    RunSeconds(1.2f);
    EXPECT_FALSE(director->titleCard->activeSelf());
}

TEST_F(Scenario, ArrivalSavesTheStepAndSetsItsMood) {
    Begin();
    EXPECT_FALSE(At("Gate/Bar")->activeSelf());
    EXPECT_EQ(Track("Meadow")->volume(), 1);
    // This is 1.5 short of the target, which already counts as an arrival.
    GoTo(98.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("w"), 1);
    // The second step starts no stage, so its arrival saves the step number alone.
    EXPECT_FALSE(PlayerPrefs::HasKey("w.stage"));
    EXPECT_FALSE(At("Steps/#1")->activeSelf());
    // The gate is open strictly between step 0 and step 2, so it changes with this arrival and
    // closes again on the next.
    EXPECT_TRUE(At("Gate/Bar")->activeSelf());
    EXPECT_FALSE(director->stepObject1->activeSelf());
    EXPECT_TRUE(director->weather->rainParticles->enableEmission);

    // With the quarter second of the move this is 2.6 seconds after the jump, about halfway
    // through the change of music. The old track has come down to 0.5 while the new one has risen
    // to it.
    RunSeconds(2.35f);
    EXPECT_EQ(RenderSettings::skybox(), director->environmentPanel->skybox1);
    EXPECT_TRUE(At<Toggle>("Gate")->isOn());
    EXPECT_NEAR(Track("Meadow")->volume(), 0.5f, 0.03f);
    EXPECT_NEAR(Track("Skies")->volume(), 0.5f, 0.03f);
}

// The world's first beginning takes the setup's toggle set; its toggles read the name as they start, not after their
// wait, by which time the first step's own "none" has replaced it.
TEST_F(Scenario, TheSetupsToggleSetHoldsUntilTheFirstStepsOwnTakesOver) {
    Load();
    // The setup reads this field when it starts, so it has to be set between the load and the
    // first frame.
    At<ScenarioSetup>("Steps")->startToggleSet = StepToggleSet::toggleSet2;
    RunFrames();
    EXPECT_EQ(director->toggleSetName, EnumName(StepToggleSet::none));
    // The toggle is still waiting here. Checked again after 0.6 seconds it is on, although the
    // name it was chosen by has been replaced in the meantime.
    EXPECT_FALSE(At<Toggle>("Gate")->isOn());
    RunSeconds(0.6f);
    EXPECT_TRUE(At<Toggle>("Gate")->isOn());
}

TEST_F(Scenario, AStepWhoseWishesHaveNoNameKeepsTheWeatherAndTheTrack) {
    Load();
    At<ScenarioStep>("Steps/#3")->audio = StepAudio::unchanged;  // and its weather is left unchanged by default
    RunFrames();
    GoTo(99);
    GoTo(199);
    // The checks below would also hold on the second step, which set this rain and this track, so
    // the test must first be sure that the last step was reached.
    ASSERT_EQ(director->currentStepIndex, 2);
    EXPECT_TRUE(director->weather->rainParticles->enableEmission);
    EXPECT_EQ(director->currentAudioObject, Track("Skies")->gameObject());
}

TEST_F(Scenario, AFadeOutEndsAFadeInOfTheSameTrack) {
    Begin();
    GoTo(99);
    // Skies is still fading in when the last step asks for Dusk. At about 0.2 a second it has
    // reached some 0.25 and needs little more than a second to fall silent. A fade-in that ran on
    // would keep lifting it, and it would still be playing after two seconds.
    RunSeconds(1);
    GoTo(199);
    RunSeconds(2);
    EXPECT_FALSE(Track("Skies")->isPlaying());
    EXPECT_TRUE(Track("Dusk")->isPlaying());
}

TEST_F(Scenario, TheLastTargetFinishesTheWorldForGood) {
    Begin();
    GoTo(99);
    GoTo(199);
    EXPECT_EQ(PlayerPrefs::GetInt("w.stage"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("w.highestStage"), 1);
    EXPECT_FALSE(At("Gate/Bar")->activeSelf());

    // The story has three steps, so two further calls followed by an arrival must end at 3, one
    // past the last, and go no higher. The last step stays the current one, and the saved number
    // stays 2, so that the world can be resumed.
    director->AdvanceStep();
    director->AdvanceStep();
    GoTo(299);
    EXPECT_EQ(director->currentStepIndex, 3);
    EXPECT_EQ(director->currentStep, At<ScenarioStep>("Steps/#3"));
    EXPECT_EQ(PlayerPrefs::GetInt("w"), 2);
    // The player now stands 1 away from the target, so a value above 90 must be left from the
    // earlier stop near 199.
    EXPECT_GT(director->distance, 90);  // the loop has stopped measuring
}

TEST_F(Scenario, AWorldResumesAtItsSavedStepUnlessThatIsNoStep) {
    struct Case {
        int savedStep, savedStage, step, stage;
    };
    // The valid steps are 0 to 2. A saved 3, as well as -1, sends the player back to the first
    // step, and the stage falls back with it.
    for (const Case& row : {Case{2, 1, 2, 1}, Case{3, 2, 0, 0}, Case{-1, -1, 0, 0}}) {
        Restart();
        // The saved numbers are read at the start of the world, so they must be written after the
        // restart and before Begin.
        PlayerPrefs::SetInt("w", row.savedStep);
        PlayerPrefs::SetInt("w.stage", row.savedStage);
        Begin();
        EXPECT_THAT(At<Transform>("Player")->position(), IsNear(0, 20, 100.0f * row.step, 0.5f));
        EXPECT_EQ(director->stageMenu->shownStage, row.stage);
    }
}

TEST_F(Scenario, AnActiveStepCanBeTriedOutAndAdvancesFromTheSavedIndex) {
    Load();
    director->useActiveStep = true;
    At("Steps/#3")->SetActive(true);
    RunFrames();
    EXPECT_THAT(At<Transform>("Player")->position(), IsNear(0, 20, 200, 0.5f));
    // The player began at the third step because it was active, but nothing was saved. The advance
    // therefore counts on from 0 and leads to the second step, not past the end.
    GoTo(299);
    EXPECT_EQ(director->currentStep, At<ScenarioStep>("Steps/#2"));
}

TEST_F(Scenario, AFormChoosesModelAndSize) {
    Begin();
    EXPECT_EQ(director->walker->currentModel, director->walker->model4);
    // SetAvatarForm takes the form from this field, so the name has to be set before the call.
    director->avatarFormName = "avatarForm6";
    director->SetAvatarForm();
    EXPECT_EQ(director->walker->currentModel, director->walker->model5);
    EXPECT_EQ(At<Transform>("Player")->localScale().x, 2);
}

// Names are compared together with their order. Whoever adds, renames or moves a field in one of
// these classes must change its list here too.
TEST(ScenarioFields, MemberListsFollowTheDeclaredOrder) {
    ExpectMemberLists({
        {ScenarioStep::StaticClass(),
         {"director",        "spawnPoint",    "target",      "lines",         "lineObjects",     "stageTitle",
          "stageSubtitle",   "showTitleCard", "startsStage", "noAutoAdvance", "hideStepObject1", "hideStepObject3",
          "hideStepObject2", "lighting",      "weather",     "audio",         "toggleSet",       "arrivalRadius",
          "audioStartTime",  "stageNumber",   "stepIndex",   "restartAudio"}},
        {ScenarioSetup::StaticClass(),
         {"director", "worldTitle", "worldKeyPrefix", "player", "startAvatarForm", "startAudio", "startLighting",
          "startToggleSet", "foundSteps", "orderedSteps", "stageSteps", "collected"}},
        {StepRangeActivator::StaticClass(),
         {"director", "hideInside", "applyOutside", "objects", "currentStep", "fromStep", "toStep", "fromIndex",
          "toIndex"}},
        {StepAudioBank::StaticClass(),
         {"audioObject1", "audioObject2", "audioObject3", "audioObject4", "audioObject5", "audioObject6",
          "audioObject7", "audioObject8", "audioObject9", "audioObject10", "audioObject11", "audioObject12",
          "audioObject13", "audioObject14", "audioObject15", "audioObject16"}},
        {ScenarioDirector::StaticClass(),
         {"walker",           "avatar",         "stepListReceiver", "stageMenu",         "sequenceTextPanel",
          "rangeActivators",  "weather",        "environmentPanel", "audioBank",         "currentStep",
          "worldTitle",       "worldKeyPrefix", "player",           "avatarFormName",    "steps",
          "stageSteps",       "audioName",      "lightingName",     "weatherName",       "toggleSetName",
          "marker",           "targetObject",   "markerAnchor",     "targetTransform",   "markerTransform",
          "playerTransform",  "distance",       "arrivalRadius",    "lineCount",         "lineSpacing",
          "hideFraction",     "lineShowing",    "hideDistance",     "farMargin",         "currentStepIndex",
          "currentStage",     "stageToSave",    "titleCard",        "titleText",         "titleDelay",
          "titleHold",        "titleFade",      "musicListSource",  "musicObjects",      "currentAudioObject",
          "lineThresholds",   "lineIndex",      "audioFadeRate",    "textFadeSeconds",   "textPanel",
          "lineText",         "textGroup",      "titleGroup",       "currentLineObject", "stepObject1",
          "stepObject2",      "stepObject3",    "toggle1",          "toggle2",           "toggle3",
          "toggle4",          "toggle5",        "toggle6",          "hasAdvanced",       "useActiveStep",
          "startStepOverride"}},
        {WorldSelectMenu::StaticClass(),
         {"shownWorld", "savedWorld", "menuRoot", "menuMusic", "nextScene", "descriptionText", "counterText",
          "confirmLabel", "slider", "nextPanel", "worldNames", "worldDescriptions", "nameText", "firstRun"}},
        {WorldContentActivator::StaticClass(), {"skipActivation", "worldIndex", "contentObjects"}},
        {StageSelectMenu::StaticClass(),
         {"steps", "stageSteps", "lockOverlay", "currentStepIndex", "shownStage", "currentStage", "stepCount",
          "stageCount", "subtitleText", "stageLabelText", "slider", "stageTitleText", "worldKeyPrefix", "loadOnConfirm",
          "activateOnConfirm"}},
    });
}

// These tests do without the prefabs and add bare components, so a director here holds just the
// values that a test gives it.
class StepRanges : public EngineTest {};

TEST_F(StepRanges, TheDirectorsNamesAndTheSetupsWorkListAreSetByASceneAndKeptByAClone) {
    AddObjects(R"(
        - name: Story
          components:
            - ScenarioDirector: {avatarFormName: avatarForm5, audioName: track3, lightingName: lighting1,
                                 weatherName: weatherRain, toggleSetName: toggleSet4}
        - {name: Step, components: [ScenarioStep]}
        - {name: Steps, components: [ScenarioSetup: {collected: [/Step, /Step]}]})");
    // The checks run on a copy, so a name must survive both the reading of the scene and the
    // cloning.
    const Ref<ScenarioDirector> director = Instantiate(At<ScenarioDirector>("Story"));
    EXPECT_EQ(director->avatarFormName, "avatarForm5");
    EXPECT_EQ(director->audioName, "track3");
    EXPECT_EQ(director->lightingName, "lighting1");
    EXPECT_EQ(director->weatherName, "weatherRain");
    EXPECT_EQ(director->toggleSetName, "toggleSet4");
    const Ref<ScenarioStep> step = At<ScenarioStep>("Step");
    // The same step is listed twice on purpose: the copy must keep the duplicate and still point
    // to the original step, which lies outside the copied object.
    EXPECT_THAT(Instantiate(At<ScenarioSetup>("Steps"))->collected, testing::ElementsAre(step, step));
}

TEST_F(StepRanges, ObjectsFollowTheDirectorsStepStrictlyInsideTheRange) {
    AddObjects(R"(
        - {name: Story, components: [ScenarioDirector]}
        - {name: Second, components: [ScenarioStep: {stepIndex: 1}]}
        - {name: Fourth, components: [ScenarioStep: {stepIndex: 3}]}
        - name: Gate
          components: [StepRangeActivator: {director: /Story, objects: [./Bar]}]
          children: [{name: Bar}])");
    const auto director = At<ScenarioDirector>("Story");
    const auto gate = At<StepRangeActivator>("Gate");
    struct Case {
        int fromIndex, toIndex;
        const char *fromStep, *toStep;
        bool hideInside, applyOutside;
        int step;
        bool before, after;
    };
    const Case cases[] = {
        {2, 5, nullptr, nullptr, false, false, 2, false, false},  // the bounds are outside
        {2, 5, nullptr, nullptr, false, false, 3, false, true},
        {2, 5, nullptr, nullptr, false, false, 4, false, true},
        {2, 5, nullptr, nullptr, false, true, 5, true, false},   // outside: the opposite state
        {2, 5, nullptr, nullptr, true, false, 3, true, false},   // hidden inside
        {2, 5, nullptr, nullptr, true, false, 1, false, false},  // outside: left alone
        {2, 5, nullptr, nullptr, true, true, 1, false, true},
        {0, 99999, nullptr, "Fourth", false, true, 2, false, true},  // a bound step replaces its index
        {0, 99999, nullptr, "Fourth", false, true, 3, true, false},
        {4, 99999, "Second", nullptr, false, true, 2, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(Format("{} to {}, at {}", row.fromStep ? row.fromStep : "-", row.toIndex, row.step));
        gate->fromIndex = row.fromIndex;
        gate->toIndex = row.toIndex;
        // A bound step counts with its own index and overrules the number. Fourth has index 3, so
        // it ends the range at 3 in spite of 99999. Second has index 1, so step 2 lies inside
        // although fromIndex is 4.
        gate->fromStep = row.fromStep ? At<ScenarioStep>(row.fromStep) : nullptr;
        gate->toStep = row.toStep ? At<ScenarioStep>(row.toStep) : nullptr;
        gate->hideInside = row.hideInside;
        gate->applyOutside = row.applyOutside;
        director->currentStepIndex = row.step;
        // The bar is put into a known state first, as some rows expect the refresh to leave it
        // exactly as it was.
        At("Gate/Bar")->SetActive(row.before);
        gate->RefreshRange();
        EXPECT_EQ(gate->currentStep, row.step);
        EXPECT_EQ(At("Gate/Bar")->activeSelf(), row.after);
    }

    // Without a director the last step read holds.
    gate->director = nullptr;
    // The director goes to step 0, which lies outside the range. The gate has lost its link and
    // stays at 2 from the last row, inside the range that begins after Second, so the bar remains
    // shown.
    director->currentStepIndex = 0;
    gate->RefreshRange();
    EXPECT_EQ(gate->currentStep, 2);
    EXPECT_TRUE(At("Gate/Bar")->activeSelf());
}

TEST_F(StepRanges, StepsBeforeTheFirstStageBelongToNone) {
    AddObjects(R"(
        - {name: Story, components: [ScenarioDirector]}
        - name: Steps
          components: [ScenarioSetup: {director: /Story}]
          children:
            - components: [ScenarioStep]
            - components: [ScenarioStep: {startsStage: true}]
            - active: false
              children: [{components: [ScenarioStep]}])");
    RunFrames();
    ExpectError("StageSelectMenu");  // the world cannot start without its stage picker, once its steps are numbered
    const auto setup = At<ScenarioSetup>("Steps");
    // The third step sits below an inactive child and must be found all the same. The size is
    // asserted because the lines below read up to place 2.
    ASSERT_EQ(setup->orderedSteps.size(), 3);
    EXPECT_EQ(setup->orderedSteps[2]->stepIndex, 2);
    EXPECT_EQ(setup->stageSteps.size(), 1);
    // The first step comes before any stage and gets -1. The second opens stage 0, and the third,
    // which starts none, stays in it.
    const int stages[] = {-1, 0, 0};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(setup->orderedSteps[i]->stageNumber, stages[i]) << i;
}

}  // namespace
}  // namespace orvenfold
