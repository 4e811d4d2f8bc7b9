#include "game/scene_behaviours/timing/spawners.h"

namespace orvenfold {

REGISTER(ScatterSpawner, RandomSpawner, CountedSpawner, TrailSpawner, TrailSpawnerCopy)

bool ScatterSpawner::IsDue() {
    timer += Time::deltaTime();
    return timer > interval;
}

void ScatterSpawner::DrawPrefabAndPlace() {
    prefabIndex = Mathf::Min(Mathf::Floor(Random::value() * prefabs.size()), prefabs.size() - 1);
    spawnPosition = transform()->position();
    for (int axis = 0; axis < 3; ++axis) spawnPosition[axis] += (Random::value() - 0.5f) * positionRange[axis];
}

void ScatterSpawner::DrawRotation() {
    for (int axis = 0; axis < 3; ++axis) {
        rotationOffset[axis] = Random::value() * 2 * rotationRange[axis] - rotationRange[axis];
    }
}

Ref<GameObject> ScatterSpawner::CloneDrawn() {
    Ref<GameObject> clone = Instantiate(prefabs[ToInt(prefabIndex)], spawnPosition, transform()->rotation());
    clone->transform()->Rotate(rotationOffset);
    return clone;
}

void RandomSpawner::Start() {
    spawnsPerSecond = Mathf::Max(spawnsPerSecond, 0.1f);  // a rate that is no number too, or it would spawn every frame
    interval = 1 / spawnsPerSecond;
    Debug::Log(Format("{}", interval));  // the bare number, on purpose
}

void RandomSpawner::Update() {
    if (!IsDue()) return;
    DrawPrefabAndPlace();
    DrawRotation();
    CloneDrawn();
    timer -= interval;
}

// The offset counts as chosen once drawn, before the clone: one drawn for a clone that fails is the one kept.
void CountedSpawner::Update() {
    if (!IsDue() || spawned > count) return;
    DrawPrefabAndPlace();
    if (!keepFirstRotation || !rotationChosen) {
        DrawRotation();
        rotationChosen = true;
    }
    const Ref<GameObject> clone = CloneDrawn();
    if (!detached) clone->transform()->SetParent(transform());
    timer -= interval;
    ++spawned;
}

void TrailSpawner::Start() {
    count = Mathf::Max(count, 1);
    CountedSpawner::Start();
}

}  // namespace orvenfold
