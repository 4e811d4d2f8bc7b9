/*
 * Drives the front end's menus, intro, title and panel movers as a player would, reading back what
 * they leave in text fields, PlayerPrefs, the loaded scene and the screen. The fixture writes
 * empty scenes and puts one shared page of named objects into the current one; the helpers then
 * add the component under test, which points at those objects by path. A scene change takes the
 * page with it, so a test that goes on afterwards adds page and component anew. PlayerPrefs
 * outlive the change and carry the progress across.
 */
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system_info.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/text.h"
#include "game/common/progress_keys.h"
#include "game/flow/front_end/intro_sequence.h"
#include "game/flow/front_end/stage_select_menu.h"
#include "game/flow/front_end/title_screen.h"
#include "game/flow/front_end/world_select_menu.h"
#include "game/flow/hud/panel_movers.h"
#include "game/flow/hud/screen_space_tween_mover.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class FrontEndTest : public EngineTest {
protected:
    FrontEndTest() {
        // Each scene the menus can lead to needs a content file under its name. They hold no
        // objects, so whatever a test finds after a load it has put there itself.
        for (const auto scene : {menuSceneName, worldSceneName, resetSceneName}) {
            WriteContent(Format("scenes/{}.yaml", scene), "objects: []");
        }
        AddPage();
    }

    void AddPage() {
        // The paths in the helpers below, such as /Number or /Page, refer to these root names, so
        // a rename here has to be made there too. The page has to exist before the component that
        // points at it is added.
        AddObjects(R"(
            - {name: Number, components: [Text]}
            - {name: Name, components: [Text]}
            - {name: Words, components: [Text]}
            - {name: Label, components: [Text]}
            - {name: Page, components: [ScreenSpaceTweenMover: {element: .}]}
            - {name: Panel}
            - {name: Music, components: [AudioSource: {clip: sounds/interface/click, loop: true}]}
        )");
    }

    Ref<WorldSelectMenu> StartCarousel() {
        AddObjects(R"(
            - name: Carousel
              components:
                - WorldSelectMenu: {worldNames: [A, B, C, D], worldDescriptions: [a, b, c, d], counterText: /Number,
                    nameText: /Name, descriptionText: /Words, confirmLabel: /Label, slider: /Page, nextPanel: /Page,
                    menuRoot: /Page, menuMusic: /Music}
        )");
        RunFrames();
        const auto carousel = At<WorldSelectMenu>("Carousel");
        // The refresh is asked for outright, so the texts read next show the current world
        // whatever the frames before have drawn.
        carousel->RefreshWorld();
        return carousel;
    }

    Ref<StageSelectMenu> MakePicker() {
        AddObjects(R"(
            - name: Picker
              components:
                - StageSelectMenu: {stageLabelText: /Number, stageTitleText: /Name, subtitleText: /Words,
                    lockOverlay: /Panel, slider: /Page, worldKeyPrefix: vale, stageSteps: [./A, ./B, ./C]}
              children:
                - {name: A, components: [ScenarioStep: {stageTitle: A, stageSubtitle: a}]}
                - {name: B, active: false, components: [ScenarioStep: {stageTitle: B, stageSubtitle: b, stepIndex: 4}]}
                - {name: C, components: [ScenarioStep: {stageTitle: C, stageSubtitle: c, stepIndex: 7}]}
        )");
        const auto picker = At<StageSelectMenu>("Picker");
        // No frame is run here, so the steps are counted by hand before a test pages through them.
        picker->CountSteps();
        return picker;
    }

    Ref<TitleScreen> MakeTitle() {
        AddObjects(R"(
            - name: Title
              components:
                - TitleScreen: {titleRoot: /Page, menuMusic: /Music, panelB: /Panel, unlockSoundObject: /Music,
                    unlockedObject: /Page}
                - AudioSource: {playOnAwake: false}
        )");
        return At<TitleScreen>("Title");
    }

    // Joins number, name and words with bars, so one comparison catches a text that lags behind
    // the others: the first world reads "~ 1 ~|A|a".
    std::string Page() {
        return Format("{}|{}|{}", At<Text>("Number")->text, At<Text>("Name")->text, At<Text>("Words")->text);
    }
    std::string ConfirmLabel() { return At<Text>("Label")->text; }
    // Runs the game until the scene is loaded or the time is up. Time spent here counts, so two
    // calls in a row bracket the moment of a load: false after 2.9 and true within 0.5 more means
    // between 2.9 and 3.4 seconds.
    bool Reaches(std::string_view scene, float seconds) {
        return RunUntil([&] { return Application::loadedLevelName() == scene; }, seconds);
    }
};

