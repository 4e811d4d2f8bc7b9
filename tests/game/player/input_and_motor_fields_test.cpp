/*
 * These tests pin down how the fields of the input controls, gesture detectors, event records and
 * motor are seen from outside. The first compares the field names that the class information
 * gives, in order, with lists written out here, so adding, renaming or moving a field means
 * changing its list too. The second loads an inactive object with run-time fields set by the scene
 * text, clones it, and reads the same values from both. It depends on the object staying inactive
 * from loading to the last check.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/ui/canvas/graphic.h"
#include "game/player/character/locomotion_motor.h"
#include "game/player/input/gestures/gesture_detectors.h"
#include "game/player/input/gestures/gesture_event_hub.h"
#include "game/player/input/virtual/on_screen_inputs.h"
#include "game/player/input/virtual/virtual_input_source.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The on-screen inputs, the gesture detectors with their payloads, and the motor with its records list their fields
// in their documented order, which is the order of the dump, also where they share a base.
TEST(InputAndMotorFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Components are looked up through StaticClass and plain records through RecordInfo, but both
    // are compared in the same way. The names the two on-screen controls have in common do not
    // stand in one block: OnScreenStick has knobRange before activeAxes, while TouchDragPad has
    // dragStyle after it and its gains between the axis names and the in-use flags. An order that
    // gathered the common fields at the front would fail here.
    ExpectMemberLists({
        {OnScreenStick::StaticClass(),
         {"knobRange", "activeAxes", "horizontalName", "verticalName", "startPosition", "horizontalInUse",
          "verticalInUse", "horizontalAxis", "verticalAxis"}},
        {TouchDragPad::StaticClass(),
         {"activeAxes", "dragStyle", "horizontalName", "verticalName", "horizontalGain", "verticalGain",
          "horizontalInUse", "verticalInUse", "horizontalAxis", "verticalAxis", "dragging", "pointerId",
          "previousTouch", "center", "image"}},
        {TouchAxisButton::StaticClass(), {"drivenAxisName", "targetValue", "moveSpeed", "axis"}},
        {TiltAxisInput::StaticClass(), {"mapping", "tiltMeasure", "maxTiltAngle", "angleOffset", "tiltAxis"}},
        {TapChargeDetector::StaticClass(),
         {"touchStartTime", "tapState", "lastPosition", "chargeState", "chargePercent", "longPressRaised",
          "startPosition", "moved", "lastTapTime", "lastTapPosition", "maxTapDuration", "moveTolerance",
          "doubleTapInterval", "doubleTapMaxDistance", "chargeDelay", "fullChargeTime", "noTouch"}},
        {TwoFingerGestureDetector::StaticClass(), {"startPosition0",
                                                   "startPosition1",
                                                   "startAxis",
                                                   "newContact",
                                                   "sampleIndex",
                                                   "rotationSamples",
                                                   "previousAngle",
                                                   "lastPosition0",
                                                   "lastPosition1",
                                                   "contactStartTime",
                                                   "tapState",
                                                   "longPressRaised",
                                                   "startMidpoint",
                                                   "moved",
                                                   "lastTapTime",
                                                   "lastTapMidpoint",
                                                   "maxTapDuration",
                                                   "doubleTapInterval",
                                                   "doubleTapMaxDistance",
                                                   "chargeDelay",
                                                   "fullChargeTime",
                                                   "charging",
                                                   "dragging"}},
        {SwipeDetector::StaticClass(),
         {"swipeVector", "firstMove", "lastPosition", "state", "startTime", "startPosition", "maxDuration", "minSpeed",
          "minDistance", "maxTurnAngle", "noTouch"}},
        {RecordInfo<SwipeInfo>(), {"startPosition", "endPosition", "direction", "angle", "duration", "speed"}},
        {RecordInfo<ChargedInfo>(), {"percent", "position", "extraPositionA", "extraPositionB"}},
        {RecordInfo<DragInfo>(), {"fingerIndex", "position", "delta"}},
        {LocomotionMotor::StaticClass(),
         {"controllable", "stepInFixedUpdate", "moveInput", "jumpInput", "movementSettings", "jumpSettings",
          "platformSettings", "slideSettings", "onGround", "contactNormal", "previousContactNormal", "ownTransform",
          "characterController"}},
        {RecordInfo<MotorMovement>(),
         {"forwardSpeed", "sidewaysSpeed", "backwardSpeed", "slopeSpeedCurve", "groundAcceleration", "airAcceleration",
          "gravity", "fallSpeedLimit", "lastCollisionFlags", "velocity", "inheritedVelocity", "contactPoint",
          "previousContactPoint"}},
        {RecordInfo<MotorMovingPlatform>(),
         {"followPlatforms", "velocityTransfer", "touchedPlatform", "currentPlatform", "anchorLocal", "anchorWorld",
          "anchorLocalRotation", "anchorWorldRotation", "previousPlatformMatrix", "platformVelocity",
          "platformChanged"}},
    });
}

// The axes the controls made, the pad's picture and the motor's own transform and controller can be given by a scene,
// and stay with a clone. The object stays inactive, so that nothing wakes and overwrites them.
using InputAndMotorFields = EngineTest;

TEST_F(InputAndMotorFields, RunTimeFieldsLoadFromASceneAndAreCloned) {
    // In a reference, a lone dot means the object itself and a leading slash starts from the
    // scene's roots. The Image is what the pad's dot resolves to, and the CharacterController what
    // the motor's does, so both components must be on the object.
    AddObjects(R"(
      - {name: Elsewhere}
      - name: Held
        active: false
        components:
          - Image
          - OnScreenStick: {horizontalAxis: {name: Lean, value: 0.5}, verticalAxis: {name: Rise, value: -1}}
          - TouchDragPad: {horizontalAxis: {name: Pad X}, image: .}
          - TouchAxisButton: {axis: {name: Throttle, value: 0.25}}
          - TiltAxisInput: {tiltAxis: {name: Tilt, value: 1}}
          - CharacterController
          - LocomotionMotor: {ownTransform: /Elsewhere, characterController: .,
                              movementSettings: {lastCollisionFlags: Below}}
    )");
    const Ref<GameObject> held = At("Held");
    // The list is built before the first pass, so the clone is taken before any check has run. It
    // copies the inactive state as well, which keeps its components from waking.
    for (const Ref<GameObject>& object : {held, Instantiate(held)}) {
        const auto stick = object->GetComponent<OnScreenStick>();
        // Asserted, not just expected, because the next lines read through both pointers. A
        // failure ends the whole test, including the pass over the clone.
        ASSERT_TRUE(stick->horizontalAxis && stick->verticalAxis);
        EXPECT_EQ(stick->horizontalAxis->name, "Lean");
        // Exact comparison is fine here: 0.5, -1 and 0.25 are all exact as floats, so loading and
        // cloning have no rounding to excuse.
        EXPECT_EQ(stick->horizontalAxis->value, 0.5f);
        EXPECT_EQ(stick->verticalAxis->value, -1);
        const auto pad = object->GetComponent<TouchDragPad>();
        // The scene gives the pad a horizontal axis and no vertical one, so this is the one that
        // can be read.
        ASSERT_TRUE(pad->horizontalAxis);
        EXPECT_EQ(pad->horizontalAxis->name, "Pad X");
        // Looked up on the object of the current pass: the clone's pad must point to the clone's
        // own picture, not to the one it was copied from. The field is found by its base type,
        // Graphic, which the Image serves.
        EXPECT_EQ(pad->image, object->GetComponent<Graphic>());
        const auto button = object->GetComponent<TouchAxisButton>();
        // The button's axis is made by the control itself at run time, so a value here can have
        // come from nowhere but the scene or the copy.
        ASSERT_TRUE(button->axis);
        EXPECT_EQ(button->axis->value, 0.25f);
        const auto tilt = object->GetComponent<TiltAxisInput>();
        ASSERT_TRUE(tilt->tiltAxis);
        // The name is enough to tell that this axis is the one written in the scene.
        EXPECT_EQ(tilt->tiltAxis->name, "Tilt");

        const auto motor = object->GetComponent<LocomotionMotor>();
        // Elsewhere lies outside the copied object, so original and clone refer to the same
        // transform. It is deliberately not the motor's own, since a motor that had looked up its
        // transform by itself would then show a different one.
        EXPECT_EQ(motor->ownTransform, At<Transform>("Elsewhere"));
        // This reference points inside the copied object, so here the clone must have its own
        // controller, unlike the shared transform above.
        EXPECT_EQ(motor->characterController, object->GetComponent<CharacterController>());
        // An enum inside a nested settings record, written by name in the scene, to show that
        // loading and cloning reach below the component's top level.
        EXPECT_EQ(motor->movementSettings.lastCollisionFlags, CollisionFlags::Below);
    }
}

}  // namespace
}  // namespace orvenfold
