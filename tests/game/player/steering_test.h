#pragma once

#include "engine/input/input_feed.h"
#include "engine/physics/character_controller.h"
#include "game/player/input/touch_thumbstick.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Level ground at height 0, and a floating thumbstick with a reach of 96 pixels on the left of a 960 x 540 screen.
class SteeringTest : public EngineTest {
protected:
    static constexpr Vector2 stickCentre{240, 270};
    static constexpr float frameSeconds = Runtime::fixedFrameSeconds;

    SteeringTest() {
        AddObjects(R"(
          - {name: Ground, position: [0, -1, 0], components: [BoxCollider: {size: [400, 2, 400]}]}
          - name: Stick
            components: [TouchThumbstick]
            children:
              - {name: Base, position: [0.1, 0.2, 0], scale: [0.2, 0.2, 1], components: [GUITexture]}
              - {name: Knob, position: [0.1, 0.2, 1], scale: [0.1, 0.1, 1], components: [GUITexture]}
        )");
        stick = At<TouchThumbstick>("Stick");
    }

    /// Holds the stick there from now on; 1 is a full push.
    void PushStick(float x, float y) {
        if (stick->fingerId < 0) TouchDown(stickCentre);
        TouchMove(stickCentre + Vector2(x, y) * 96);
    }

    Ref<Transform> Place(std::string_view path) { return At(path)->transform(); }

    /// Runs one frame and tells how fast the object went in it.
    Vector3 VelocityOf(std::string_view path) {
        const Vector3 before = Place(path)->position();
        RunFrames();
        return (Place(path)->position() - before) / frameSeconds;
    }

    /// Runs one frame and tells how many degrees a second the object turned in it, about each axis.
    Vector3 TurnRateOf(std::string_view path) {
        const Vector3 before = Place(path)->eulerAngles();
        RunFrames();
        Vector3 turn = Place(path)->eulerAngles();
        for (int axis = 0; axis < 3; ++axis) turn[axis] = Mathf::DeltaAngle(before[axis], turn[axis]);
        return turn / frameSeconds;
    }

    Ref<TouchThumbstick> stick;
};

}  // namespace orvenfold
