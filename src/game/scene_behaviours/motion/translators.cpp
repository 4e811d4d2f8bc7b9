/*
 * Moves objects by adding a step to their position on each Update. Most steps are scaled by frame
 * time, but the x sweep and the handover count go by frames. The drift and random-speed movers
 * also carry speeds and timers from one frame to the next, which Start prepares.
 */
#include "game/scene_behaviours/motion/translators.h"

#include "engine/animation/animation.h"

namespace orvenfold {

REGISTER(SteadyTranslator, Translator, TranslatorCopy, TranslateTowardTarget, DampedDriftMover, RandomSpeedTranslator,
         ConstantMover, PositionSetters4, AnimatedMover)

namespace {

void Jitter(Vector3& value, Vector3 width) {
    // Adds an even spread centred on the old value: a width of 2 shifts it by between -1 and 1,
    // and a width of 0 leaves it alone.
    for (int axis = 0; axis < 3; ++axis) value[axis] += Random::value() * width[axis] - width[axis] * 0.5f;
}

}  // namespace

float TranslateTowardTarget::easeInQuad(float time, float start, float change, float duration) {
    const float share = time / duration;
    // For time 1, start 2, change 8 and duration 2 the share is 0.5, giving 8 * 0.25 + 2 = 4. The
    // duration must not be 0.
    return change * share * share + start;
}

void TranslateTowardTarget::Update() {
    const float distance = Vector3::Distance(target->position(), ownTransform->position());
    // The motion runs along the object's own axes, not along the line to the target. With a z
    // velocity of 5 and a factor of 1, a target 8 metres off gives -3, which is backward.
    ownTransform->Translate(velocity.WithZ(velocity.z - distanceFactor * distance) * Time::deltaTime());
}

void DampedDriftMover::Start() {
    Jitter(acceleration, accelerationJitter);
    Jitter(velocity, velocityJitter);
}

void DampedDriftMover::Update() {
    for (int axis = 0; axis < 3; ++axis) {
        // Snapping comes before the acceleration is added, so an axis at rest can still be set
        // moving again.
        if (Mathf::Abs(velocity[axis]) < snapThreshold) velocity[axis] = 0;
    }
    velocity += acceleration * Time::deltaTime();
    elapsed += Time::deltaTime();
    // The elapsed time is the blend weight: at 0.25 seconds a damping of 0.8 multiplies this
    // frame's velocity by 0.95.
    velocity = Vector3::Lerp(velocity, velocity * damping, elapsed);
    Move(velocity);

    // The fall is kept apart from the velocity, so neither the damping nor the object's own
    // rotation affects it.
    fallSpeed += gravity * Time::deltaTime();
    Move({0, fallSpeed, 0}, Space::World);
}

void RandomSpeedTranslator::pickSpeed() {
    speed = Random::Range(minSpeed, maxSpeed);
    interval = Random::Range(minInterval, maxInterval);
    timer = 0;
}

void RandomSpeedTranslator::Update() {
    timer += Time::deltaTime();
    if (timer > interval) pickSpeed();
    transform()->Translate(0, 0, speed * Time::deltaTime());
}

void ConstantMover::Update() {
    float seconds = Time::deltaTime();
    if (ignoreTimeScale) {
        const float now = Time::realtimeSinceStartup();
        // The exchange stores the new reading while handing back the old one, so each real
        // interval is counted once.
        seconds = now - std::exchange(lastRealTime, now);
    }
    transform()->Translate(moveRate.rate * seconds, moveRate.space);
    transform()->Rotate(turnRate.rate * seconds, turnRate.space);
}

void PositionSetters4::Update() {
    sweepX += step;
    transform()->SetPosition(transform()->position().WithX(sweepX));
    // The reset follows the placement: with a step of 10 and a limit of 1000 the object is shown
    // at 1010, then at 10.
    if (sweepX > limit) sweepX = 0;
}

void AnimatedMover::Start() {
    animation = GetComponent<Animation>();
    animation->Play(clip->name);
}

void AnimatedMover::Update() {
    // The count is compared before it is raised, so a limit of 500 lets 500 updates pass and hands
    // over on the next. That last update still moves the object.
    if (!stopCounting && frameCount++ >= frameLimit) {
        disableC->SetEnabled(false);
        enableB->SetEnabled(true);
        enableA->SetEnabled(true);
        SetEnabled(false);
    }
    transform()->Translate(0, 0, speed * Time::deltaTime());
}

}  // namespace orvenfold
