/*
 * Three trigger components put objects down at random places with the help of downward rays. The
 * first recycles a population around an anchor: a member that leaves the trigger is set down again
 * ahead, with the terrain giving its height and the ray its slope. The second moves itself to a
 * random spot high over the world. The third gathers attackers around a centre, brings each to the
 * ground and revives it.
 */
#include "game/creatures/ground_placers.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"
#include "game/common/tags.h"
#include "game/creatures/creature_attack.h"

namespace orvenfold {
namespace {

// Metres
constexpr float groundRayLength = 2500;
constexpr int worldWidth = 1500;
// A ray of 2500 metres from here reaches down to a height of -1500.
constexpr float skyHeight = 1000;
constexpr float heightRange = 100;
constexpr float dropHeight = 5;

bool IsMember(const Ref<Transform>& object) {
    // The object's own tag is tested first, so an untagged object, such as a root without a
    // parent, is never asked for one.
    return object->CompareTag(spawnedObjectTag) && object->parent()->CompareTag(retagEnterTag);
}

}  // namespace

REGISTER(GroundSpawner, RandomGroundPlacer, RandomRaycastSpawner)

Routine GroundSpawner::Start() {
    co_await WaitForSeconds(0.5f);
    placeAll();
}

void GroundSpawner::OnTriggerExit(const Ref<Collider>& other) {
    if (IsMember(other->transform())) place(other->gameObject(), false);
}

List<Ref<Transform>> GroundSpawner::Population() const {
    List<Ref<Transform>> members = root->GetComponentsInChildren<Transform>();
    members.RemoveAll([](const Ref<Transform>& object) { return !IsMember(object); });
    return members;
}

void GroundSpawner::placeAll() {
    // `place` reads `spread`, so the wider value stands in for the length of this call and is put
    // back at the end. By default members land up to 48 metres from the anchor along each axis, in
    // place of the usual 16. A return added in between would leave the wide value in force.
    const float usualSpread = std::exchange(spread, initialSpread);
    root->transform()->SetPosition(anchor->transform()->position());
    // The default of 32 gives 51.2 metres. A radius set by hand is overwritten here.
    triggerRadius = aheadDistance * 1.6f;
    GetComponent<SphereCollider>()->SetRadius(triggerRadius);
    for (const Ref<Transform>& member : Population()) place(member->gameObject(), true);
    spread = usualSpread;
}

void GroundSpawner::relocateFar() {
    for (const Ref<Transform>& member : Population()) {
        // Measured from this object, whereas the new place is worked out from the anchor.
        if (Vector3::Distance(member->position(), transform()->position()) > aheadDistance)
            place(member->gameObject(), false);
    }
}

void GroundSpawner::place(const Ref<GameObject>& object, bool initial) {
    point = anchor->transform()->position();
    point.x += Random::Range(-spread * 0.5f, spread * 0.5f);
    point.z += Random::Range(-spread * 0.5f, spread * 0.5f);
    anchorForward = anchor->transform()->forward();
    // With the anchor at x 100 and z 100, facing +z, and a spread of 32, both axes are drawn from
    // 84 to 116. Placing ahead by 32 then shifts z to between 116 and 148.
    castStart = initial ? point : point + anchorForward * aheadDistance;

    RaycastHit ground;
    if (!Physics::Raycast(castStart, -Vector3::up, ground, groundRayLength)) return;
    const Ref<Transform> placed = object->transform();
    placed->SetPosition(ground.point);
    Vector3 onTerrain = placed->position();
    onTerrain.y = Terrain::activeTerrain()->SampleHeight(onTerrain);  // takes the terrain to lie at 0
    placed->SetPosition(onTerrain);
    // Turns the object's present up direction, not the world's, onto the slope. A second placing
    // on the same slope therefore adds no further tilt.
    placed->SetRotation(Quaternion::FromToRotation(placed->up(), ground.normal) * placed->rotation());
    placed->SetLocalScale(scale);
}

void GroundSpawner::setScale(float value) {
    for (const Ref<Transform>& object : root->GetComponentsInChildren<Transform>()) {
        if (object->CompareTag(spawnedObjectTag)) object->SetLocalScale(Vector3::one * value);
    }
}

void RandomGroundPlacer::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(respawnTag)) return;
    // Whole metres from 1 to 1499.
    lastX = static_cast<float>(Random::Range(1, worldWidth));
    lastZ = static_cast<float>(Random::Range(1, worldWidth));
    if (RaycastHit ground; Physics::Raycast({lastX, skyHeight, lastZ}, -Vector3::up, ground, groundRayLength)) {
        target = ground.point;
        // The ray only confirms that there is ground at this spot. The height is drawn apart from
        // it, between 100 and 200 by default.
        target.y = Random::Range(minHeight, minHeight + heightRange);
    }
    transform()->SetPosition(target);
}

void RandomRaycastSpawner::OnTriggerEnter(const Ref<Collider>& other) {
    // The draw gives 0 to 9, and 6, 7, 8 and 9 let the ambush go ahead.
    if (!other->CompareTag(playerTag) || Random::Range(0, 10) < 6) return;
    for (const Ref<GameObject>& creature : creatures) {
        // Moved before the draws, so that an unset entry fails without taking any from the shared stream.
        const Ref<Transform> body = creature->transform();
        body->SetPosition(centre->transform()->position());
        Vector3 place = body->position();
        place.x += Random::Range(0.0f, spread);
        place.z += Random::Range(0.0f, spread);
        body->SetPosition(place);
        snapToGround(creature);

        const Ref<CreatureAttack> attacker = creature->GetComponent<CreatureAttack>();
        attacker->revive();
        attacker->home = centre;
    }
}

void RandomRaycastSpawner::snapToGround(const Ref<GameObject>& object) {
    const Ref<Transform> body = object->transform();
    // Upward goes first, so a hit overhead wins even when there is ground below. With ground only
    // below, at a height of 20, the body is left at 25, and with neither it stays where it is.
    if (RaycastHit ground; Physics::Raycast(body->position(), Vector3::up, ground)) {
        body->SetPosition(ground.point);
    } else if (Physics::Raycast(body->position(), -Vector3::up, ground)) {
        body->SetPosition(ground.point + Vector3::up * dropHeight);
    }
}

}  // namespace orvenfold
