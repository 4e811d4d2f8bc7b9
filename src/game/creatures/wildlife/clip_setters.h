#pragma once

#include "engine/engine.h"

// Each of these adjusts the `Animation` beside it once, as it starts.

namespace orvenfold {

class AnimationClip;

/// Starts a clip at a random point, so that neighbours do not move in step.
class RandomAnimationStart : public MonoBehaviour {
public:
    Ref<AnimationClip> clip;

    REFLECT(RandomAnimationStart, MonoBehaviour, clip)

private:
    void Start();
};

class RandomAnimationStart2 : public RandomAnimationStart {
    REFLECT(RandomAnimationStart2, RandomAnimationStart)
};

/// Fades to the herds' clip, from a random point in it.
class CrossFadeRandomStart : public MonoBehaviour {
    REFLECT(CrossFadeRandomStart, MonoBehaviour)

private:
    void Start();
};

/// Gives the default clip a random speed.
class RandomAnimationSpeed : public MonoBehaviour {
public:
    float minSpeed = 0.7f, maxSpeed = 1.5f;

    REFLECT(RandomAnimationSpeed, MonoBehaviour, minSpeed, maxSpeed)

private:
    void Start();
};

/// Holds a clip still, as a pose.
class AnimationSpeedSetter : public MonoBehaviour {
public:
    static constexpr std::string_view poseClip = "pose";

    REFLECT(AnimationSpeedSetter, MonoBehaviour)

private:
    void Start();
};

/// Slows a wandering animal's idle clip to a fifth.
class AnimationSpeedSetter2 : public MonoBehaviour {
    REFLECT(AnimationSpeedSetter2, MonoBehaviour)

private:
    void Start();
};

/// Gives every clip the same speed.
class AnimationSpeedDynamic : public MonoBehaviour {
public:
    float speed = 0;

    REFLECT(AnimationSpeedDynamic, MonoBehaviour, speed)

private:
    void Start();
};

class AnimationSpeedDynamic2 : public AnimationSpeedDynamic {
public:
    AnimationSpeedDynamic2() { speed = 0.2f; }

    REFLECT(AnimationSpeedDynamic2, AnimationSpeedDynamic)
};

}  // namespace orvenfold
