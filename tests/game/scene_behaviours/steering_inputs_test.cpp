/*
 * Feeds simulated keys and touches to a ball and checks the direction it is told to take, the
 * velocity it reaches and the place of the rig that follows it. The fixture supplies ground and
 * ball, and each test adds the input behaviour that steers them. A frame is run after that, before
 * input is sent.
 */
#include "game/scene_behaviours/motion/steering_inputs.h"
#include "engine/input/key_code.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/creatures/toolkit/rigidbody_steering.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Flat ground with its top at height 0, and a floating ball that a target mover steers.
class SteeringInputs : public EngineTest {
protected:
    SteeringInputs() {
        Time::SetFixedDeltaTime(Runtime::fixedFrameSeconds);  // one physics step a frame
        AddObjects(R"(
          - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [400, 1, 400]}]}
          - {name: Ball, position: [0, 0.5, 0], components: [Rigidbody: {useGravity: false}, SphereCollider, RigidbodyTargetMover]}
        )");
    }

    Ref<RigidbodyCreatureBase> ball() { return At<RigidbodyCreatureBase>("Ball"); }
};

TEST_F(SteeringInputs, TheAxesSteerTheBodyInItsOwnFrameAndStopItOnRelease) {
    At("Ball")->AddComponent<AxisInputMover>();
    RunFrames();
    // A quarter turn about the vertical points the ball's forward along +x, so W must give (1, 0,
    // 0); steering in world axes would give (0, 0, 1).
    At("Ball")->transform()->SetEulerAngles({0, 90, 0});
    KeyDown(KeyCode::W);
    RunSeconds(0.5f);
    EXPECT_THAT(ball()->moveDirection(), IsNear(1, 0, 0, 0.01f));
    EXPECT_THAT(At<Rigidbody>("Ball")->velocity, IsNear(5, 0, 0, 0.1f));
    KeyUp(KeyCode::W);
    RunSeconds(1);
    EXPECT_EQ(ball()->moveDirection(), Vector3::zero);
    EXPECT_THAT(At<Rigidbody>("Ball")->velocity, IsNear(0, 0, 0, 0.05f));
}

TEST_F(SteeringInputs, TheTouchRigTrailsItsTargetAndSteersItOnlyForANewTouch) {
    AddObjects(R"(
      - name: Rig
        position: [0, 20, -20]
        components: [TouchSteerFollowRig: {target: /Ball}]
        children: [{name: Camera, tag: MainCamera, rotation: [45, 0, 0], components: [Camera]}]
    )");
    RunFrames();
    const auto rig = At<TouchSteerFollowRig>("Rig");
    // The offset is rig minus ball at the start: (0, 20, -20) - (0, 0.5, 0).
    EXPECT_THAT(rig->offset, IsNear(0, 19.5f, -20));
    At("Ball")->transform()->SetPosition({4, 0.5f, 0});
    RunFrames();
    // In one frame the rig closes 5 times the frame's seconds of the gap of 4, so it trails the
    // ball and does not jump to it.
    EXPECT_THAT(At("Rig")->transform()->position(), IsNear(4 * 5 * Runtime::fixedFrameSeconds, 20, -20, 1e-3f));

    // Projecting a known ground point gives a touch whose ray must come back to that point.
    const Vector3 aim = At<Camera>("Rig/Camera")->WorldToScreenPoint({4, 0, 10});
    TouchDown(Vector2(aim.x, aim.y));
    const Vector3 steered = ball()->moveDirection();
    EXPECT_THAT(rig->lastHit.point, IsNear(4, 0, 10, 0.05f));
    EXPECT_THAT(steered, IsNear(Vector3(0, -0.5f, 10).normalized(), 0.01f));  // the ball's height dips it

    // Neither holding the touch while the ball moves on nor moving the touch steers again.
    At<Rigidbody>("Ball")->isKinematic = true;
    // The kinematic body stays where it is put. From x -6 the touched point lies in another
    // direction, so an unchanged direction shows that the held touch was not used again.
    At("Ball")->transform()->SetPosition({-6, 0.5f, 0});
    RunFrames(2);
    EXPECT_EQ(ball()->moveDirection(), steered);
    TouchMove(Vector2(aim.x + 200, aim.y));
    EXPECT_EQ(ball()->moveDirection(), steered);
}

}  // namespace
}  // namespace orvenfold
