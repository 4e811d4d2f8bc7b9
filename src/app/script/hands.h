#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "app/script/conditions.h"
#include "app/script/places.h"
#include "app/stick_finger.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// A script could not do what it says, or did not see what it expects.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A script's hands and eyes. They reach the game through its input alone, and each action runs the frames it takes.
/// Times are real seconds on the fixed clock. What cannot be done raises `ScriptFailure`.
class Hands {
public:
    static constexpr std::string_view screenshotFolder = "screenshots";  // in the data folder

    Hands(const StickControl& stick, std::function<void()> runFrame);

    void WaitFrames(int frames);
    void Wait(float seconds);
    void WaitUntil(const Condition& condition, float limitSeconds);

    /// Both wait a while for the place to come on the screen.
    void Touch(Finger finger, const Place& place);
    void Move(Finger finger, const Place& place, float seconds);
    void Lift(Finger finger);

    void PushStick(Vector2 direction, float seconds);
    /// Steers towards the goal on the level, by the main camera's view, and stands still within `radius` of it.
    /// It ends there, or with a condition only once that holds.
    void Walk(const std::function<Vector3()>& goal, float radius, const Condition& until, float limitSeconds);

    /// Nothing is written in a headless run.
    void TakeScreenshot(std::string_view name);

private:
    Vector2 Await(const Place& place);
    Vector2& PositionOf(Finger finger);
    void LetGoOfStick();

    std::function<void()> runFrame_;
    std::map<Finger, Vector2> fingers_;  // those that are down
    StickFinger stick_;
    std::string walkerName_;
};

}  // namespace orvenfold
