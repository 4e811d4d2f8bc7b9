/*
 * Turns keys and axes into animator parameters each frame, and rotates the object itself while a
 * turn key is held. The mode lives in the animator alone and is read back from there, so the
 * toggles, the held key and the turning check all work on one value. Derived classes can bar
 * turning through MayTurn, which is asked anew in each frame that a turn key is down.
 */
#include "game/showcase/animation/animator_demo_controllers.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/immediate/gui.h"
#include "game/common/input_names.h"

namespace orvenfold {
namespace {

constexpr std::string_view actionParameter = "Action", modeParameter = "Mode";
constexpr int ordinaryMode = 0, firstMode = 1, secondMode = 2, heldMode = 3;
constexpr int heldModeLayer = 1;
constexpr float actionPulse = 0.1f;  // seconds
constexpr float turnSpeed = 100;     // degrees a second

constexpr std::string_view helpLines[] = {
    "W, S: forward and back", "A, D: sideways",       "Space: action",         "Q: turn left",
    "E: turn right",          "1: first mode on/off", "2: second mode on/off", "Hold 3: third mode",
};

}  // namespace

REGISTER(AnimatorDemoControllerBase, AnimatorDemoController, AnimatorDemoController2)

void AnimatorDemoControllerBase::endAction() { animator->SetBool(actionParameter, false); }

void AnimatorDemoControllerBase::Start() { animator = GetComponent<Animator>(); }

void AnimatorDemoControllerBase::Update() {
    animator->SetFloat("Forward", Input::GetAxis(verticalAxisName));
    animator->SetFloat("Sideways", Input::GetAxis(horizontalAxisName));
    if (Input::GetButtonDown(jumpButtonName)) {
        animator->SetBool(actionParameter, true);
        // Makes the bool a pulse: endAction clears it 0.1 seconds later. It is found by name, so
        // the string must match the reflected method.
        Invoke("endAction", actionPulse);
    }

    TurnWhileHeld(KeyCode::Q, Vector3::down, "TurnLeft");
    TurnWhileHeld(KeyCode::E, Vector3::up, "TurnRight");

    if (Input::GetKeyDown(KeyCode::Alpha1)) ToggleMode(firstMode);
    if (Input::GetKeyDown(KeyCode::Alpha2)) ToggleMode(secondMode);
    if (Input::GetKeyDown(KeyCode::Alpha3)) {
        animator->SetLayerWeight(heldModeLayer, 1);  // for good: the layer is expected to rest in an empty state
        animator->SetInteger(modeParameter, heldMode);
    }
    // Release leads to the ordinary mode, even if the first or second was on before the key went
    // down.
    if (Input::GetKeyUp(KeyCode::Alpha3)) animator->SetInteger(modeParameter, ordinaryMode);
}

void AnimatorDemoControllerBase::TurnWhileHeld(KeyCode key, Vector3 axis, std::string_view parameter) {
    if (!Input::GetKey(key) || !MayTurn()) {
        animator->SetBool(parameter, false);
        return;
    }
    transform()->Rotate(axis * (Time::deltaTime() * turnSpeed));
    // A moving character still rotates, but its turn parameter is left as it was: one set while
    // standing stays set until the key is released or turning is barred.
    const bool standing = Input::GetAxis(verticalAxisName) == 0 && Input::GetAxis(horizontalAxisName) == 0;
    if (standing) animator->SetBool(parameter, true);
}

void AnimatorDemoControllerBase::ToggleMode(int mode) {
    // Read once, before either write. Reading again for the second test would undo a mode just
    // switched on. In mode 2 the key for mode 1 matches neither test and does nothing.
    const int present = animator->GetInteger(modeParameter);
    if (present == ordinaryMode) animator->SetInteger(modeParameter, mode);
    if (present == mode) animator->SetInteger(modeParameter, ordinaryMode);
}

void AnimatorDemoController::OnGUI() {
    Rect row{0, 0, 200, 25};
    for (const std::string_view line : helpLines) {
        GUI::Label(row, line);
        row.y += row.height;
    }
}

bool AnimatorDemoController::MayTurn() const { return animator->GetInteger(modeParameter) == ordinaryMode; }

}  // namespace orvenfold
