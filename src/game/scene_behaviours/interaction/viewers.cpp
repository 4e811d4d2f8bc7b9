/*
 * Turns and places simple cameras and pointers from mouse input or a target's movement. The mouse
 * look rebuilds its rotation from the rest pose in every frame, using smoothed running totals. The
 * orbit camera splits its work: `Update` notes whether a drag is on, and `LateUpdate` moves the
 * camera once the target has had its own update.
 */
#include "game/scene_behaviours/interaction/viewers.h"

#include <numeric>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/common/input_names.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/orbit_cameras.h"

namespace orvenfold {

REGISTER(SmoothAxisMouseLook, ButtonOrbitRotator, SmoothFollowBehind, MouseFollower)

namespace {

constexpr float buttonStripWidth = 100;  // pixels
constexpr float orbitStep = 0.02f;       // stands in for the frame time

void FreezeBodyRotation(const Component& owner) {
    if (const Ref<Rigidbody> body = owner.GetComponent<Rigidbody>()) body->freezeRotation = true;
}

}  // namespace

void SmoothAxisMouseLook::Start() {
    FreezeBodyRotation(*this);
    restRotation = transform()->localRotation();
}

float SmoothAxisMouseLook::Smooth(List<float>& recent, float total) const {
    recent.Add(total);
    // At the default 20 the oldest total goes as soon as the list reaches 20, which leaves 19. The
    // second test keeps the newest one even if `smoothingFrames` is 1 or less, so the mean never
    // divides by 0.
    if (recent.size() >= smoothingFrames && recent.size() > 1) recent.RemoveAt(0);
    return std::fmod(std::accumulate(recent.begin(), recent.end(), 0.0f) / recent.size(), 360.0f);
}

void SmoothAxisMouseLook::Update() {
    Quaternion rotation = restRotation;
    if (lookAxes != LookAxes::PitchOnly) {
        yawTotal += Input::GetAxis(mouseXAxisName) * yawSpeed;
        yawAverage = Mathf::Clamp(Smooth(recentYaw, yawTotal), yawMin, yawMax);
        rotation *= Quaternion::AngleAxis(yawAverage, Vector3::up);
    }
    if (lookAxes != LookAxes::YawOnly) {
        pitchTotal += Input::GetAxis(mouseYAxisName) * pitchSpeed;
        pitchAverage = Mathf::Clamp(Smooth(recentPitch, pitchTotal), pitchMin, pitchMax);
        // Multiplied in after the yaw, so the pitch turns about the sideways axis that the yaw has
        // already moved.
        rotation *= Quaternion::AngleAxis(pitchAverage, Vector3::left);
    }
    transform()->SetLocalRotation(rotation);
}

float ButtonOrbitRotator::clampAngle(float angle, float min, float max) { return ClampAngleRange(angle, min, max); }

void ButtonOrbitRotator::Start() {
    x = transform()->eulerAngles().y;
    y = transform()->eulerAngles().x;
    FreezeBodyRotation(*this);
}

void ButtonOrbitRotator::Update() {
    // The strip matters only at the press: a drag begun outside it goes on when the pointer
    // crosses it.
    if (Input::GetMouseButtonDown(0) && Input::mousePosition().x >= buttonStripWidth) {
        orbiting = true;
    } else if (Input::GetMouseButtonUp(0)) {
        orbiting = false;
    }
}

void ButtonOrbitRotator::LateUpdate() {
    // Between drags the camera stays where it is, even if the target moves away, and it first
    // takes its orbit distance when a drag starts.
    if (!target || !orbiting) return;
    // At a speed of 250, one unit of the axis turns it 250 * 0.02 = 5 degrees, whatever the frame
    // rate.
    x += Input::GetAxis(mouseXAxisName) * yawSpeed * orbitStep;
    y = clampAngle(y - Input::GetAxis(mouseYAxisName) * pitchSpeed * orbitStep, pitchLowLimit, pitchHighLimit);
    PlaceOnOrbit(*transform(), target->position(), y, x, distance);
}

void SmoothFollowBehind::LateUpdate() {
    if (target) {
        FollowBehind(*transform(), *target, distance, height, yawSmoothing * Time::deltaTime(),
                     heightSmoothing * Time::deltaTime());
    }
}

void MouseFollower::Update() { transform()->SetPosition(Input::mousePosition().WithZ(0)); }

}  // namespace orvenfold
