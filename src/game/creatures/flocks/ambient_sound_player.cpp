/*
 * Gives a bird its voice through two repeating timers. `callTick` draws once a second for a flight
 * call or a perch call. A perch call sets `calledWhilePerched`, which lets `takeOffTick` play one
 * take-off sound after the bird has left its perch.
 */
#include "game/creatures/flocks/ambient_sound_player.h"

#include "engine/audio/audio_source.h"
#include "game/common/random_entry.h"
#include "game/creatures/flocks/flyer_flock.h"

namespace orvenfold {
namespace {

constexpr std::string_view callTickName = "callTick";
constexpr std::string_view takeOffTickName = "takeOffTick";

}  // namespace

REGISTER(AmbientSoundPlayer)

void AmbientSoundPlayer::Start() {
    flyer = GetComponent<FlyerAgent>();
    audioSource = GetComponent<AudioSource>();
    // The timer names must match methods listed in `REFLECT`. The random part of the delay keeps
    // birds that start together from calling in unison.
    InvokeRepeating(callTickName, 1 + Random::value(), 1);
    if (!takeOffSounds.empty()) InvokeRepeating(takeOffTickName, 1, 0.01f);
}

void AmbientSoundPlayer::callTick() {
    if (!gameObject()->activeInHierarchy()) return;
    if (FeelsLikeCalling(flightCalls, flightCallChance) && !flyer->perched) {
        Call(flightCalls);
    } else if (FeelsLikeCalling(perchCalls, perchCallChance) && flyer->perched) {
        Call(perchCalls);
        calledWhilePerched = true;
    }
}

void AmbientSoundPlayer::takeOffTick() {
    if (!gameObject()->activeInHierarchy() || !calledWhilePerched || flyer->perched) return;
    // At the default chance of 0.05 each tick succeeds one time in ten, so at a hundred ticks a
    // second the sound follows take-off by about a tenth of a second on average.
    if (Random::value() >= 2 * perchCallChance) return;
    audioSource->SetClip(RandomEntry(takeOffSounds));
    audioSource->SetVolume(Random::Range(minVolume, maxVolume));
    audioSource->PlayDelayed(Random::value() * 0.2f);
    calledWhilePerched = false;
}

bool AmbientSoundPlayer::FeelsLikeCalling(const List<Ref<AudioClip>>& calls, float chance) const {
    return !audioSource->isPlaying() && !calls.empty() && Random::value() < chance;
}

void AmbientSoundPlayer::Call(const List<Ref<AudioClip>>& calls) {
    audioSource->SetClip(RandomEntry(calls));
    audioSource->pitch = Random::Range(minPitch, maxPitch);
    audioSource->SetVolume(Random::Range(minVolume, maxVolume));
    audioSource->Play();
}

}  // namespace orvenfold
