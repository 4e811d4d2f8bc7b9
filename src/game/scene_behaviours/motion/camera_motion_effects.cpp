/*
 * Computes aims, sways, view kicks and dips for an owner that drives them. State lives in the
 * structs between calls, so order matters: `castRay` before `lookAtHit`, `setupBob` before
 * `bobStep`, `setup` before either kick. The kicks write the camera's field of view directly,
 * while `bobStep` returns a position and `LandingBob` leaves its value in `offset` for the owner
 * to read.
 */
#include "game/scene_behaviours/motion/camera_motion_effects.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace orvenfold {

void CameraFocusRay::castRay() {
    constexpr float reach = 100;
    const Transform& eye = *source->transform();
    RaycastHit hit;
    hasHit = Physics::Raycast(eye.position() + offset, eye.forward(), hit, reach);
    if (hasHit) hitPoint = hit.point;
}

void CameraFocusRay::lookAtHit() const {
    if (hasHit) looker->transform()->LookAt(hitPoint);
}

void CurveHeadBob::setupBob(const Ref<Camera>& camera, float interval) {
    bobInterval = interval;
    restLocalPosition = camera->transform()->localPosition();
    curveEnd = bobCurve[bobCurve.length() - 1].time;
}

Vector3 CurveHeadBob::bobStep(float speed) {
    const float x = restLocalPosition.x + bobCurve.Evaluate(cyclePositionX) * horizontalRange;
    const float y = restLocalPosition.y + bobCurve.Evaluate(cyclePositionY) * verticalRange;

    // Walking `bobInterval` metres advances the curve by 1, whatever the frame rate. The interval
    // is 0 until `setupBob` has run, which would make this a division by zero.
    const float step = speed * Time::deltaTime() / bobInterval;
    cyclePositionX += step;
    cyclePositionY += step * verticalToHorizontalRatio;
    // Subtracting keeps the overshoot, so 2.05 on a curve that ends at 2 goes on at 0.05.
    if (cyclePositionX > curveEnd) cyclePositionX -= curveEnd;
    if (cyclePositionY > curveEnd) cyclePositionY -= curveEnd;
    return {x, y, 0};
}

void FieldOfViewKick::setup(const Ref<Camera>& kicked) {
    if (!kicked) throw ArgumentError("a field-of-view kick needs a camera");
    if (!increaseCurve) throw ArgumentError("a field-of-view kick needs a curve");
    camera = kicked;
    baseFieldOfView = camera->fieldOfView;
}

float FieldOfViewKick::ShareShown() const { return Mathf::Abs((camera->fieldOfView - baseFieldOfView) / fovIncrease); }

void FieldOfViewKick::Show(float progress) const {
    camera->fieldOfView = baseFieldOfView + increaseCurve->Evaluate(progress) * fovIncrease;
}

Routine FieldOfViewKick::kickUp() {
    for (float t = ShareShown(); t < timeToIncrease;) {
        Show(t / timeToIncrease);
        t += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
}

Routine FieldOfViewKick::kickDown() {
    for (float t = ShareShown(); t > 0;) {
        Show(t / timeToDecrease);
        t -= Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    // The loop ends without showing 0, so the resting view is set outright.
    camera->fieldOfView = baseFieldOfView;
}

Routine LandingBob::startBob() {
    co_await Slide(0, bobAmount);
    co_await Slide(bobAmount, 0);
    // `Slide` leaves its loop before it reaches `to`, so the rest position is set here.
    offset = 0;
}

Routine LandingBob::Slide(float from, float to) {
    for (float t = 0; t < bobDuration;) {
        offset = Mathf::Lerp(from, to, t / bobDuration);
        t += Time::deltaTime();
        co_await WaitForFixedUpdate();
    }
}

}  // namespace orvenfold
