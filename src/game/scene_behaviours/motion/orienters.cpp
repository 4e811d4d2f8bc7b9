/*
 * Sets world rotations from fixed numbers, stick offsets or another object's orientation, again
 * and again as frames pass. The billboards share `Face` and call it in `LateUpdate`, after the
 * `Update` calls that may have turned their source.
 */
#include "game/scene_behaviours/motion/orienters.h"

#include "engine/render/renderer.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

REGISTER(FixedEulerAngleSetter, RotationSetter, Facing, VisibleBillboard, ReverseFacing)

void FixedEulerAngleSetter::Update() {
    if (setX) target->SetEulerAngles(target->eulerAngles().WithX(x));
    if (setY) target->SetEulerAngles(target->eulerAngles().WithY(y));
    if (setZ) target->SetEulerAngles(target->eulerAngles().WithZ(z));
}

void RotationSetter::Update() {
    stickMagnitude = thumbstick->magnitude;
    inputX = tiltSource->offsetX;
    pitch = Mathf::Clamp(tiltSource->offsetY, -pitchLimit, pitchLimit);
    // With the default limit, an offset of 40 rolls by -20 degrees and one of 100 stops at -45.
    roll = Mathf::Clamp(-0.5f * inputX, -rollLimit, rollLimit);

    Transform& self = *transform();
    self.SetEulerAngles(self.eulerAngles().WithX(-(pitch * pitchFactor)));
    self.SetEulerAngles(self.eulerAngles().WithZ(roll));
    // A held stick ends the work here. On release the offsets are zeroed in the source as well, so
    // that the old tilt isn't read again next frame.
    if (stickMagnitude != 0) return;

    tiltSource->offsetX = tiltSource->offsetY = 0;
    self.SetEulerAngles(self.eulerAngles().WithZ(0));
    self.SetEulerAngles(self.eulerAngles().WithX(0));
}

void Facing::Face(Vector3 direction) const {
    const Quaternion source = orientationSource->transform()->rotation();
    // The source's up goes along as well, so that its roll is matched.
    transform()->LookAt(transform()->position() + source * direction, source * Vector3::up);
}

void VisibleBillboard::LateUpdate() {
    if (GetComponent<Renderer>()->isVisible()) Face(Vector3::forward);
}

}  // namespace orvenfold
