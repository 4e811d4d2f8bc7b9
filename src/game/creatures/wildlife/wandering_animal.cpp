/*
 * Drives a background animal through a small set of states. Each frame advances its clocks, rolls
 * for a new state once the present one has run its time, and then moves and animates the animal by
 * whatever state results. A walk sways because a turn rate builds up towards one side and then the
 * other. When the lifetime is over, removal is scheduled and the Ending state blocks further
 * rolls, which leaves time for the last clip.
 */
#include "game/creatures/wildlife/wandering_animal.h"

#include "engine/animation/animation.h"

namespace orvenfold {
namespace {

constexpr float endingTime = 4;         // seconds
constexpr float turnAcceleration = 10;  // degrees a second squared

float DrawStateDuration() { return static_cast<float>(Random::Range(1, 4)); }
// Gives 0, 1 or 2 seconds; after a 0 the side swaps again on the next frame.
float DrawTurnInterval() { return static_cast<float>(Random::Range(0, 3)); }

/// True when the clip was not playing yet.
bool FadeIn(Animation& animation, std::string_view clip, float seconds = Animation::defaultFade) {
    if (animation.IsPlaying(clip)) return false;
    animation.CrossFade(clip, seconds);
    return true;
}

}  // namespace

REGISTER(WanderingAnimal)

void WanderingAnimal::Start() {
    stateDuration = DrawStateDuration();
    turnInterval = DrawTurnInterval();
    GetComponent<Animation>()->State(walkClip).speed = animationSpeed;
}

void WanderingAnimal::Update() {
    stateTimer += Time::deltaTime();
    age += Time::deltaTime();
    if (stateTimer > stateDuration) {
        stateTimer = 0;
        if (state != State::Ending) Decide(Random::Range(0, 100));
    }
    if (age > lifetime && !ended_) {
        ended_ = true;
        Destroy(gameObject(), endingTime);
        state = State::Ending;
    }
    if (state == State::Walking) Meander();
    Animate();
}

void WanderingAnimal::Decide(int roll) {
    if (state == State::Walking) {
        // A roll of exactly 10 walks on.
        if (roll < 10) state = State::Idle;
        if (roll > 10 && roll < 20) state = State::SecondIdle;
        // Rolls of 60 and more pick the second gait for half a second. The short spell applies
        // even when `altWalkEnabled` is off and the ordinary clip plays.
        altWalkActive = roll >= 60;
        stateDuration = altWalkActive ? 0.5f : DrawStateDuration();
    } else if (roll < 50) {
        // Resting states keep the duration drawn during the last walk.
        state = State::Walking;
    } else if (roll > 75) {
        state = state == State::Idle ? State::SecondIdle : State::Idle;
    }
}

void WanderingAnimal::Meander() {
    const float deltaTime = Time::deltaTime();
    turnTimer += deltaTime;
    if (turnTimer > turnInterval) {
        turningLeft = !turningLeft;
        turnInterval = DrawTurnInterval();
        turnTimer = 0;
    }
    // `turnFactor` counts here and again in the rotation: at 2 the rate grows by 20 degrees a
    // second each second, and the animal turns at twice that rate.
    const float change = deltaTime * turnAcceleration * turnFactor;
    turnRate += turningLeft ? -change : change;
    if (Mathf::Abs(turnRate) > maxTurnRate) {
        // At the limit the side is reversed, so the next frame starts to unwind the turn.
        turningLeft = turnRate > 0;
        turnRate = turningLeft ? maxTurnRate : -maxTurnRate;
    }
    transform()->Rotate(0, turnRate * deltaTime * turnFactor, 0);
    transform()->Translate(0, 0, walkSpeed * deltaTime);
}

void WanderingAnimal::Animate() {
    Animation& animation = *GetComponent<Animation>();
    switch (state) {
        case State::Walking: {
            const std::string_view gait = altWalkEnabled && altWalkActive ? altWalkClip : walkClip;
            // The speed is written when a gait starts, so a changed `animationSpeed` waits for the
            // next switch.
            if (FadeIn(animation, gait)) animation.State(gait).speed = animationSpeed;
            break;
        }
        case State::Idle: FadeIn(animation, idleClip); break;
        case State::SecondIdle: FadeIn(animation, secondIdleClip, 0.5f); break;
        case State::Ending: FadeIn(animation, endClip); break;
    }
}

}  // namespace orvenfold
