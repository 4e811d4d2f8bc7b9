#include "game/lightning/lightning_storm.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "lightning_fixture.h"

namespace orvenfold {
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
        storm->BoltEmitter = emitter = MakeEmitter();
    }

    const Ref<Material> sky = Resources::Load<Material>("materials/skies/night");
    Ref<LightningStorm> storm;
    Ref<LightningEmitterBase> emitter;
};

TEST_F(Storm, StrikesOnScheduleAndFlashesACopyOfTheSky) {
    storm->ModifySkyboxExposure = true;
    storm->IntenseProbability = 1;
    const auto exposure = [] { return RenderSettings::skybox()->GetFloat("exposure"); };
    for (int strike = 0; strike < 2; ++strike) {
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

TEST_F(Storm, BoltsFallFromTheCloudsInViewEvenWhenTheCameraLooksDown) {
    for (const float pitch : {0.0f, 90.0f}) {
        At("Eye")->transform()->SetEulerAngles({pitch, 0, 0});
        for (int i = 0; i < 100; ++i) {
            storm->CallIntenseLightning();
            const BoltSegment bolt = EndsOf(NewestTrunk(emitter));
            EXPECT_EQ(bolt.Start.y, 620);
            EXPECT_NEAR(bolt.Start.z, 1000, 1);
            EXPECT_TRUE(pitch == 90 || Vector3::Distance(bolt.Start, bolt.End) >= 500);
        }
        EXPECT_THAT(At("Eye")->transform()->rotation(), IsNear(Quaternion::Euler(pitch, 0, 0), 0.01f));
    }
}

TEST_F(Storm, CloudFlashesTooFaintToLightAnythingDoNoHarm) {
    storm->CloudOnlyChance = 1;
    for (int i = 0; i < 1000; ++i) storm->CallNormalLightning();
    EXPECT_LT(LightCount(), emitter->activeBolts().size());
    EXPECT_TRUE(NewestBolt(emitter).groups.empty());
    RunSeconds(1);
    EXPECT_EQ(LightCount(), 0);
}

TEST_F(Storm, ThunderFollowsAndChangesItsClipWhenItCan) {
    const auto roll = Resources::Load<AudioClip>("sounds/weather/thunder");
    const auto crack = Resources::Load<AudioClip>("sounds/weather/thunder_crack");
    const Ref<AudioSource> source = storm->GetComponent<AudioSource>();
    const auto nextThunder = [&] {
        source->Stop();
        storm->CallIntenseLightning();
        RunSeconds(0.6f);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(RunUntil([&] { return source->isPlaying(); }, 2));
        return storm->lastThunderClip;
    };
    storm->IntenseThunderSounds = {roll, roll};
    EXPECT_EQ(nextThunder(), roll);
    EXPECT_EQ(nextThunder(), roll);
    storm->IntenseThunderSounds = {roll, crack};
    for (const Ref<AudioClip>& clip : {crack, roll, crack, roll}) EXPECT_EQ(nextThunder(), clip);
}

}  // namespace
}  // namespace orvenfold
