#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Keeps a population of plants or small animals around an anchor, usually the player: whatever drops out of its sphere
/// trigger is put down again ahead. Members are the objects under `root` that have the spawned-object tag and whose
/// parent has the spawn-group tag.
class GroundSpawner : public MonoBehaviour {
public:
    // As last worked out
    Vector3 point, anchorForward, castStart;

    Ref<GameObject> anchor;  // above the ground, which is looked for downward from its height
    Ref<GameObject> root;
    float aheadDistance = 32;               // metres
    float spread = 32, initialSpread = 96;  // metres along a side of the square in which members land
    float triggerRadius = 32;               // metres: its sphere's, set to 1.6 times `aheadDistance`
    Vector3 scale;                          // given to every member that is placed

    /// Scatters the whole population around the anchor.
    void placeAll();
    /// Brings up the members that are farther away than `aheadDistance`.
    void relocateFar();
    /// Stands an object on the slope around the anchor (`initial`) or ahead of it. Over no ground it stays put.
    void place(const Ref<GameObject>& object, bool initial);
    /// For every object with the spawned-object tag, member or not.
    void setScale(float value);

    REFLECT(GroundSpawner, MonoBehaviour, point, anchorForward, castStart, anchor, root, aheadDistance, spread,
            initialSpread, triggerRadius, scale, relocateFar, placeAll, setScale)

private:
    Routine Start();
    void OnTriggerExit(const Ref<Collider>& other);

    List<Ref<Transform>> Population() const;
};

/// Jumps to a random place high over the world whenever something with the respawn tag touches it.
class RandomGroundPlacer : public MonoBehaviour {
public:
    float lastX = 0, lastZ = 0;
    float minHeight = 100;  // a world height, not one above the ground
    Vector3 target;         // used again when a draw finds no ground

    REFLECT(RandomGroundPlacer, MonoBehaviour, lastX, lastZ, minHeight, target)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

/// An ambush: four times in ten, the player's coming gathers and revives a pack of attackers.
class RandomRaycastSpawner : public MonoBehaviour {
public:
    Ref<GameObject> centre;           // becomes their home
    List<Ref<GameObject>> creatures;  // each with a `CreatureAttack`
    float spread = 64;                // metres from the centre, toward +x and +z only

    /// Onto what is above it, or else to a short drop over what is below.
    void snapToGround(const Ref<GameObject>& object);

    REFLECT(RandomRaycastSpawner, MonoBehaviour, centre, creatures, spread, snapToGround)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

}  // namespace orvenfold
