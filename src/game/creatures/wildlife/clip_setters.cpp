/*
 * Sets the time or speed of clip states on the object's own Animation, once, in Start.
 */
#include "game/creatures/wildlife/clip_setters.h"

#include "engine/animation/animation.h"
#include "game/creatures/herd_zones.h"
#include "game/creatures/wildlife/wandering_animal.h"

namespace orvenfold {

REGISTER(RandomAnimationStart, RandomAnimationStart2, CrossFadeRandomStart, RandomAnimationSpeed, AnimationSpeedSetter,
         AnimationSpeedSetter2, AnimationSpeedDynamic, AnimationSpeedDynamic2)

void RandomAnimationStart::Start() {
    AnimationState& state = GetComponent<Animation>()->State(clip->name);
    // Only the time is set; nothing here starts the clip.
    state.time = Random::Range(0.0f, state.length());
}

void CrossFadeRandomStart::Start() {
    Animation& animation = *GetComponent<Animation>();
    AnimationState& state = animation.State(herdClip);
    // Set before the fade, so that the clip blends in from this point.
    state.time = Random::Range(0.0f, state.length());
    animation.CrossFade(herdClip);
}

void RandomAnimationSpeed::Start() {
    Animation& animation = *GetComponent<Animation>();
    // With the default range, a clip of 3 seconds lasts between 2 and about 4.3.
    animation.State(animation.clip->name).speed = Random::Range(minSpeed, maxSpeed);
}

void AnimationSpeedSetter::Start() { GetComponent<Animation>()->State(poseClip).speed = 0; }

void AnimationSpeedSetter2::Start() { GetComponent<Animation>()->State(WanderingAnimal::idleClip).speed = 0.2f; }

void AnimationSpeedDynamic::Start() {
    // Taken by reference, so that the speed reaches the states themselves and not copies.
    for (AnimationState& state : GetComponent<Animation>()->states()) state.speed = speed;
}

}  // namespace orvenfold
