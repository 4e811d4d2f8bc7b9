#include <climits>
#include <span>

#include "engine/core/content.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/saved_values.h"
#include "engine/ui/canvas/rect_transform.h"
#include "game/common/progress_keys.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

constexpr int storyWorld = 0, freeWorld = 2, levelWorld = 3;

#ifdef __SANITIZE_ADDRESS__
constexpr size_t keysAtOnce = 16;  // the sanitizers are ten times slower, so they get each group in one go
#else
constexpr size_t keysAtOnce = 1;
#endif

using Keys = std::span<const std::string_view>;

struct Spoiler {
    std::string_view name;
    SavedValue forInteger, forFloat;
};
constexpr Spoiler spoilers[] = {{"negative", -7, -7.0f}, {"huge", INT_MAX, 3e38f}, {"wrongly typed", 1.5f, 2}};

/// Goes through the real scenes by touch, once for each key and each bad value.
class SpoiltValues : public EngineTest {
protected:
    /// Growing the landscapes is most of what a load costs, and no saved value has a part in it.
    SpoiltValues() {
        for (const std::string& name : Global<Content>().ListFiles("terrains", ".yaml")) {
            WriteContent(Format("terrains/{}.yaml", name), "{size: [640, 100, 640], resolution: 33, base: 18}");
        }
    }

    /// The world is one that reads these keys, and the page is the one of its options that depends on them.
    void Survives(int world, std::string_view page, const std::vector<std::string_view>& keys) {
        for (size_t first = 0; first < keys.size(); first += keysAtOnce) {
            const Keys spoilt = Keys(keys).subspan(first, std::min(keysAtOnce, keys.size() - first));
            for (const Spoiler& spoiler : spoilers) {
                SCOPED_TRACE(Format("{} is {}", spoilt.front(), spoiler.name));
                SaveSoundValues(world);
                for (const std::string_view key : spoilt)
                    Save(key, key == controlSizeKey ? spoiler.forFloat : spoiler.forInteger);
                ASSERT_NO_FATAL_FAILURE(Visit(page));
                ASSERT_NO_FATAL_FAILURE(StartNewGame());
                EXPECT_FALSE(PlayerPrefs::HasKey(savedPositionZKey));
                EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            }
        }
        // Nothing is left of any of them, so one look at the new game does for all.
        Press("Screen/Pages/Confirm");
        AwaitScene("worlds/lantern_vale");
    }

private:
    static void SaveSoundValues(int world) {
        PlayerPrefs::SetInt(savedWorldKey, world);
        for (const auto key : {savedPositionXKey, savedPositionYKey, savedPositionZKey}) PlayerPrefs::SetInt(key, 70);
    }

    static void Save(std::string_view key, const SavedValue& value) {
        if (const int* integer = std::get_if<int>(&value)) return PlayerPrefs::SetInt(key, *integer);
        PlayerPrefs::SetFloat(key, std::get<float>(value));
    }

    /// Into the saved world, to a page of its options and out to the carousel.
    void Visit(std::string_view page) {
        LoadScene("world");  // not by the carousel's button, which would write two of the keys anew
        ASSERT_NO_FATAL_FAILURE(AwaitScene("worlds/"));
        if (PlayerPrefs::HasKey(photoCounterKey)) {
            Press("HUD/Controls/Photo Button");
            Await([&] { return At("Menu/Screen")->activeSelf(); });  // a photograph hides it
        }
        Press("Menu/Screen/Options Button");
        Press(Format("Menu/Screen/Options/Home/{} Button", page));
        Press(Format("Menu/Screen/Options/{}/Back Button", page));
        Press("Menu/Screen/Options/Home/Worlds Button");
        AwaitScene("menu");
    }

    void StartNewGame() {
        Press("Screen/Pages/Back Button");
        ASSERT_NO_FATAL_FAILURE(AwaitScene("title"));
        Press("Screen/Pages/Main/New Game");
        Press("Screen/Pages/Warning/Erase and Start");
        AwaitScene("menu");
    }

    void Press(std::string_view path) {
        ASSERT_TRUE(At(path)->activeInHierarchy()) << path;
        const Ref<RectTransform> rect = At<RectTransform>(path);
        const Vector3 middle = rect->transform()->TransformPoint(rect->rect().center());
        Tap({middle.x, middle.y});
    }

    void AwaitScene(std::string_view start) {
        Await([&] { return Application::loadedLevelName().starts_with(start); });
    }

    /// In long frames, to get through the pauses cheaply.
    void Await(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 30 && !condition(); ++frame) RunFrames(1, 0.3f);
        ASSERT_TRUE(condition()) << "in " << Application::loadedLevelName();
        RunFrames(2);
    }
};

TEST_F(SpoiltValues, OfAStory) {
    Survives(storyWorld, "Stages",
             {resumeStepKey("vale"), currentStageKey("vale"), highestStageKey("vale"), unlockAllKey, savedWorldKey,
              resumeFlagKey});
}

TEST_F(SpoiltValues, OfTheLevels) {
    Survives(levelWorld, "Levels", {highestLevelKey, currentLevelKey, modelStateKey, modelToggleKeyA, modelToggleKeyB});
}

TEST_F(SpoiltValues, OfThePosition) {
    Survives(freeWorld, "Nature", {savedPositionXKey, savedPositionYKey, savedPositionZKey});
}

TEST_F(SpoiltValues, OfTheDiscoveries) { Survives(levelWorld, "Nature", {discoveryKeys.begin(), discoveryKeys.end()}); }

TEST_F(SpoiltValues, OfTheOptions) {
    Survives(levelWorld, "Controls",
             {controlSizeKey, "hudX.Jump", "hudY.Jump", photoCounterKey, hintShownKey1, hintShownKey2, hintShownKey3,
              extrasGrantedKey, twoWayOptionKey, gameStartKey});
}

}  // namespace
}  // namespace orvenfold