TEST_F(FrontEndTest, CarouselWrapsAndOffersToContinueOnlyTheChosenWorld) {
    auto carousel = StartCarousel();
    EXPECT_EQ(Page(), "~ 1 ~|A|a");
    EXPECT_EQ(ConfirmLabel(), startLabel);
    carousel->PreviousWorld();
    // Going back from the first of four worlds wraps to the fourth, and the next step forward
    // wraps to the first again.
    EXPECT_EQ(Page(), "~ 4 ~|D|d");
    carousel->NextWorld();
    EXPECT_EQ(Page(), "~ 1 ~|A|a");
    // The page comes in from the side of the last step, and the flag of the other side has to be
    // cleared, since the step back came before.
    EXPECT_TRUE(carousel->slider->fromRight && !carousel->slider->fromLeft);

    carousel->NextWorld();
    carousel->ConfirmWorld();
    EXPECT_EQ(PlayerPrefs::GetInt(resumeFlagKey), 1);
    EXPECT_FALSE(Reaches(worldSceneName, 2.9f));
    ASSERT_TRUE(Reaches(worldSceneName, 0.5f));

    // The load has removed the first carousel and its page. The new carousel can know of world B
    // only through what was saved on confirming.
    AddPage();
    carousel = StartCarousel();
    EXPECT_EQ(Page(), "~ 2 ~|B|b");
    EXPECT_EQ(ConfirmLabel(), continueLabel);
    // Progress belongs to the chosen world alone: one step on, at C, the label offers a start
    // again.
    carousel->NextWorld();
    EXPECT_EQ(ConfirmLabel(), startLabel);
}

