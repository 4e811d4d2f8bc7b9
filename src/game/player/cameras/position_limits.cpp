#include "game/player/cameras/position_limits.h"

#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/player/cameras/look/axis_looks.h"

namespace orvenfold {
namespace {

constexpr float unlimited = Mathf::Infinity;

void KeepWithin(Transform& object, Vector3 min, Vector3 max) {
    const Vector3 at = object.position();
    const Vector3 inside{Mathf::Clamp(at.x, min.x, max.x), Mathf::Clamp(at.y, min.y, max.y),
                         Mathf::Clamp(at.z, min.z, max.z)};
    if (!inside.Equals(at)) object.SetPosition(inside);
}

}  // namespace

void ClampPosition::Update() {
    KeepWithin(*transform(), {minimumX, minimumY, minimumZ}, {maximumX, maximumY, maximumZ});
}

void ClampPosition2::Start() {
    startPosition = transform()->position();
    minimumX = startPosition.x - range;
    maximumX = startPosition.x + range;
    minimumZ = startPosition.z - range;
    maximumZ = startPosition.z + range;
}

void ClampPosition2::Update() {
    KeepWithin(*transform(), {minimumX, -unlimited, minimumZ}, {maximumX, unlimited, maximumZ});
}

void ControlSwitchZone::Update() {
    KeepWithin(*transform(), {-unlimited, minimumHeight, -unlimited}, {unlimited, maximumHeight, unlimited});
}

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
    behaviourE->transform()->SetLocalRotation(Quaternion::identity);
}

REGISTER(ClampPosition, ClampPosition2, ControlSwitchZone)

}  // namespace orvenfold
