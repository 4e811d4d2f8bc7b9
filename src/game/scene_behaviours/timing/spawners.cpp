#include "game/scene_behaviours/timing/spawners.h"

namespace orvenfold {

REGISTER(ScatterSpawner, RandomSpawner, CountedSpawner, TrailSpawner, TrailSpawnerCopy)

bool ScatterSpawner::IsDue() {
    timer += Time::deltaTime();
    return timer > interval;
}

Ref<GameObject> ScatterSpawner::Spawn(bool drawRotation) {
    prefabIndex = Mathf::Min(Mathf::Floor(Random::value() * prefabs.size()), prefabs.size() - 1);
    spawnPosition = transform()->position();
    for (int axis = 0; axis < 3; ++axis) spawnPosition[axis] += (Random::value() - 0.5f) * positionRange[axis];
    for (int axis = 0; drawRotation && axis < 3; ++axis) {
        rotationOffset[axis] = Random::value() * 2 * rotationRange[axis] - rotationRange[axis];
    }

    Ref<GameObject> clone = Instantiate(prefabs[ToInt(prefabIndex)], spawnPosition, transform()->rotation());
    clone->transform()->Rotate(rotationOffset);
    timer -= interval;
    return clone;
}

void RandomSpawner::Start() {
    spawnsPerSecond = Mathf::Max(spawnsPerSecond, 0.1f);
    interval = 1 / spawnsPerSecond;
    Debug::Log(Format("{}", interval));  // the bare number, on purpose
}

void RandomSpawner::Update() {
    if (IsDue()) Spawn(true);
}

void CountedSpawner::Update() {
    if (!IsDue() || spawned > count) return;
    const Ref<GameObject> clone = Spawn(!keepFirstRotation || !rotationChosen);
    rotationChosen = true;
    if (!detached) clone->transform()->SetParent(transform());
    ++spawned;
}

void TrailSpawner::Start() {
    count = Mathf::Max(count, 1);
    CountedSpawner::Start();
}

}  // namespace orvenfold
