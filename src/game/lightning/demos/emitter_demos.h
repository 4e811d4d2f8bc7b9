#pragma once

#include "engine/engine.h"

namespace orvenfold {

class LightningSpawner;
class PathLightningEmitter;
class Toggle;

/// Fires a spawner at the pointer while it is held, and switches it between automatic and manual.
class SpawnerDemoControls : public MonoBehaviour {
public:
    Ref<GameObject> target;  // carries the spawner
    Ref<Toggle> automaticToggle;

    void OnAutomaticToggleChanged();
    void OnTriggerButton();

    REFLECT(SpawnerDemoControls, MonoBehaviour, target, automaticToggle, OnAutomaticToggleChanged, OnTriggerButton)

private:
    void Update();
    Ref<LightningSpawner> spawner() const;
};

/// Lets the pointer draw a path, and sends a bolt along all of it at each new point.
class PathDrawingDemo : public MonoBehaviour {
public:
    Ref<PathLightningEmitter> pathEmitter;
    Ref<Toggle> splineToggle;

    List<Vector3> points;  // never emptied

    REFLECT(PathDrawingDemo, MonoBehaviour, pathEmitter, splineToggle, points)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
