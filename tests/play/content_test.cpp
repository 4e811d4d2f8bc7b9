#include "engine/core/content.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/project_folder.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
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
