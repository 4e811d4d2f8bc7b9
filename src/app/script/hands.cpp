/*
 * Plays a script's actions by feeding finger input to the game and running frames through a
 * callback, so that the game reacts before the next action. Waiting rests on WaitUntil: Touch and
 * Move reach it through Await, while PushStick and Walk pass it a step that also pushes the stick.
 * Move and Lift need a finger that Touch put down; the stick's finger is kept apart in stick_.
 */
#include "app/script/hands.h"

#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

constexpr Finger stickFinger = -50;
constexpr float patience = 10;  // seconds for a place to come on the screen
constexpr int liftFrames = 2;   // one that shows the touch ended, and one without it

int Frames(float seconds) { return Mathf::RoundToInt(seconds / Runtime::fixedFrameSeconds); }

/// The way to push the stick for a walk along `way`: up is where the camera looks.
Vector2 AsSeenByCamera(Vector3 way) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) throw ScriptFailure("there is no main camera to steer by");
    const Vector3 right = camera->transform()->right().WithY(0).normalized();
    // With the camera's right at (1, 0, 0) the cross product is (0, 0, 1), so a way of (3, 0, 4)
    // becomes a push of (0.6, 0.8). Starting from right and not from forward still works for a
    // camera that looks straight down.
    return Vector2(Vector3::Dot(way, right), Vector3::Dot(way, Vector3::Cross(right, Vector3::up))).normalized();
}

}  // namespace

Hands::Hands(const StickControl& stick, std::function<void()> runFrame)
    : runFrame_(std::move(runFrame)), stick_(stick, stickFinger), walkerName_(stick.moves) {}

void Hands::WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame_();
}

void Hands::Wait(float seconds) { WaitFrames(Frames(seconds)); }

void Hands::WaitUntil(const Condition& condition, float limitSeconds) {
    // Looks before the first frame and once after each, so a limit of 0 means a single look and no
    // frame.
    for (int framesLeft = Frames(limitSeconds);; --framesLeft) {
        const Finding finding = condition();
        if (finding) return;
        if (framesLeft == 0) throw ScriptFailure(Format("after {} s, {}", limitSeconds, finding.seen));
        runFrame_();
    }
}

Vector2 Hands::Await(const Place& place) {
    WaitUntil(
        [&] {
            return Finding{place.find().has_value(), Format("'{}' is not on the screen", place.name)};
        },
        patience);
    // No frame ran since the look that succeeded, so the place is still there.
    return *place.find();
}

Vector2& Hands::PositionOf(Finger finger) {
    if (!fingers_.contains(finger)) throw ScriptFailure(Format("finger {} is not down", finger));
    return fingers_[finger];
}

void Hands::Touch(Finger finger, const Place& place) {
    if (fingers_.contains(finger)) throw ScriptFailure(Format("finger {} is down already", finger));
    // The right side of the assignment is evaluated first: if the wait fails, the finger is not
    // entered as down.
    InputFeed::FingerDown(finger, fingers_[finger] = Await(place));
    runFrame_();
}

void Hands::Move(Finger finger, const Place& place, float seconds) {
    Vector2& position = PositionOf(finger);
    const Vector2 from = position, to = Await(place);
    const int frames = std::max(Frames(seconds), 1);
    for (int frame = 0; frame < frames; ++frame) {
        // Over 4 frames the fractions are 0.25, 0.5, 0.75 and 1, so the last lands on the target.
        // The stored position follows, as the next Move starts from it.
        InputFeed::FingerMove(finger, position = Vector2::Lerp(from, to, static_cast<float>(frame + 1) / frames));
        runFrame_();
    }
}

void Hands::Lift(Finger finger) {
    PositionOf(finger);
    fingers_.erase(finger);
    InputFeed::FingerUp(finger);
    WaitFrames(liftFrames);
}

void Hands::PushStick(Vector2 direction, float seconds) {
    WaitUntil([&] { return Finding{stick_.Push(direction), "the screen has no stick"}; }, patience);
    for (int frame = Frames(seconds); frame > 0; --frame) {
        stick_.Push(direction);
        runFrame_();
    }
    LetGoOfStick();
}

void Hands::Walk(const std::function<Vector3()>& goal, float radius, const Condition& until, float limitSeconds) {
    const auto step = [&]() -> Finding {
        Finding awaited = until ? until() : Finding();
        if (awaited) return awaited;
        const Ref<GameObject> walker = GameObject::Find(walkerName_);
        if (!walker) return {.seen = Format("there is no '{}' to walk (see controls.yaml)", walkerName_)};

        const Vector3 way = (goal() - walker->transform()->position()).WithY(0);
        if (way.magnitude() <= radius) {
            stick_.Release();
            // With a condition, being there is not enough: it has not held yet, so the walker
            // stands and the wait goes on.
            return until ? awaited : Finding{true};
        }
        if (!stick_.Push(AsSeenByCamera(way))) return {.seen = "the screen has no stick"};
        const Vector3 at = walker->transform()->position();
        return {.seen = Format("{} stands at {:.1f} {:.1f} {:.1f}, {:.1f} m short", walkerName_, at.x, at.y, at.z,
                               way.magnitude())};
    };
    WaitUntil(step, limitSeconds);
    LetGoOfStick();
}

void Hands::LetGoOfStick() {
    stick_.Release();
    WaitFrames(liftFrames);
}

void Hands::TakeScreenshot(std::string_view name) {
    const std::string file = Format("{}/{}.png", screenshotFolder, name);
    if (!Runtime::options().headless) Application::CaptureScreenshot(file);
    // Runs in a headless run too, so a script takes the same frames either way.
    runFrame_();
}

}  // namespace orvenfold
