/*
 * Turns a push direction into touches: the finger lands on the stick, moves relative to that
 * landing point, and lifts once the stick is inactive.
 */
#include "app/stick_finger.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen_search.h"

namespace orvenfold {

bool StickFinger::Push(Vector2 direction) {
    if (!stick_ || !stick_->activeInHierarchy()) Release();
    if (!landing_) Land();
    if (!landing_) return false;
    InputFeed::FingerMove(finger_, *landing_ + direction * (control_.reach * Screen::size().x));
    return true;
}

// The exchange empties `landing_` first, so a repeated release sends no second lift.
void StickFinger::Release() {
    if (std::exchange(landing_, {})) InputFeed::FingerUp(finger_);
}

void StickFinger::Land() {
    for (const std::string& name : control_.objects) {
        stick_ = GameObject::Find(name);
        if (stick_) landing_ = control_.at ? Vector2::Scale(*control_.at, Screen::size()) : FindOnScreen(name);
        if (landing_) return InputFeed::FingerDown(finger_, *landing_);
    }
}

}  // namespace orvenfold
