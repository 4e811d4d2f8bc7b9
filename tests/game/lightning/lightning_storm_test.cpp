/*
 * Drives a storm by its schedule or by direct calls, and judges it by the bolts, lights, sky
 * exposure and thunder that result. The fixture starts the storm under a camera and then gives it
 * an emitter; its fixed 20 s interval keeps scheduled strikes out of the tests that call for
 * lightning themselves. The geometry test reads the newest bolt as soon as the call returns, while
 * the test of strike timing swaps in an emitter that only stores records.
 */
#include "game/lightning/lightning_storm.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "lightning_fixture.h"

namespace orvenfold {

/// Keeps the records that it is handed, and builds no bolts.
class StormRecordKeeper : public LightningEmitterBase {
public:
    // Holding the records keeps their random sources alive, so two strikes can't show the same
    // source address.
    List<Shared<BoltParameters>> records;

    void SpawnBolt(const Shared<BoltParameters>& record) override { records.Add(record); }

    REFLECT(StormRecordKeeper, LightningEmitterBase)
};

REGISTER(StormRecordKeeper)

namespace {

class Storm : public LightningFixture<> {
protected:
    Storm() {
        AddObjects(R"(
            - name: Eye
              tag: MainCamera
              components: [Camera: {farClipPlane: 10000}, CameraDepthTextureEnabler: {DepthMode: Depth}]
            - name: Storm
              components: [LightningStorm: {CloudOnlyChance: 0, StrikeIntervalRange: {Minimum: 20, Maximum: 20}}]
        )");
        RenderSettings::SetSkybox(sky);
        storm = At<LightningStorm>("Storm");
        // MakeEmitter runs frames before the assignment, so the storm starts without an emitter;
        // its first strike is still 20 s away.
        storm->BoltEmitter = emitter = MakeEmitter();
    }

    const Ref<Material> sky = Resources::Load<Material>("materials/skies/night");
    Ref<LightningStorm> storm;
    Ref<LightningEmitterBase> emitter;
};

TEST_F(Storm, StrikesOnScheduleAndFlashesACopyOfTheSky) {
    storm->ModifySkyboxExposure = true;
    storm->IntenseProbability = 1;
    // Fetches the skybox anew on each call, since the one in force is no longer the material that
    // the constructor set.
    const auto exposure = [] { return RenderSettings::skybox()->GetFloat("exposure"); };
    for (int strike = 0; strike < 2; ++strike) {
        // Each pass waits from the end of the last flash. If that comes at 20.4 s, the sky must be
        // quiet at 40.2 s and the next bolts must come by 40.5 s, so the interval can't be counted
        // from the start of a strike.
        RunSeconds(19.8f);
        EXPECT_EQ(exposure(), 0.35f);
        ASSERT_TRUE(RunUntil([&] { return !emitter->activeBolts().empty(); }, 0.3f));
        EXPECT_GE(exposure(), 1);
        ASSERT_TRUE(RunUntil([&] { return exposure() == 0.35f; }, 0.55f));
    }
    EXPECT_EQ(sky->GetFloat("exposure"), 1);
    EXPECT_EQ(storm->InitialSkyboxExposure(), 1);
    EXPECT_EQ(At<Camera>("Eye")->depthTextureMode, DepthTextureMode::Depth);
}

// With no camera the start fails before the schedule exists, and every later frame fails on the missing schedule:
// the storm strikes nothing, and says so.
TEST_F(Storm, WithoutACameraFailsAtTheStartAndEveryFrameAfter) {
    // The camera must be gone before the lone storm's first frame. With a schedule, its interval
    // of 0 would make it strike at once.
    DestroyImmediate(At("Eye"));
    AddObjects("[{name: Lone, components: [LightningStorm: {StrikeIntervalRange: {Minimum: 0, Maximum: 0}}]}]");
    const Ref<LightningStorm> lone = At<LightningStorm>("Lone");
    lone->BoltEmitter = emitter;
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("the Camera is not set"),
                                                     testing::HasSubstr("the LightningStormScheduler is not set")}));
    EXPECT_FALSE(lone->strikeInProgress);
    EXPECT_EQ(lone->nextStrikeTime, 0);
}

TEST_F(Storm, BoltsFallFromTheCloudsInViewEvenWhenTheCameraLooksDown) {
    for (const float pitch : {0.0f, 90.0f}) {
        At("Eye")->transform()->SetEulerAngles({pitch, 0, 0});
        for (int i = 0; i < 100; ++i) {
            storm->CallIntenseLightning();
            // Needs the fixture's CloudOnlyChance of 0: a cloud flash has no segment groups, so
            // there would be no trunk to read.
            const BoltSegment bolt = EndsOf(NewestTrunk(emitter));
            EXPECT_EQ(bolt.Start.y, 620);
            EXPECT_NEAR(bolt.Start.z, 1000, 1);
            EXPECT_TRUE(pitch == 90 || Vector3::Distance(bolt.Start, bolt.End) >= 500);
        }
        EXPECT_THAT(At("Eye")->transform()->rotation(), IsNear(Quaternion::Euler(pitch, 0, 0), 0.01f));
    }
}

