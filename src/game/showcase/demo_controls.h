#pragma once

#include "engine/engine.h"
#include "engine/input/key_code.h"
#include "game/scene_behaviours/motion/rotators.h"

namespace orvenfold {

/// Flies by six keys, one direction at a time, and looks about while the mouse button is held.
class FreeFlyCamera : public MonoBehaviour {
public:
    float flySpeed = 0;         // metres a second
    float lookSensitivity = 0;  // about full turns for a unit of a mouse axis

    // Of those that are held, the last in this order wins.
    KeyCode forwardKey = KeyCode::W, backKey = KeyCode::S;
    KeyCode rightKey = KeyCode::D, leftKey = KeyCode::A;
    KeyCode upKey = KeyCode::Q, downKey = KeyCode::E;

    REFLECT(FreeFlyCamera, MonoBehaviour, flySpeed, lookSensitivity, forwardKey, backKey, rightKey, leftKey, upKey,
            downKey)

private:
    void Update();
    Vector3 HeldDirection() const;
};

/// Spins about any of its own axes, one after another.
class DemoRotator : public SteadyRotator {
public:
    float spinSpeed = 100;  // degrees a second
    bool aroundX = false, aroundY = false, aroundZ = false;
    bool positiveTurn = true;  // read once, at the start

    int turnSign = 1;

    REFLECT(DemoRotator, SteadyRotator, spinSpeed, aroundX, aroundY, aroundZ, positiveTurn, turnSign)

private:
    void Start();
    void Update();
};

/// For buttons that lead to another demonstration.
class DemoSceneLoader : public MonoBehaviour {
public:
    /// By its place in the project's list of scenes.
    void loadScene(int index);

    REFLECT(DemoSceneLoader, MonoBehaviour, loadScene)
};

}  // namespace orvenfold
