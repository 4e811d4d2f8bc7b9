#include "engine/core/content.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/project_folder.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/screen_search.h"
#include "game/common/progress_keys.h"
#include "game/flow/front_end/stage_select_menu.h"
#include "game/flow/old_front_end/immediate_menus.h"
#include "game/flow/old_front_end/scene_loaders.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr float secondsInEachScene = 10;  // the sanitizers are ten times slower
#else
constexpr float secondsInEachScene = 60;
#endif

std::vector<std::string> ContentFiles(std::string_view folder, std::string_view extension) {
    Content content;
    content.folders = {ProjectFolder() / "content"};
    return content.ListFiles(folder, extension);
}

std::string TestName(const testing::TestParamInfo<std::string>& test) {
    std::string name = test.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

class EveryScene : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, RunsWithoutAnError) {
    LoadScene(GetParam());
    RunSeconds(secondsInEachScene);
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        EXPECT_TRUE(transform->position().IsFinite()) << transform->DebugName();
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The options menu offers its stage picker only where a story has stages to pick, however the world was entered.
TEST_P(EveryScene, OffersStagesOnlyWhereThereAreSome) {
    for (const int storyStart : {0, 1}) {
        PlayerPrefs::SetInt(resumeFlagKey, storyStart);
        LoadScene(GetParam());
        RunSeconds(1);
        for (const Ref<StageSelectMenu>& picker : FindObjectsOfType<StageSelectMenu>()) {
            const Ref<Transform> button = picker->transform()->Find("Screen/Options/Home/Stages Button");
            if (!button || !button->gameObject()->activeSelf()) continue;
            EXPECT_THAT(picker->stageSteps.items(), testing::Not(testing::IsEmpty()))
                << picker->DebugName() << (storyStart ? ", at a story start" : ", at a restore start");
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Without a sky such a camera clears to its plain background colour, a flat band above the ground.
TEST_P(EveryScene, HasASkyForTheCamerasThatShowOne) {
    LoadScene(GetParam());
    RunFrames(2);
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->clearFlags == CameraClearFlags::Skybox) {
            EXPECT_TRUE(RenderSettings::skybox()) << camera->DebugName();
        }
    }
}

std::string PathOf(const ShownGraphic& shown) { return shown.graphic->gameObject()->DebugName(); }

Rect ScreenRectOf(const ShownGraphic& shown) {
    return TransformedBounds(shown.graphic->transform()->localToWorldMatrix(), shown.rect);
}

/// The canvas elements that can be seen, by their paths, but for the options menu's pages.
std::set<std::string> ShownBesideTheMenu(std::optional<Rect> within = {}) {
    std::set<std::string> paths;
    for (const ShownGraphic& shown : Global<Canvases>().LayOut()) {
        const Rect overlap = within ? Intersection(ScreenRectOf(shown), *within) : Rect(0, 0, 1, 1);
        if (overlap.width > 0 && overlap.height > 0 && !PathOf(shown).starts_with("/Menu/Screen/Options/")) {
            paths.insert(PathOf(shown));
        }
    }
    return paths;
}

// In every world, entered at a story's start and at a restore, the pause panel's buttons close up round those that the
// world hides and its card fits them; nothing else on the screen shows on it, and what it puts away comes back.
TEST_F(EngineTest, ThePausePanelStandsClosedUpAndClearInEveryWorld) {
    bool hinted = false;
    std::set<std::pair<float, float>> margins;  // above the first button and below the last, alike in all
    for (const std::string world : {"lantern_vale", "driftstone_isle", "open_downs", "three_trials"}) {
        for (const int storyStart : {0, 1}) {
            const std::string where = Format("worlds/{}{}", world, storyStart ? " at a story start" : "");
            PlayerPrefs::SetInt(resumeFlagKey, storyStart);
            LoadScene("worlds/" + world);
            RunSeconds(3);
            // The first flight shows a hint.
            if (const std::optional<Vector2> form = FindOnScreen("Form Button"); form && !hinted) {
                Tap(*form);
                hinted = RunUntil([] { return FindOnScreen("Hints/Message").has_value(); }, 8);
            }
            const std::set<std::string> before = ShownBesideTheMenu();
            Tap(FindOnScreen("Options Button").value());

            std::optional<Rect> card;
            std::vector<Rect> buttons;
            for (const ShownGraphic& shown : Global<Canvases>().LayOut()) {
                const std::string path = PathOf(shown);
                if (path == "/Menu/Screen/Options/Home") card = ScreenRectOf(shown);
                if (path.starts_with("/Menu/Screen/Options/Home/") && path.ends_with(" Button")) {
                    buttons.push_back(ScreenRectOf(shown));
                }
            }
            ASSERT_TRUE(card && buttons.size() >= 2) << where;
            const float gap = buttons[0].yMin() - buttons[1].yMax();
            for (size_t i = 2; i < buttons.size(); ++i) {
                EXPECT_NEAR(buttons[i - 1].yMin() - buttons[i].yMax(), gap, 0.01f) << where << ", above button " << i;
            }
            margins.insert(
                {std::round(card->yMax() - buttons.front().yMax()), std::round(buttons.back().yMin() - card->yMin())});
            EXPECT_THAT(ShownBesideTheMenu(card), testing::IsEmpty()) << where;

            Tap(FindOnScreen("Home/Back Button").value());
            EXPECT_THAT(ShownBesideTheMenu(), testing::IsSupersetOf(before)) << where;
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << where;
        }
    }
    EXPECT_EQ(margins.size(), 1u);
    EXPECT_TRUE(hinted);
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScene, testing::ValuesIn(ContentFiles("scenes", ".yaml")), TestName);

TEST(ContentScenes, TheScenesThatTheOlderFrontEndNamesExist) {
    const std::vector<std::string> scenes = ContentFiles("scenes", ".yaml");
    std::vector<std::string_view> named{additiveScene, levelListScene, transitionScene};
    named.insert(named.end(), LevelSelectMenu::levelSceneNames.begin(), LevelSelectMenu::levelSceneNames.end());
    named.insert(named.end(), ScenePickerGrid::pickerScenes.begin(), ScenePickerGrid::pickerScenes.end());
    for (const std::string_view scene : named) EXPECT_THAT(scenes, testing::Contains(std::string(scene)));
}

// Every script is played, twice, by tests/soak/same_seed_test.cpp.

}  // namespace
}  // namespace orvenfold
