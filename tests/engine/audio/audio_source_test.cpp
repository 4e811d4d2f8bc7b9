/*
 * Checks playback in two ways. Without a device the game clock alone moves a source, so its time
 * and state can be compared with simple sums. With the loopback device the mix itself is measured
 * for level, side and pitch. The last tests cover where the two meet: sources that are not heard,
 * too few channels, and a device that lags behind the clock.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/loopback_test.h"

namespace orvenfold {
namespace {

/// No device: only the clock drives these sources.
class SilentSourceTest : public EngineTest {
protected:
    SilentSourceTest() {
        AddObjects(R"(
            - name: Source
              components: [AudioSource: {playOnAwake: false, clip: {length: 2, layers: [{frequency: 440}]}}]
        )");
        source = At<AudioSource>("Source");
    }

    Ref<AudioSource> source;
};

TEST_F(SilentSourceTest, KeepsUnscaledTimeAtItsPitchAndEnds) {
    // Stopping game time must not stop the sound.
    Time::SetTimeScale(0);
    source->Play();
    RunSeconds(1);
    EXPECT_NEAR(source->time(), 1, 0.001);
    source->pitch = 2;
    // 1 + 0.45 * 2 = 1.9 is still inside the clip of two seconds; another 0.1 takes it past the
    // end, and the time goes back to 0.
    RunSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(SilentSourceTest, LoopsAfterItsDelay) {
    source->loop = true;
    source->PlayDelayed(1);
    // Waiting for the delay already counts as playing.
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(3.5f);
    // Of the 3.5 seconds one is delay, and the other 2.5 wrap round the clip of two seconds to
    // 0.5.
    EXPECT_NEAR(source->time(), 0.5, 0.02);
}

TEST_F(SilentSourceTest, PlayRestartsUnlessATimeWasSetForIt) {
    // A time set on a stopped source stays put while frames pass and is where Play begins. It
    // serves for one Play: the next begins at 0.
    source->SetTime(1.5f);
    RunFrames(5);
    source->Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(source->time(), 1.75, 0.001);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    source->SetTime(1);
    source->Play();
    EXPECT_EQ(source->time(), 1);
}

TEST_F(SilentSourceTest, OnlyAnotherClipStopsIt) {
    source->Play();
    RunSeconds(0.5f);
    // Setting the clip it already has must not disturb the playback.
    source->SetClip(source->clip());
    EXPECT_NEAR(source->time(), 0.5, 0.001);
    source->SetClip(Resources::Load<AudioClip>("sounds/interface/chime"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSourceTest, OneShotsCountAsPlayingAndNeverLoop) {
    source->loop = true;
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(source->clip());
    // The one-shot holds on to its own clip, so taking the clip from the source does not end it.
    source->SetClip(nullptr);
    RunSeconds(1.9f);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSourceTest, DeactivationStopsItAndActivationPlaysOnAwake) {
    source->Play();
    At("Source")->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on an inactive object has no effect, not even later.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->playOnAwake = true;
    At("Source")->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SilentSourceTest, VolumeClamps) {
    // NaN needs its own case because every ordered comparison with it is false.
    for (const auto& [given, kept] : {std::pair{1.5f, 1.0f}, {-0.1f, 0.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.0f}}) {
        source->SetVolume(given);
        EXPECT_EQ(source->volume(), kept);
    }
}

class HeardSourceTest : public LoopbackTest {
protected:
    HeardSourceTest() {
        AddObjects(R"(
            - {name: Ears, components: [AudioListener: {}]}
            - {name: Source, components: [AudioSource: {clip: tone, loop: true}]}
        )");
        source = At<AudioSource>("Source");
    }

    // Play starts the tone afresh, so each place is measured over the same part of it.
    Heard ListenTo(Vector3 position) {
        source->transform()->SetPosition(position);
        source->Play();
        return Listen();
    }

    Ref<AudioSource> source;
};

TEST_F(HeardSourceTest, FollowsVolumeAndPitchAndFallsSilentWhenDestroyed) {
    const Heard full = Listen();
    EXPECT_GT(full.level(), 0.2);
    // A crossing more or less in 0.2 seconds shifts the result by 5 Hz, which the tolerance of 6
    // allows for.
    EXPECT_NEAR(full.frequency, 440, 6);
    source->SetVolume(0.25f);
    source->pitch = 1.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.level() / full.level(), 0.25, 0.02);
    EXPECT_NEAR(changed.frequency, 660, 6);
    EXPECT_GT(Listen(2).level(), 0.2 * full.level()) << "it loops";
    Destroy(At("Source"));
    EXPECT_LT(Listen().level(), silent);
}

TEST_F(HeardSourceTest, ComesFromItsSideOfTheListenerAsFarAsItIsSpatial) {
    // Without spatial blend neither the distance nor the side may matter, even 100 units to the
    // right.
    const Heard flat = ListenTo({100, 0, 0});
    EXPECT_NEAR(flat.left / flat.right, 1, 0.02);
    source->spatialBlend = 0.3f;
    const Heard blended = ListenTo({2, 0, 0});
    source->spatialBlend = 1;
    const Heard spatial = ListenTo({2, 0, 0});
    EXPECT_GT(spatial.right, 3 * spatial.left);
    EXPECT_GT(blended.right, 1.1 * blended.left);
    EXPECT_LT(blended.right, 2.5 * blended.left);
    // Turning the listener half round puts the source on its left although it has not moved.
    At("Ears")->transform()->Rotate(0, 180, 0);
    const Heard turned = ListenTo({2, 0, 0});
    EXPECT_GT(turned.left, 3 * turned.right);
}

TEST_F(HeardSourceTest, FadesWithDistance) {
    source->spatialBlend = 1;
    source->minDistance = 2;
    source->maxDistance = 10;
    // At the minimum distance the gain is full, which makes this the reference for both modes.
    const float near = ListenTo({0, 0, 2}).level();
    // The gain is minimum over distance, 2 / 8 = 0.25, and stops falling at the maximum distance,
    // so 80 units give 2 / 10 = 0.2.
    EXPECT_NEAR(ListenTo({0, 0, 8}).level() / near, 0.25, 0.02);
    EXPECT_NEAR(ListenTo({0, 0, 80}).level() / near, 0.2, 0.02);
    source->rolloffMode = AudioRolloffMode::Linear;
    // Linear runs from full at 2 to nothing at 10: (10 - 6) / (10 - 2) = 0.5.
    EXPECT_NEAR(ListenTo({0, 0, 6}).level() / near, 0.5, 0.02);
    EXPECT_LT(ListenTo({0, 0, 11}).level(), silent);
}

TEST_F(HeardSourceTest, OneShotsMayBeLouderThanTheirClipAndStopEndsThem) {
    source->SetVolume(0.2f);
    const float plain = Listen().level();
    source->Stop();
    source->PlayOneShot(source->clip(), 3);
    // The scale multiplies the volume of the source: 3 * 0.2 = 0.6, three times the plain level.
    EXPECT_NEAR(Listen().level() / plain, 3, 0.1);
    source->Stop();
    EXPECT_LT(Listen().level(), silent);
}

TEST_F(HeardSourceTest, AnUnheardSourceComesBackWhereTheClockHasGot) {
    WriteContent("octave.yaml", "{layers: [{notes: A4 A5}]}");
    source->SetClip(Resources::Load<AudioClip>("octave"));
    source->mute = true;
    source->Play();
    // With the three settling frames 1.15 seconds pass in silence, enough to leave the first note
    // behind. Hearing 880 Hz next shows that the source did not resume where it was muted.
    EXPECT_LT(Listen(1.1f).level(), silent);
    source->mute = false;
    EXPECT_NEAR(Listen().frequency, 880, 6);
}

TEST_F(HeardSourceTest, TheLoudestAreHeardWhenChannelsRunOut) {
    const Ref<AudioClip> tone = source->clip();
    source->Stop();
    // More quiet shots than there are channels. The loud one comes last and still has to win a
    // channel from them.
    for (int i = 0; i < 3 * SoundDevice::channelCount; ++i) source->PlayOneShot(tone, 0.002f);
    const float murmur = Listen(0.1f).level();
    source->PlayOneShot(tone, 0.8f);
    EXPECT_GT(Listen(0.1f).level(), 4 * murmur);
}

TEST_F(HeardSourceTest, AClipThatEndsOnTheGameClockPlaysToItsEndOnALateDevice) {
    WriteContent("blip.yaml", "{length: 0.25, layers: [{frequency: 440, duration: 0.25, release: 0}]}");
    source->loop = false;
    source->SetClip(Resources::Load<AudioClip>("blip"));
    source->Play();
    // The device mixes half as fast as the game runs, so it is still playing when the game has ended the clip.
    std::vector<float> mix;
    const auto record = [&](int frames) { std::ranges::copy(device_.Mix(frames), std::back_inserter(mix)); };
    while (source->isPlaying()) {
        RunFrames();
        record(SoundDevice::loopbackRate / 120);
    }
    // When the game ends the clip, the device has mixed only about half of it, so it needs time to
    // finish.
    record(SoundDevice::loopbackRate / 2);
    // Searched from the back, so the distance to rend() is the position of the last audible value
    // counted from the front. The mix interleaves left and right, hence the division by 2 below.
    const auto last = std::ranges::find_if(mix.rbegin(), mix.rend(), [](float value) { return value > 0.01f; });
    // It was started at the end of a frame that had already counted for it.
    EXPECT_NEAR(static_cast<float>(mix.rend() - last) / 2 / SoundDevice::loopbackRate, 0.25f - 1 / 60.0f, 0.003f);
}

}  // namespace
}  // namespace orvenfold
