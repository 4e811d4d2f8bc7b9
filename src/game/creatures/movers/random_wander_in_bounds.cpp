/*
 * Turns the distance between two transforms into a clamped proximity each frame, and switches a
 * group of flappers and bobbers between a calm and an excited state as it crosses a threshold.
 * Start gathers the group; SetCalm then picks the values and hands them to every member.
 */
#include "game/creatures/movers/random_wander_in_bounds.h"

#include "game/creatures/wildlife/wing_flapper.h"
#include "game/scene_behaviours/motion/bobbing.h"

namespace orvenfold {
namespace {

constexpr float stirringProximity = 9;
constexpr float calmFlapInterval = 0.3f;
constexpr float calmBobFrequency = 0.2f, excitedBobFrequency = 0.8f;

}  // namespace

REGISTER(RandomWanderInBounds)

void RandomWanderInBounds::Start() {
    toTransform = transform();
    if (subject) fromTransform = subject->transform();
    // Comes after the default pair is set, so that an observer's pair replaces it.
    retarget();
    groupA = partsRoot->GetComponentsInChildren<WingFlapper>(true);
    groupB = partsRoot->GetComponentsInChildren<Bobbing>(true);
    applyValueA();
    applyValueB();
}

void RandomWanderInBounds::retarget() {
    if (!observer) return;
    fromTransform = observer->transform();
    toTransform = subject->transform();
}

void RandomWanderInBounds::Update() {
    const float distance = Vector3::Distance(fromTransform->position(), toTransform->position());
    proximity = Mathf::Clamp(range - distance, proximityMin, proximityMax);
    proximityReceiver.Set(proximity);

    // With a range of 32, the switch lies at 23 m: 30 m gives 2 and calms, 20 m gives 12 and
    // stirs. Exactly 9 changes nothing. The lift needs a calm state first, so a group that starts
    // out close does not rise.
    if (proximity < stirringProximity && !calm) SetCalm(true);
    if (proximity > stirringProximity && calm) {
        SetCalm(false);
        transform()->Translate(Vector3::up * lift, Space::World);
    }
    // Unlike `proximity` this is not clamped: with a factor of 1 it is 1 at 32 m and 2 at 16 m.
    if (observer) inverseReceiver.Set(range * inverseFactor / distance);
}

void RandomWanderInBounds::SetCalm(bool isCalm) {
    calm = isCalm;
    valueA = calm ? calmFlapInterval : excitedValueA;
    valueB = calm ? calmBobFrequency : excitedBobFrequency;
    applyValueA();
    applyValueB();
}

void RandomWanderInBounds::applyValueA() {
    for (const Ref<WingFlapper>& flapper : groupA) flapper->flapInterval = valueA;
}

// While excited each bobber draws its own frequency, so they drift out of step: 0.8 with a spread
// of 0.3 gives 0.65 to 0.95.
void RandomWanderInBounds::applyValueB() {
    for (const Ref<Bobbing>& bobber : groupB)
        bobber->frequency = calm ? valueB : valueB + (Random::Range(0.0f, 1.0f) - 0.5f) * jitterB;
}

}  // namespace orvenfold