TEST_F(FrontEndTest, SavedWorldOutsideAListCountsAsAbsent) {
    // The carousel has four worlds and the activator three contents, so they judge a saved value
    // differently. Saved 3 is the carousel's last world but lies past W2, so the activator falls
    // back to its own worldIndex 1. Saved 0 counts as absent too: W1 is activated, not W0.
    for (const auto& [saved, shown, activated] : {std::tuple{-1, 0, 1}, {0, 0, 1}, {2, 2, 2}, {3, 3, 1}, {4, 0, 1}}) {
        SCOPED_TRACE(saved);
        // Loading the scene afresh drops the objects of the row before, whose names would
        // otherwise be there twice.
        LoadScene(menuSceneName);
        AddPage();
        PlayerPrefs::SetInt(savedWorldKey, saved);
        AddObjects(R"(
            - name: Worlds
              components: [WorldContentActivator: {worldIndex: 1, contentObjects: [./W0, ./W1, ./W2]}]
              children: [{name: W0, active: false}, {name: W1, active: false}, {name: W2, active: false}]
        )");
        const auto carousel = StartCarousel();
        EXPECT_EQ(carousel->shownWorld, shown);
        EXPECT_EQ(carousel->firstRun, shown == 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(At(Format("Worlds/W{}", i))->activeSelf(), i == activated);
        // A value out of range is passed over when read but not corrected in the store.
        EXPECT_EQ(PlayerPrefs::GetInt(savedWorldKey), saved);
    }
}

TEST_F(FrontEndTest, StagesBeyondTheHighestAreLocked) {
    const auto picker = MakePicker();
    // Stages count from zero here while the page counts from one, so a highest stage of 1 opens A
    // and B and locks C, shown as "~ 3 ~".
    PlayerPrefs::SetInt(highestStageKey("vale"), 1);
    picker->NextStage();
    EXPECT_EQ(Page(), "~ 2 ~|B|b");
    EXPECT_FALSE(At("Panel")->activeSelf());
    picker->NextStage();
    EXPECT_EQ(Page(), Format("~ 3 ~|{}|", lockedStageTitle));
    EXPECT_TRUE(At("Panel")->activeSelf());
    picker->NextStage();
    EXPECT_EQ(Page(), "~ 1 ~|A|a");
    picker->OpenShownStage();
    // Opening the first stage must not lower the highest one: it stays 1 although stage 0 is
    // shown.
    EXPECT_EQ(PlayerPrefs::GetInt(highestStageKey("vale")), 1);

    PlayerPrefs::SetInt(unlockAllKey, 1);
    // From stage 0 back wraps to stage 2. With everything unlocked its title is shown, and opening
    // it raises the saved highest stage from 1 to 2.
    picker->PreviousStage();
    EXPECT_EQ(Page(), "~ 3 ~|C|c");
    picker->OpenShownStage();
    EXPECT_EQ(PlayerPrefs::GetInt(highestStageKey("vale")), 2);
}

TEST_F(FrontEndTest, ConfirmingAStageSavesItsFirstStepAndAResetKeepsItOpen) {
    auto picker = MakePicker();
    PlayerPrefs::SetInt(highestStageKey("vale"), 1);
    picker->NextStage();
    // Loading is held back at first, because the activated step could not be looked at once the
    // scene had changed.
    picker->loadOnConfirm = false;
    picker->activateOnConfirm = true;
    picker->ConfirmStage();
    EXPECT_TRUE(At("Picker/B")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(currentStageKey("vale")), 1);
    // The stage's index and its first step are separate values: B is stage 1, but its stepIndex is
    // 4, and that is what the resume key gets.
    EXPECT_EQ(PlayerPrefs::GetInt(resumeStepKey("vale")), 4);
    picker->loadOnConfirm = true;
    picker->ConfirmStage();
    ASSERT_TRUE(Reaches(worldSceneName, 0.1f));

    AddPage();
    MakePicker()->ResetWorldProgress();
    EXPECT_TRUE(Reaches(menuSceneName, 1));
    EXPECT_EQ(PlayerPrefs::GetInt(currentStageKey("vale")), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(resumeStepKey("vale")), 0);
    // The reset clears the place reached, not the right to enter: stage and step go to 0, the
    // highest stage stays 1.
    EXPECT_EQ(PlayerPrefs::GetInt(highestStageKey("vale")), 1);
}

TEST_F(FrontEndTest, IntroRevealsInTurnAndLeavesHalfFaded) {
    AddObjects(R"(
        - {name: A, active: false, components: [MeshRenderer: {material: {color: [1, 0, 0]}}]}
        - {name: B, active: false, components: [MeshRenderer: {material: {}}]}
        - {name: C, components: [MeshRenderer: {material: {}, enabled: false}]}
        - name: Intro
          components: [IntroSequence: {introObject1: /A, introObject2: /B, introObject3: /C, introSound: /Music}]
    )");
    // The checks fall at 1.1, 1.3 and 1.5 seconds, each between two reveals. A and B appear by
    // activating the object, C by enabling its renderer, which is why C starts active.
    RunSeconds(1.1f);
    EXPECT_TRUE(At("A")->activeSelf() && !At("B")->activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(At("B")->activeSelf() && !At<Renderer>("C")->enabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(At<Renderer>("C")->enabled());

    // The material is held here because A goes with its scene; the reference lets the colour be
    // read after the load. At that moment alpha is about 0.52, so the scene changes halfway
    // through the fade.
    const Ref<Material> material = At<Renderer>("A")->material();
    EXPECT_FALSE(Reaches(menuSceneName, 2.6f));
    EXPECT_TRUE(Reaches(menuSceneName, 0.3f));
    EXPECT_THAT(material->color(), IsNear(Color(1, 0, 0, 0.52f), 0.02f));
}

TEST_F(FrontEndTest, TitleFitsTheResolutionToTheDevice) {
    const auto title = MakeTitle();
    const std::pair<std::vector<int>, Vector2> rows[] = {
        {{17}, {960, 540}},
        {{18, 21, 22, 14, 10003}, {640, 360}},
        {{25, 26, 10001}, {852, 480}},
        {{19, 20, 23, 24, 27, 28, 10002}, {768, 576}},
    };
    for (const auto& [generations, size] : rows) {
        for (const int generation : generations) {
            // Every generation starts from 960 by 540 again, so a size left by the one before
            // cannot pass for a result. For generation 17 the expected size is this very one.
            Screen::SetResolution(960, 540, false);
            Global<DeviceSettings>().deviceGeneration = static_cast<DeviceGeneration>(generation);
            title->TitleStart();
            RunFrames(2);
            EXPECT_EQ(Screen::size(), size) << generation;
        }
    }

    const Vector2 presets[] = {{640, 360},  {852, 480},  {1024, 576}, {1136, 640}, {640, 360},   {852, 480},
                               {1024, 576}, {1136, 640}, {768, 576},  {1024, 768}, {1536, 1152}, {2048, 1536}};
    for (int i = 0; i < 12; ++i) {
        Screen::SetResolution(960, 540, false);
        // The twelve preset methods are called by name, numbered from one, so i = 0 sends
        // ResolutionPreset1 and expects 640 by 360.
        title->SendMessage(Format("ResolutionPreset{}", i + 1));
        RunFrames(2);
        EXPECT_EQ(Screen::size(), presets[i]) << i + 1;
    }
}

TEST_F(FrontEndTest, TitleButtonsLeadOnWithOrWithoutProgress) {
    const struct {
        const char* button;
        bool waits, keepsProgress;
        int resumeFlag, gameStart;
        std::string_view scene;
    } rows[] = {
        {"ContinueGame", true, true, 1, 3, worldSceneName},
        {"StartFreshDelayed", true, true, 0, 0, worldSceneName},
        {"NewGame", false, false, 1, 3, worldSceneName},
        {"ResetAll", false, false, 0, 0, resetSceneName},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        LoadScene(menuSceneName);
        AddPage();
        PlayerPrefs::DeleteAll();
        const auto title = MakeTitle();
        // Unlocking the extras first gives each button some progress to keep or wipe; without it a
        // missing key would prove nothing.
        title->UnlockExtrasButton();
        title->SendMessage(row.button);
        // Reads both ways: a button that waits must not have arrived after 2.9 seconds, one that
        // does not wait must have. The next line then holds for both kinds.
        EXPECT_NE(Reaches(row.scene, 2.9f), row.waits);
        EXPECT_TRUE(Reaches(row.scene, 0.5f));
        for (const auto key : {discoveryKey1, discoveryKey10, discoveryKey11, discoveryKey12}) {
            EXPECT_EQ(PlayerPrefs::HasKey(key), row.keepsProgress);
        }
        EXPECT_EQ(PlayerPrefs::GetInt(resumeFlagKey), row.resumeFlag);
        EXPECT_EQ(PlayerPrefs::GetInt(gameStartKey), row.gameStart);
    }
}

TEST_F(FrontEndTest, TitleIsReadyTwoSecondsAfterTheWorldIsThere) {
    const auto title = MakeTitle();
    RunSeconds(1.9f);
    EXPECT_FALSE(title->ready);
    RunSeconds(1.1f);
    EXPECT_NEAR(title->fadeLevel, 0.63f, 0.03f);
}

TEST_F(FrontEndTest, PageSlidesInFromTheFirstFlaggedEdgeEvenWhilePaused) {
    const auto mover = At<ScreenSpaceTweenMover>("Page");
    Time::SetTimeScale(0);
    for (const auto& [right, left, top, start] : {std::tuple{true, true, true, Vector3(960, 0, 0)},
                                                  {false, true, true, {-960, 0, 0}},
                                                  {false, false, true, {0, 960, 0}},
                                                  {false, false, false, {0, -540, 0}}}) {
        // Lets the slide of the row before finish, and with the time scale at 0 that works only if
        // the slide runs on unscaled time. In the first row the page simply rests at zero.
        RunSeconds(0.35f);
        EXPECT_THAT(mover->transform()->position(), IsNear(Vector3::zero));
        // The flags are asked in the order right, left, top, with the bottom edge when none is
        // set. With all three set the page starts at x = 960, so right wins.
        std::tie(mover->fromRight, mover->fromLeft, mover->fromTop) = std::tie(right, left, top);
        mover->SlideIn();
        EXPECT_THAT(mover->transform()->position(), IsNear(start));
    }
}

TEST_F(FrontEndTest, RowOfPanelButtonsKeepsOneMarker) {
    AddObjects(R"(
        - name: Row
          children:
            - name: Now
              components: [MoveObjectByTween: {panel: /Panel, targetX: 0.5, enterFromLeft: true, objectToHide: /Page}]
              children: [{name: Selected, active: false}]
            - name: Later
              components: [ActivateOnArrival: {panel: /Panel, targetX: 0.25, delay: 1}]
              children: [{name: Selected}]
    )");
    const Ref<Transform> panel = At("Panel")->transform();
    panel->SetPosition({0, 0.3f, 2});
    At<MoveObjectByTween>("Row/Now")->Show();
    // Only x jumps to the left edge; height and depth stay as they were until the slide, which
    // ends at depth 0 and leaves the height at 0.3.
    EXPECT_THAT(panel->position(), IsNear(-1, 0.3f, 2));
    EXPECT_TRUE(At("Row/Now/Selected")->activeSelf());
    EXPECT_FALSE(At("Row/Later/Selected")->activeSelf() || At("Page")->activeSelf());

    At<ActivateOnArrival>("Row/Later")->Arrive();
    RunSeconds(0.9f);
    EXPECT_THAT(panel->position(), IsNear(0.5f, 0.3f, 0));
    // Arrive clears the markers of the row at once but sets its own only after the delay of 1
    // second, so at 0.9 seconds none is lit and the panel still stands at the first button's
    // target.
    EXPECT_FALSE(At("Row/Now/Selected")->activeSelf() || At("Row/Later/Selected")->activeSelf());
    RunSeconds(0.7f);
    EXPECT_THAT(panel->position(), IsNear(0.25f, 0.3f, 0));
    EXPECT_TRUE(At("Row/Later/Selected")->activeSelf());
}

}  // namespace
}  // namespace orvenfold
