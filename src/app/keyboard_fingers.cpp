/*
 * Turns the keys that will be down in the coming frame into finger events. The stick is pushed or
 * released anew in each `Update`, while a button's finger acts only when its keys change, for
 * which `held_` keeps their last state.
 */
#include "app/keyboard_fingers.h"

#include "engine/ui/screen_search.h"

namespace orvenfold {
namespace {

// Clear of the window's fingers and a script's.
constexpr Finger stickFinger = -100;
// Button 0 gets finger -101, button 1 gets -102, so no two share one.
constexpr Finger ButtonFinger(int index) { return stickFinger - 1 - index; }

bool IsHeld(const List<KeyCode>& keys) { return std::ranges::any_of(keys.items(), InputFeed::WillBeDown); }
float Along(const List<KeyCode>& positive, const List<KeyCode>& negative) {
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return static_cast<float>(IsHeld(positive) - IsHeld(negative));
}

}  // namespace

KeyboardFingers::KeyboardFingers(const Controls& controls)
    : controls_(controls), stick_(controls.stick, stickFinger), held_(controls.buttons.size()) {}

void KeyboardFingers::Update() {
    UpdateStick();
    for (int index = 0; index < held_.size(); ++index) UpdateButton(index);
}

void KeyboardFingers::UpdateStick() {
    const StickControl& keys = controls_.stick;
    const Vector2 direction{Along(keys.right, keys.left), Along(keys.up, keys.down)};
    if (direction == Vector2::zero) return stick_.Release();
    // Two keys give (1, 1), of length 1.41; normalising makes a diagonal push as strong as a
    // straight one.
    stick_.Push(direction.normalized());
}

void KeyboardFingers::UpdateButton(int index) {
    const ButtonControl& button = controls_.buttons[index];
    const bool held = IsHeld(button.keys);
    if (held == std::exchange(held_[index], held)) return;
    if (!held) return InputFeed::FingerUp(ButtonFinger(index));
    // Places are looked up only as the keys go down.
    for (const std::string& name : button.objects) {
        if (const auto middle = FindOnScreen(name)) return InputFeed::FingerDown(ButtonFinger(index), *middle);
    }
}

}  // namespace orvenfold
