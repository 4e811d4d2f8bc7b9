/*
 * Gives effects random starting angles or directions and moves them frame by frame. The random
 * values are drawn once in Start and kept, so Update only applies them. Orbiting cameras share one
 * switch, which orbitEnabled hands out by reference for others to flip.
 */
#include "game/showcase/effects/effect_motion.h"

#include "engine/physics/physics.h"

namespace orvenfold {
namespace {

constexpr Vector3 fullTurns{360, 360, 360};

struct OrbitSwitch {
    bool on = true;
};

Vector3 DrawBetween(Vector3 low, Vector3 high) {
    const float x = Random::Range(low.x, high.x);
    const float y = Random::Range(low.y, high.y);
    const float z = Random::Range(low.z, high.z);
    return {x, y, z};
}

}  // namespace

REGISTER(RandomTiltMover, RandomStartRotation, RandomDirectionMover, ShowcaseAutoOrbit, ConstantRotator, SpaceRotator,
         TripleAxisSpinner)

void RandomTiltMover::Start() {
    tiltAngles = Vector3::Scale(DrawBetween(Vector3::zero, fullTurns), tiltMask);
    transform()->SetLocalEulerAngles(tiltAngles);
}

void RandomStartRotation::Start() { transform()->SetEulerAngles(DrawBetween(minEuler, maxEuler)); }

void RandomDirectionMover::Start() {
    // The mask comes after normalizing, so the length may drop below 1. Draws of 120, 240 and 240
    // normalize to 1/3, 2/3 and 2/3; the mask 0, 0, 1 leaves 0, 0, 2/3, and a moveSpeed of 30 then
    // flies at 20.
    moveDirection = Vector3::Scale(DrawBetween(Vector3::zero, fullTurns).normalized(), directionMask) + directionOffset;
}

void RandomDirectionMover::Update() {
    transform()->Translate(moveDirection * moveSpeed * Time::deltaTime());
    if (applyGravity) transform()->Translate(Physics::gravity() * Time::deltaTime());
}

bool& ShowcaseAutoOrbit::orbitEnabled() { return Global<OrbitSwitch>().on; }

void ShowcaseAutoOrbit::Update() {
    if (orbitEnabled()) transform()->RotateAround(orbitTarget->position(), Vector3::up, orbitSpeed * Time::deltaTime());
}

}  // namespace orvenfold