TEST_F(Storm, BoltsOfAStrikeOutOfViewShareTheirStartAndFollowOneAnother) {
    const auto keeper = MakeEmitter<StormRecordKeeper>();
    storm->BoltEmitter = keeper;
    storm->AlwaysInView = false;
    storm->IntenseProbability = 1;
    storm->CloudOnlyChance = 0.5f;
    storm->StrikeIntervalRange = {0, 0};
    RunSeconds(60);

    // The records of one strike come together and share its random source.
    std::vector<std::vector<Shared<BoltParameters>>> strikes;
    for (const Shared<BoltParameters>& record : keeper->records) {
        if (strikes.empty() || strikes.back()[0]->Random != record->Random) strikes.emplace_back();
        strikes.back().push_back(record);
    }
    ASSERT_GT(strikes.size(), 100);
    std::set<std::size_t> counts;
    std::set<int> generations;
    for (const auto& bolts : strikes) {
        const std::size_t count = bolts.size();
        counts.insert(count);
        const BoltParameters& first = *bolts[0];
        EXPECT_EQ(first.Start.y, 620);
        EXPECT_THAT(std::abs(first.Start.x), testing::AllOf(testing::Ge(500), testing::Le(1000)));
        EXPECT_THAT(std::abs(first.Start.z), testing::AllOf(testing::Ge(500), testing::Le(1000)));
        const float life = first.LifeTime;
        if (count == 1) {
            EXPECT_THAT(life, testing::AllOf(testing::Ge(0.2f), testing::Le(0.5f)));
        } else {
            // Several bolts share a strike stretched by 1.05 to 1.25, so their lifetimes add up to
            // between 0.21 and 0.625 s. Three bolts of 0.15 s make 0.45 s and pass.
            EXPECT_THAT(life * count,
                        testing::AllOf(testing::Ge(0.2f * 1.05f - 1e-5f), testing::Le(0.5f * 1.25f + 1e-5f)));
        }
        EXPECT_EQ(first.Delay, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const BoltParameters& bolt = *bolts[i];
            generations.insert(bolt.Generations());
            EXPECT_EQ(bolt.Start, first.Start);
            EXPECT_EQ(bolt.LifeTime, life);
            EXPECT_EQ(bolt.TrunkWidth, 8);
            EXPECT_EQ(bolt.EndWidthMultiplier, 0.25f);
            EXPECT_EQ(bolt.GlowWidthMultiplier, 4);
            EXPECT_EQ(bolt.LightParameters->LightRange, 5000);
            EXPECT_EQ(bolt.LightParameters->LightShadowPercent, 1);
            EXPECT_EQ(bolt.LightParameters->LightIntensity, first.LightParameters->LightIntensity);
            EXPECT_THAT(bolt.LightParameters->LightIntensity, testing::AllOf(testing::Ge(2), testing::Le(8)));
            if (i == 0) continue;
            // Generations of 6, 0, 0 pass, and 6, 0, 6 fail.
            EXPECT_TRUE(bolt.Generations() == 0 || bolts[i - 1]->Generations() != 0) << "a cloud flash ends the bolts";
            // Undoes the spacing rule: a gap is 0.2 to 0.5 of the lifetime, divided by the number
            // of bolts still to come, this one included. With three bolts of 0.15 s, the second
            // follows after 0.015 to 0.0375 s and the third after another 0.03 to 0.075 s.
            const float step = (bolt.Delay - bolts[i - 1]->Delay) * static_cast<float>(count - i) / life;
            EXPECT_THAT(step, testing::AllOf(testing::Ge(0.2f - 1e-4f), testing::Le(0.5f + 1e-4f)));
        }
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(generations, (std::set<int>{0, 6}));
}

TEST_F(Storm, CloudFlashesTooFaintToLightAnythingDoNoHarm) {
    storm->CloudOnlyChance = 1;
    for (int i = 0; i < 1000; ++i) storm->CallNormalLightning();
    EXPECT_LT(LightCount(), emitter->activeBolts().size());
    EXPECT_TRUE(NewestBolt(emitter).groups.empty());
    // A second outlasts even a stretched strike of 0.625 s, so every light must have been given
    // back.
    RunSeconds(1);
    EXPECT_EQ(LightCount(), 0);
}

TEST_F(Storm, ThunderFollowsWithoutBoltsAndChangesItsClipWhenItCan) {
    storm->BoltEmitter = {};
    const auto roll = Resources::Load<AudioClip>("sounds/weather/thunder");
    const auto crack = Resources::Load<AudioClip>("sounds/weather/thunder_crack");
    const Ref<AudioSource> source = storm->GetComponent<AudioSource>();
    const auto nextThunder = [&] {
        // Silences the previous thunder, or the check at 0.6 s could hear it instead of the new
        // one, which is due between 0.6 and 2.6 s after the strike.
        source->Stop();
        storm->CallIntenseLightning();
        RunSeconds(0.6f);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(RunUntil([&] { return source->isPlaying(); }, 2));
        return storm->lastThunderClip;
    };
    // With the same clip twice there is no other to change to, and the choice must still come to
    // an end.
    storm->IntenseThunderSounds = {roll, roll};
    EXPECT_EQ(nextThunder(), roll);
    EXPECT_EQ(nextThunder(), roll);
    storm->IntenseThunderSounds = {roll, crack};
    for (const Ref<AudioClip>& clip : {crack, roll, crack, roll}) EXPECT_EQ(nextThunder(), clip);
}

}  // namespace
}  // namespace orvenfold
