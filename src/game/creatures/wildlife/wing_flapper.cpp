/*
 * Eases two wings towards mirrored angles every frame, while a chain of coroutines picks a new
 * random beat height after each interval. The heights add up, and passing the threshold starts a
 * sound alongside the chain without delaying it.
 */
#include "game/creatures/wildlife/wing_flapper.h"

#include "engine/audio/audio_source.h"
#include "game/common/random_entry.h"

namespace orvenfold {
namespace {

constexpr std::string_view flapCycleName = "FlapCycle";

}  // namespace

REGISTER(WingFlapper)

void WingFlapper::Start() { audioSource = GetComponent<AudioSource>(); }

void WingFlapper::Update() {
    toggledObject->gameObject()->SetActive(toggledActive);
    // With an amount of 0.5, a scale of 1 and a base of 45, the wings aim at 22.5 and 67.5
    // degrees.
    const float angle = flapAmount * flapScale * (90 - baseAngle);
    // An interval of 1 gives a rate of 8, and 0.5 gives 12; at 2 the rate is 0 and the wings stand
    // still.
    slerpRate = 16 - 8 * flapInterval;
    EaseWing(*wingA, angle);
    EaseWing(*wingB, 90 - angle);
}

void WingFlapper::EaseWing(Transform& wing, float angle) const {
    const Quaternion goal = Quaternion::Euler(angle, 0, 0);
    wing.SetLocalRotation(Quaternion::Slerp(wing.localRotation(), goal, Time::deltaTime() * slerpRate));
}

void WingFlapper::startFlapCycle() { StartCoroutine(flapCycleName); }

void WingFlapper::stopNamedRoutine() { StopCoroutine(flapCycleName); }

Routine WingFlapper::RunNamedRoutine() {
    const Coroutine cycle = StartCoroutine(flapCycleName);
    co_await cycle;
}

Routine WingFlapper::FlapCycle() {
    co_await WaitForSeconds(flapInterval);
    flapAmount = static_cast<float>(Random::Range(0, 100)) * 0.01f;
    flapAccumulator += flapAmount;
    // A beat adds at most 0.99, so a threshold of 5 takes at least six beats.
    if (flapAccumulator > soundThreshold) {
        flapAccumulator = 0;
        StartCoroutine(SoundBurst());
    }
    // Starting by name lets `stopNamedRoutine` find the next cycle.
    startFlapCycle();
}

Routine WingFlapper::SoundBurst() {
    pickSound();
    playSound();
    co_await WaitForSeconds(audioSource->clip()->length());
    if (static_cast<float>(Random::Range(0, 100)) > repeatThreshold) {
        pickSound();
        playSound();
    }
}

void WingFlapper::pickSound() { audioSource->SetClip(RandomEntry(sounds)); }

void WingFlapper::playSound() {
    audioSource->SetVolume(Random::Range(0.3f, 1.0f));
    audioSource->pitch = lastPitch = pitchBase + 1 - flapInterval;
    audioSource->Play();
}

}  // namespace orvenfold
