/*
 * Holds objects inside limits by clamping their world position again every frame. One helper
 * clamps a single coordinate at a time, and the limits are either set values or measured from
 * where the object started. One of the types also swaps the player's controls when the player
 * enters its trigger.
 */
#include "game/player/cameras/position_limits.h"

#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/player/cameras/look/axis_looks.h"

namespace orvenfold {
namespace {

/// Clamps one coordinate of the object's world position and writes the position back.
void KeepWithin(Transform& object, float Vector3::*axis, float min, float max) {
    // Read anew on each call, so that the clamp on z keeps the one just made on x.
    Vector3 position = object.position();
    position.*axis = Mathf::Clamp(position.*axis, min, max);
    object.SetPosition(position);
}

}  // namespace

void ClampPosition::Update() {
    KeepWithin(*transform(), &Vector3::x, minimumX, maximumX);
    KeepWithin(*transform(), &Vector3::y, minimumY, maximumY);
    KeepWithin(*transform(), &Vector3::z, minimumZ, maximumZ);
}

void ClampPosition2::Start() {
    // Taken once: from x = 500 with a range of 128 the limits stay 372 and 628, wherever the
    // object goes. Height is left free.
    startPosition = transform()->position();
    minimumX = startPosition.x - range;
    maximumX = startPosition.x + range;
    minimumZ = startPosition.z - range;
    maximumZ = startPosition.z + range;
}

void ClampPosition2::Update() {
    KeepWithin(*transform(), &Vector3::x, minimumX, maximumX);
    KeepWithin(*transform(), &Vector3::z, minimumZ, maximumZ);
}

void ControlSwitchZone::Update() { KeepWithin(*transform(), &Vector3::y, minimumHeight, maximumHeight); }

void ControlSwitchZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;

    behaviourA->SetEnabled(false);
    look1->horizontalSensitivity = 0;
    look1->verticalSensitivity = verticalSensitivityValue;
    behaviourB->SetEnabled(false);
    behaviourC->SetEnabled(true);
    behaviourD->SetEnabled(true);
    behaviourE->SetEnabled(true);
    look2->horizontalSensitivity = horizontalSensitivityValue;
    look2->verticalSensitivity = 0;
    behaviourF->SetEnabled(true);
    behaviourG->SetEnabled(false);
    behaviourH->SetEnabled(false);
    behaviourE->transform()->SetRotation(Quaternion::identity);
    // Set last, so the object ends up turned like its parent.
    behaviourE->transform()->SetLocalRotation(Quaternion::identity);
}

REGISTER(ClampPosition, ClampPosition2, ControlSwitchZone)

}  // namespace orvenfold
