#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The way out of every lightning demonstration.
void LoadFirstScene();
/// Takes it if the escape key has just gone down, and says whether it did.
bool LeaveOnEscape();

/// For a button that leads back to the game's first scene.
class FirstSceneLoadButton : public MonoBehaviour {
public:
    void loadFirstScene() { LoadFirstScene(); }

    REFLECT(FirstSceneLoadButton, MonoBehaviour, loadFirstScene)
};

/// Rolls another object slowly about that object's z axis.
class SlowSpinner : public MonoBehaviour {
public:
    Ref<GameObject> target;

    REFLECT(SlowSpinner, MonoBehaviour, target)

private:
    void Update();
};

/// Turns its object steadily about its own axes.
class EulerSpinner2 : public MonoBehaviour {
public:
    Vector3 degreesPerSecond;

    REFLECT(EulerSpinner2, MonoBehaviour, degreesPerSecond)

private:
    void Update() { transform()->Rotate(degreesPerSecond * Time::deltaTime()); }
};

/// Sets a rigid body tumbling.
class RigidbodySpinStarter : public MonoBehaviour {
public:
    Ref<GameObject> target;

    REFLECT(RigidbodySpinStarter, MonoBehaviour, target)

private:
    void Start();
};

/// Does nothing; scenes may still name it.
class InertDemoComponent : public MonoBehaviour {
    REFLECT(InertDemoComponent, MonoBehaviour)
};

}  // namespace orvenfold
