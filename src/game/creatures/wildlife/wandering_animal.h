#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// An animal of the background. It meanders straight through things, pauses now and then, and in the end lies down
/// and is gone.
class WanderingAnimal : public MonoBehaviour {
public:
    enum class State { Walking = 1, Idle, Ending, SecondIdle };

    static constexpr std::string_view walkClip = "walk", altWalkClip = "hop";
    static constexpr std::string_view idleClip = "idle", secondIdleClip = "graze", endClip = "lie";

    float walkSpeed = 0.65f;   // metres a second
    float animationSpeed = 1;  // of the walk clips
    float turnFactor = 1;
    float maxTurnRate = 80;  // degrees a second
    float lifetime = 30;     // seconds
    bool altWalkEnabled = false;

    // State; times are in seconds
    State state = State::Walking;
    float stateTimer = 0, stateDuration = 1;
    float turnTimer = 0, turnInterval = 0;
    float turnRate = 0;
    bool turningLeft = true;
    bool altWalkActive = false;
    float age = 0;

    REFLECT(WanderingAnimal, MonoBehaviour, state, stateTimer, stateDuration, turningLeft, turnInterval, turnTimer,
            turnRate, walkSpeed, animationSpeed, turnFactor, maxTurnRate, lifetime, altWalkEnabled, altWalkActive, age)

private:
    void Start();
    void Update();
    void Decide(int roll);
    void Meander();
    void Animate();

    bool ended_ = false;  // its lifetime has passed and its removal is set, whatever its state says
};

}  // namespace orvenfold
