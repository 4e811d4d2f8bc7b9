/*
 * Plays sounds with small variations, so that repeated ones do not come out identical. Most of the
 * work is picking a clip or a pitch and writing it to an audio source just before playing. The
 * varied pitches come from one shared helper, while the player with two clip sets leaves the pitch
 * of its source alone.
 */
#include "game/flow/zones/sound/sound_players.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/common/clip_set_holder.h"
#include "game/common/random_entry.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {

REGISTER(AudioSourceSetup, RandomPitchPlay, RandomClipPlayer, RandomClipPlayer2, SpawnSoundAtPoint)

namespace {

void PlayAround(AudioSource& source, float pitch, float spread) {
    // A pitch of 1 with a spread of 0.05 lands between 0.95 and 1.05.
    source.pitch = Random::Range(pitch - spread, pitch + spread);
    source.Play();
}

}  // namespace

void AudioSourceSetup::Start() {
    AudioSource& source = *soundObject->GetComponent<AudioSource>();
    source.SetVolume(volume);
    source.loop = loop;
    source.pitch = pitch;
}

void RandomPitchPlay::PlayVaried() { PlayAround(*GetComponent<AudioSource>(), 1, spread); }

void RandomClipPlayer::PlayExtra() {
    if (extraSource) extraSource->Play();
}

void RandomClipPlayer::PlayRandomClip() {
    // Read from the avatar at every call, so a value written to this field from elsewhere does not
    // affect the choice.
    alternateInUse = avatar->dustUnderModel;
    const Ref<AudioClip> clip = RandomEntry(alternateInUse ? alternateClips : clips);
    AudioSource& source = *GetComponent<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    PlayAround(source, 1, pitchSpread);
}

void RandomClipPlayer2::PlayRandomClip() {
    // A source on the same object replaces the assigned one; the assigned one serves only where
    // there is none.
    if (const Ref<AudioSource> own = GetComponent<AudioSource>()) source = own;
    if (!clipSets || !source || !(useFirstSet || useSecondSet)) return;
    source->SetClip(RandomEntry(useFirstSet ? clipSets->firstSet : clipSets->secondSet));
    source->Play();
}

void SpawnSoundAtPoint::Start() { soundSource = soundObject->GetComponent<AudioSource>(); }

void SpawnSoundAtPoint::SpawnAtA() {
    SpawnAt(pointA);
    if (soundObject) PlayAround(*soundObject->GetComponent<AudioSource>(), basePitch, spread);
}

void SpawnSoundAtPoint::SpawnAtB() {
    SpawnAt(pointB);
    if (soundObject) PlayAround(*soundSource, basePitch, spread);
}

void SpawnSoundAtPoint::SpawnAt(const Ref<GameObject>& point) {
    // The copy takes the point's position but the prefab's rotation, so turning a point changes
    // nothing.
    Instantiate(prefab, point->transform()->position(), prefab->transform()->rotation());
}

}  // namespace orvenfold
