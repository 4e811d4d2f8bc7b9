/*
 * Flies a camera from keys and mouse, spins objects and loads scenes by index. The camera moves
 * before it looks, and turns only while mouse button 0 is held. DemoRotator settles its sign at
 * the start, then hands its base class one turn for each chosen axis.
 */
#include "game/showcase/demo_controls.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/common/input_names.h"

namespace orvenfold {
namespace {

constexpr float lookScale = 359;  // degrees

}  // namespace

REGISTER(FreeFlyCamera, DemoRotator, DemoSceneLoader)

void FreeFlyCamera::Update() {
    transform()->Translate(HeldDirection() * flySpeed * Time::deltaTime(), Space::World);
    if (!Input::GetMouseButton(0)) return;

    const Vector3 turn{-Input::GetAxis(mouseYAxisName), Input::GetAxis(mouseXAxisName), 0};
    // With a sensitivity of 0.5, an axis reading of 0.1 turns by 0.1 * 359 * 0.5, about 18
    // degrees. The reading counts as this frame's movement, so no frame time enters.
    transform()->SetEulerAngles(transform()->eulerAngles() + turn * lookScale * lookSensitivity);
}

Vector3 FreeFlyCamera::HeldDirection() const {
    if (Input::GetKey(downKey)) return -transform()->up();
    if (Input::GetKey(upKey)) return transform()->up();
    if (Input::GetKey(leftKey)) return -transform()->right();
    if (Input::GetKey(rightKey)) return transform()->right();
    if (Input::GetKey(backKey)) return -transform()->forward();
    if (Input::GetKey(forwardKey)) return transform()->forward();
    return Vector3::zero;
}

void DemoRotator::Start() {
    if (!positiveTurn) turnSign = -1;
}

void DemoRotator::Update() {
    const float rate = spinSpeed * static_cast<float>(turnSign);
    if (aroundX) Turn({rate, 0, 0});
    if (aroundY) Turn({0, rate, 0});
    if (aroundZ) Turn({0, 0, rate});
}

void DemoSceneLoader::loadScene(int index) { Application::LoadLevel(index); }

}  // namespace orvenfold
