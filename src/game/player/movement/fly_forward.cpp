/*
 * Remembers where the object started and moves it a step each frame until one axis reaches the
 * limit.
 */
#include "game/player/movement/fly_forward.h"

namespace orvenfold {

void FlyForward::Start() {
    const Vector3 start = movedObject->transform()->position();
    startX = start.x;
    startY = start.y;
    startZ = start.z;
}

void FlyForward::Update() {
    Transform& moved = *movedObject->transform();
    const Vector3 travelled = Vector3::Abs(moved.position() - Vector3(startX, startY, startZ));
    // Tested before the step, so the last step may overshoot. With a limit of 10, an offset of (9,
    // 9, 0) still flies on, though it is 12.7 away.
    if (Mathf::Max(travelled.x, travelled.y, travelled.z) >= travelLimit) {
        SetEnabled(false);
    } else {
        moved.Translate(Vector3(velocityX, velocityY, velocityZ) * Time::deltaTime());
    }
}

REGISTER(FlyForward)

}  // namespace orvenfold
