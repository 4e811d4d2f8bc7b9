#include "engine/render/material.h"
#include "game/scene_behaviours/timing/timed_actions.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A material that nothing holds is read afresh after each collection, so it tells the frames in which one happened.
class GarbageCollector : public EngineTest {
protected:
    std::vector<int> CollectionFrames(int interval, int frames) {
        WriteContent("materials/loose.yaml", "gloss: 1");
        Make<PeriodicGarbageCollector>(
            [interval](PeriodicGarbageCollector& collector) { collector.interval = interval; });
        std::vector<int> collected;
        int64_t id = Resources::Load<Material>("materials/loose").id();
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            const int64_t now = Resources::Load<Material>("materials/loose").id();
            if (now != id) collected.push_back(Time::frameCount());
            id = now;
        }
        return collected;
    }
};

TEST_F(GarbageCollector, ReleasesUnusedAssetsInEveryFrameThatIsAMultipleOfItsInterval) {
    const std::pair<int, std::vector<int>> cases[] = {
        {30, {30, 60, 90}},
        {-4, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92}},
        {0, {}},  // only in frame 0, which has gone by
    };
    for (const auto& [interval, frames] : cases) {
        Restart();
        EXPECT_EQ(CollectionFrames(interval, 95), frames) << interval;
    }
}

}  // namespace
}  // namespace orvenfold
