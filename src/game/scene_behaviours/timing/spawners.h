#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The base of those that clone random prefabs round themselves, one a frame at most. Clones are not kept track of.
/// Each member lists these fields itself, among its own, in the order that scenes and dumps show them.
class ScatterSpawner : public MonoBehaviour {
public:
    List<Ref<GameObject>> prefabs;
    Vector3 positionRange;             // the size of a box about the spawner
    Vector3 rotationRange{0, 180, 0};  // degrees either way

    float interval = 0, timer = 0;  // seconds
    float prefabIndex = 0;          // a whole number
    Vector3 spawnPosition, rotationOffset;

    REFLECT(ScatterSpawner, MonoBehaviour)

protected:
    ScatterSpawner() = default;

    /// Advances the timer by this frame.
    bool IsDue();
    /// Draws the prefab and the place of the next clone.
    void DrawPrefabAndPlace();
    void DrawRotation();
    /// Clones the drawn prefab at the drawn place, with the spawner's rotation turned by the drawn offset.
    Ref<GameObject> CloneDrawn();
};

/// Spawns at a steady rate, without end.
class RandomSpawner : public ScatterSpawner {
public:
    float spawnsPerSecond = 1;  // at least 0.1

    REFLECT(RandomSpawner, ScatterSpawner, prefabs, spawnsPerSecond, positionRange, rotationRange, interval, timer,
            prefabIndex, spawnPosition, rotationOffset)

private:
    void Start();
    void Update();
};

/// Spawns `count` clones within `duration`, and then one more.
class CountedSpawner : public ScatterSpawner {
public:
    int count = 3;
    float duration = 1;  // seconds
    bool keepFirstRotation = false;
    bool detached = true;  // else the clones become its children

    int spawned = 0;
    bool rotationChosen = false;

    REFLECT(CountedSpawner, ScatterSpawner, prefabs, count, duration, positionRange, rotationRange, keepFirstRotation,
            detached, interval, timer, spawned, prefabIndex, spawnPosition, rotationOffset, rotationChosen)

protected:
    CountedSpawner() = default;

    void Start() { interval = duration / count; }

private:
    void Update();
};

/// Takes a count below 1 as 1.
class TrailSpawner : public CountedSpawner {
    void Start();

    REFLECT(TrailSpawner, CountedSpawner)
};

/// With a count below 1 it never spawns.
class TrailSpawnerCopy : public CountedSpawner {
    REFLECT(TrailSpawnerCopy, CountedSpawner)
};

}  // namespace orvenfold
