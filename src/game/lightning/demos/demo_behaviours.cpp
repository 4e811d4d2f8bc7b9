/*
 * Small helpers for the demonstration scenes: a way back to the first scene, and components that
 * set objects turning.
 */
#include "game/lightning/demos/demo_behaviours.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"

namespace orvenfold {
namespace {

constexpr float slowSpin = 10;               // degrees a second
constexpr Vector3 tumble{0.2f, 0.3f, 0.4f};  // radians a second

}  // namespace

REGISTER(FirstSceneLoadButton, SlowSpinner, EulerSpinner2, RigidbodySpinStarter, InertDemoComponent)

void LoadFirstScene() { Application::LoadLevel(0); }

bool LeaveOnEscape() {
    // True just in the frame of the key press, so holding the key does not load the scene again
    // and again.
    if (!Input::GetKeyDown(KeyCode::Escape)) return false;
    LoadFirstScene();
    return true;
}

// Scaled by the frame time, so the speed does not depend on the frame rate.
void SlowSpinner::Update() { target->transform()->Rotate(0, 0, slowSpin * Time::deltaTime()); }

void RigidbodySpinStarter::Start() { target->GetComponent<Rigidbody>()->angularVelocity = tumble; }

}  // namespace orvenfold
