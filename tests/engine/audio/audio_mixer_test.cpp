/*
 * Checks mixer groups both by ear and by their computed gain. A looping tone plays through the
 * Music group into the loopback device, and its level with nothing turned down is kept as the
 * reference for later measurements in decibels. The tests then move parameters or snapshots and
 * compare.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/loopback_test.h"

namespace orvenfold {
namespace {

class AudioMixerTest : public LoopbackTest {
protected:
    AudioMixerTest() {
        WriteContent("mixer.yaml",
                     "groups: [{name: All, parameter: all}, {name: Music, parameter: music}, {name: Birds}]");
        WriteContent("hushed.yaml", "{audioMixer: mixer, volumes: {Music: -40}}");
        AddObjects(
            "- {name: Song, components: [AudioSource: {clip: tone, loop: true, mixer: mixer, mixerGroup: Music}]}");
        mixer = Resources::Load<AudioMixer>("mixer");
        // Has to be measured before a test changes the mixer, since Decibels() divides by it.
        full = Listen().level();
    }

    float Decibels() { return 20 * std::log10(Listen().level() / full); }

    Ref<AudioMixer> mixer;
    float full = 0;
};

TEST_F(AudioMixerTest, ParametersAddUpAlongTheTreeDownToSilence) {
    mixer->SetFloat("music", -6);
    mixer->SetFloat("all", -10);
    // Decibels add up from parent to child: -6 - 10 = -16. Birds has just the -10 of its parent, a
    // gain of 10^(-10 / 20) = 0.316.
    EXPECT_NEAR(Decibels(), -16, 0.3);
    EXPECT_NEAR(mixer->GainOf("Birds"), 0.316, 0.001);
    mixer->SetFloat("music", -80);
    EXPECT_LT(Listen().level(), silent);
    EXPECT_FALSE(mixer->SetFloat("speech", 0));
    ExpectWarning("speech");
}

TEST_F(AudioMixerTest, ASnapshotFadesTheGroupsThatNoParameterHasTaken) {
    const auto snapshot = Resources::Load<AudioMixerSnapshot>("hushed");
    snapshot->TransitionTo(2);
    RunSeconds(1);
    // The fade is even in decibels: halfway to -40 is -20, a gain of 0.1.
    EXPECT_NEAR(mixer->GainOf("Music"), 0.1, 0.002);
    RunSeconds(1);
    EXPECT_NEAR(Decibels(), -40, 0.5);
    // Once set, the parameter owns the group, and the snapshot no longer moves it.
    mixer->SetFloat("music", -3);
    snapshot->TransitionTo(0);
    EXPECT_NEAR(Decibels(), -3, 0.3);
}

TEST_F(AudioMixerTest, UnknownGroupsAreReported) {
    // A parent has to be listed before its children, which also rules out circles.
    WriteContent("circle.yaml", "groups: [{name: A, parent: B}, {name: B}]");
    WriteContent("odd.yaml", "{audioMixer: mixer, volumes: {Speech: 0}}");
    Resources::Load<AudioMixer>("circle")->GainOf("B");
    ExpectError("no group 'B'");
    Resources::Load<AudioMixerSnapshot>("odd");
    ExpectError("no group 'Speech'");
    AddObjects("- {name: Lost, components: [AudioSource: {mixer: mixer, mixerGroup: Muzak}]}");
    ExpectError("no group 'Muzak'");
}

}  // namespace
}  // namespace orvenfold
