#pragma once

#include "engine/engine.h"
#include "engine/physics/raycast_hit.h"

namespace orvenfold {

class GUIText;

/// Shows one of thirteen prefabs at its own place; the left and right arrows step through them.
class PrefabCycler : public MonoBehaviour {
public:
    List<Ref<GameObject>> prefabs;  // exactly 13: the steps wrap there, whatever the list's length

    int prefabIndex = 0;
    Ref<GameObject> currentInstance;

    void showCurrent();

    REFLECT(PrefabCycler, MonoBehaviour, prefabs, prefabIndex, currentInstance, showCurrent)

private:
    void Start() { showCurrent(); }
    void Update();
    void OnGUI();
};

/// Keeps a cursor under the pointer and strews prefabs there while the button is held. N and the up and down arrows
/// choose the prefab.
class ClickSpawner : public MonoBehaviour {
public:
    Ref<GameObject> cursor;
    List<Ref<GameObject>> prefabs;
    Ref<GUIText> indexLabel;

    RaycastHit hit;                               // the last that met the scene
    float spawnCooldown = 0, switchCooldown = 0;  // seconds
    int prefabIndex = 0;

    REFLECT(ClickSpawner, MonoBehaviour, cursor, prefabs, indexLabel, hit, spawnCooldown, switchCooldown, prefabIndex)

private:
    void Start() { ShowIndex(); }
    void Update();
    void FollowPointer();
    void SwitchTo(int index);
    void ShowIndex();
};

}  // namespace orvenfold
