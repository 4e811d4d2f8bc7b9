#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keyboard_fingers.h"
#include "app/script/script.h"
#include "engine/core/class_info.h"
#include "engine/core/content.h"
#include "engine/core/holdings.h"
#include "engine/core/stage.h"
#include "engine/platform/application.h"
#include "engine/render/frame/picture_target.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text/typeface.h"
#include "soak/soak.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Bytes that the program holds on the heap now, less the spare room that the engine keeps for its objects.
size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks - detail::SpareStorage();
#endif
}

/// What a scene leaves behind: every count that the engine keeps of what it owns, by name.
using Tally = std::map<std::string, long>;

Tally TakeTally() {
    Tally tally;
    for (const auto& [name, count] : ClassInfo::Census()) tally[std::string(name)] = count;
    for (const std::string& name : Resources::HeldNames()) tally["loaded " + name] = 1;
    for (const auto& [name, count] : Global<Holdings>().Now()) tally[name] = count;
    return tally;
}

/// The lines that differ.
std::string Differences(const Tally& before, const Tally& after) {
    std::string lines;
    Tally both = before;
    both.insert(after.begin(), after.end());
    for (const auto& [name, unused] : both) {
        const long was = before.contains(name) ? before.at(name) : 0;
        const long is = after.contains(name) ? after.at(name) : 0;
        if (was != is) lines += Format("  {}: {} then {}\n", name, was, is);
    }
    return lines;
}

/// What the engine makes when something first needs it and then keeps for good: the font files (for the process), the
/// default material with its shader, and the picture's target (for the runtime). Made before the first count, so that
/// both counts have them, whichever scene first asks.
void MakeWhatIsKeptForGood() {
    for (const Font font : {Font::Sans, Font::Serif, Font::Mono}) {
        for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) Typeface::Get(font, style);
    }
    Material::Default();
    PictureTarget();
}

/// What the heap may grow by. What stays at the most that some scene needed falls within it: the capacity that the
/// engine's lists keep (running components, the physics solver's pools, due timers) and the descriptions of classes
/// first read from a file, some 140 KB after the worlds and every demo, and about 1 KB for each later round of them.
/// Something that every change left behind would pass it in the full form at 2 KB a change.
constexpr size_t heapGrowthAllowed = 256 * 1024;

constexpr std::string_view worldNames[] = {"The Lantern Vale", "Driftstone Isle", "The Open Downs", "The Three Trials"};

class SceneChanges : public EngineTest {
protected:
    SceneChanges() {
        Global<Stages>().Schedule(Stage::SceneChange, [this] { ++changes_; });
    }

    /// Plays a script's lines on this runtime, through the game's input alone.
    void Play(const std::string& text) {
        const Controls controls = Controls::Load();
        KeyboardFingers keyboard(controls);
        Hands hands(controls.stick, [&] {
            keyboard.Update();
            RunFrames();
        });
        Script(text, "scene_changes.txt").Play(hands);
    }

    /// From the title through the carousel into a world, and back through the options menu to the title: five changes.
    void VisitWorld(int world) {
        std::string script = Format(R"(
            wait until scene title
            wait 1
            tap Play
            wait until text "{}"
            wait 1
        )",
                                    worldNames[world > 0 ? world - 1 : 0]);
        if (world > 0) script += "press right\n";
        script += Format(R"(
            wait until text "{}" within 2
            press return
            wait until scene world
            wait until not scene world within 10
            wait 4
            press escape
            tap "Worlds Button"
            wait until scene menu
            wait 1
            press escape
            wait until scene title
        )",
                         worldNames[world]);
        Play(script);
    }

    void Visit(std::string_view scene) {
        Application::LoadLevel(scene);
        RunSeconds(secondsInADemo);
    }

    static constexpr float secondsInADemo = 2;
    /// The older front end loads the backdrop beside its list, and is left out with it, so that the round of demos
    /// ends at the title on the fiftieth change.
    static constexpr std::string_view partsOfOtherScenes[] = {"backdrop", "level_list"};
    int changes_ = 0;
};

TEST_F(SceneChanges, FiftyLeaveWhatFiveLeft) {
    MakeWhatIsKeptForGood();
    LoadScene("title");
    changes_ = 0;
    VisitWorld(0);
    ASSERT_EQ(changes_, 5);
    RunSeconds(2);
    const Tally afterFive = TakeTally();
    const size_t heapAfterFive = HeapInUse();

    for (int world = 1; world < 4; ++world) VisitWorld(world);
    if (IsLongSoak()) {
        for (const std::string& scene : Global<Content>().ListFiles("scenes/demos", ".yaml")) {
            if (std::ranges::count(partsOfOtherScenes, scene) == 0) Visit("demos/" + scene);
        }
        Visit("title");
    }
    EXPECT_EQ(changes_, SoakLength(20, 50));
    RunSeconds(2);
    const Tally afterFifty = TakeTally();
    const size_t heapAfterFifty = HeapInUse();
    EXPECT_EQ(Differences(afterFive, afterFifty), "");
    RecordProperty("heapAfterFive", std::to_string(heapAfterFive));
    RecordProperty("heapAfterFifty", std::to_string(heapAfterFifty));
    EXPECT_LE(heapAfterFifty, heapAfterFive + heapGrowthAllowed) << "bytes on the heap";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvenfold
