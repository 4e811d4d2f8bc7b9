/*
 * Runs short sequences that start by themselves: most wait in a coroutine, then write into a
 * creature, a camera or a transform. The pose setters share their target, numbers and delay
 * through a base and differ in what they write. The flasher rolls in Update and starts a coroutine
 * for each lucky roll, and the label writer repeats its work until it is disabled.
 */
#include "game/scene_behaviours/hooks/timed_sequences.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/canvas/text.h"
#include "game/creatures/nav_creature.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(TimedMoveActivate, TimedRotate, TimedPoseSetter, TimedLocalMove, TimedLocalRotate, RandomTimedActivator,
         ChildNameTextWriter)

namespace {

constexpr float releaseDelay = 0.1f;
constexpr float viewerTilt = 16.47f;  // degrees
constexpr float fixedFlashTime = 0.1f;

}  // namespace

Routine TimedMoveActivate::Start() {
    co_await WaitForSeconds(releaseDelay);
    // From here on `creature` means the replacement, so the move and the activation below apply to
    // it.
    if (replacement) creature = replacement;
    if (spawnPoint) creature->transform()->SetPosition(spawnPoint->transform()->position());
    // The settings go in before the creature is switched on, so it does not start with its old
    // target or speed. A replacement keeps its own.
    if (!replacement) Instruct();
    creature->SetActive(true);
}

void TimedMoveActivate::Instruct() {
    creatureAi = creature->GetComponent<NavCreatureAI2>();
    if (followTarget) creatureAi->target = followTarget->transform();
    creatureAi->walkSpeed = walkSpeed;
    creatureAi->leashEnabled = keepNearPlayer;
    creatureAi->leashDistance = nearPlayerDistance;
    creature->GetComponent<NavMeshAgent>()->SetEnabled(true);
}

Routine TimedRotate::Start() {
    if (second) second->smoothTime = secondValue;
    if (first) {
        co_await WaitForSeconds(delay);
        first->followSpeed = firstValue;
    }
    if (!viewer) co_return;

    // The look-at is off while the tilt is wanted, since it would go on turning the camera.
    viewer->SetEnabled(!resetAndTilt);
    if (resetAndTilt) {
        viewer->transform()->SetLocalRotation(Quaternion::identity);
        // This wait comes on top of the one for the rig: with both in use and a delay of 0.1, the
        // tilt comes after about 0.2 seconds.
        co_await WaitForSeconds(delay);
        viewer->transform()->Rotate(viewerTilt, 0, 0);
    } else {
        viewer->target = viewerTarget->transform();
    }
}

Routine TimedLocalMove::Start() {
    co_await WaitForSeconds(delay);
    target->transform()->SetLocalPosition({x, y, z});
}

Routine TimedLocalRotate::Start() {
    co_await WaitForSeconds(delay);
    Transform& turned = *target->transform();
    // Each write normalises, so the order shows in the result.
    const auto writeParts = [&](auto read, auto write) {
        // Each part is read afresh after the last write. From identity with x = 1, y = 1, z = 0,
        // the first write gives (0.71, 0, 0, 0.71) and the second (0.5, 0.71, 0, 0.5). w is never
        // set directly, but changes with the normalising.
        for (const auto& [part, value] : {std::pair{&Quaternion::x, x}, {&Quaternion::y, y}, {&Quaternion::z, z}}) {
            Quaternion rotation = (turned.*read)();
            rotation.*part = value;
            (turned.*write)(rotation);
        }
    };
    writeParts(&Transform::rotation, &Transform::SetRotation);
    writeParts(&Transform::localRotation, &Transform::SetLocalRotation);
}

void RandomTimedActivator::Update() {
    lastRoll = Random::Range(0, 100);
    // At a threshold of 95 the rolls 96 to 99 pass, so about 4 frames in 100 start a flicker, and
    // a higher frame rate brings more of them.
    if (lastRoll > threshold) StartCoroutine(flicker());
}

Routine RandomTimedActivator::flickerFixed() {
    Debug::Log("flicker", this);
    co_await FlashTwice(true);
}

Routine RandomTimedActivator::FlashTwice(bool fixed) const {
    const auto seconds = [&] { return fixed ? fixedFlashTime : flashTime; };
    flashObject->SetActive(true);
    co_await WaitForSeconds(seconds());
    flashObject->SetActive(false);
    // The gap is twice as long as a flash: at 0.05 seconds the whole runs 0.05 on, 0.1 off, 0.05
    // on.
    co_await WaitForSeconds(2 * seconds());
    flashObject->SetActive(true);
    co_await WaitForSeconds(seconds());
    flashObject->SetActive(false);
}

void ChildNameTextWriter::Start() {
    label = textObject->GetComponent<Text>();
    StartCoroutine(refreshLoop());
}

Routine ChildNameTextWriter::refreshLoop() {
    while (enabled()) {
        refresh();
        co_await WaitForSeconds(1);
    }
}

void ChildNameTextWriter::refresh() {
    names.clear();
    // The label gets the growing string at each step and ends with the full one: parts named Lamp
    // and Door leave LampDoor.
    for (const Ref<Transform>& part : root->GetComponentsInChildren<Transform>()) label->text = names += part->name();
}

}  // namespace orvenfold
