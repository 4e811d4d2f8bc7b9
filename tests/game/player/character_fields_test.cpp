/*
 * Checks the member lists of the motor inputs, the animated character and its follow camera, then
 * that references and flags in those members survive loading and cloning. The first test needs no
 * scene and reads class information. The second loads an inactive object whose components point at
 * each other and at an outside Robot, and puts the loaded object and its clone through the same
 * expectations.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/core/class_info.h"
#include "game/player/character/animated_character_controller.h"
#include "game/player/character/character_follow_camera.h"
#include "game/player/character/motor_inputs.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The motor inputs share a base whose motor the camera-relative one lists after its own settings, as it declares it.
TEST(CharacterFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // FirstPersonMotorInput adds no field of its own, so its list is just the motor. The long
    // lists mix settings with values that change during play, such as verticalSpeed or
    // heightVelocity, and the order counts across both kinds.
    ExpectMemberLists({
        {FirstPersonMotorInput::StaticClass(), {"motor"}},
        {CameraRelativeMotorInput::StaticClass(), {"faceMoveDirection", "maxTurnSpeed", "motor"}},
        {AnimatedCharacterController::StaticClass(),
         {"restClip",
          "walkingClip",
          "runningClip",
          "jumpPoseClip",
          "walkAnimMaxSpeed",
          "trotAnimMaxSpeed",
          "runAnimMaxSpeed",
          "jumpAnimSpeed",
          "landAnimSpeed",
          "animationComponent",
          "gait",
          "walkSpeed",
          "trotSpeed",
          "runSpeed",
          "airControlAcceleration",
          "jumpHeight",
          "gravity",
          "speedSmoothing",
          "turnSpeed",
          "trotDelay",
          "canJump",
          "jumpRepeatDelay",
          "jumpBufferTime",
          "groundedGrace",
          "cameraLockTimer",
          "moveDirection",
          "verticalSpeed",
          "moveSpeed",
          "collisionFlags",
          "jumping",
          "reachedApex",
          "movingBack",
          "hasMoveInput",
          "walkStartTime",
          "lastJumpPressTime",
          "lastJumpTime",
          "airVelocity",
          "lastGroundedTime",
          "controllable"}},
        {CharacterFollowCamera::StaticClass(),
         {"cameraTransform", "target", "distance", "height", "turnSmoothTime", "turnMaxSpeed", "heightSmoothTime",
          "snapSmoothTime", "snapMaxSpeed", "headViewportHeight", "cameraLockDelay", "headOffset", "centerOffset",
          "heightVelocity", "turnVelocity", "snapping", "character", "targetHeight"}},
    });
}

// What the inputs, the character and its camera find on waking can be given by a scene, and stays with a clone. The
// object stays inactive, so that nothing wakes and overwrites it.
using CharacterFields = EngineTest;

TEST_F(CharacterFields, WhatTheyFindOnWakingLoadsFromASceneAndIsCloned) {
    // A path names an object, and the type of the field decides what is taken from it: /Robot
    // gives a LocomotionMotor to the motor field and a Transform to the camera's target. A dot
    // stands for the object that carries the component.
    AddObjects(R"(
      - {name: Robot, components: [LocomotionMotor]}
      - name: Held
        active: false
        components:
          - Animation
          - FirstPersonMotorInput: {motor: /Robot}
          - CameraRelativeMotorInput: {motor: .}
          - AnimatedCharacterController: {animationComponent: ., collisionFlags: 5}
          - CharacterFollowCamera: {target: /Robot, character: .}
    )");
    const Ref<GameObject> robot = At("Robot");
    const Ref<GameObject> held = At("Held");
    for (const Ref<GameObject>& object : {held, Instantiate(held)}) {
        // Robot lies outside the cloned object, so the clone keeps pointing at the same Robot as
        // the original.
        EXPECT_EQ(object->GetComponent<FirstPersonMotorInput>()->motor, robot->GetComponent<LocomotionMotor>());
        // A reference to the object itself has to follow the copy: on the clone it must lead to
        // the clone's own component and not back to Held.
        EXPECT_EQ(object->GetComponent<CameraRelativeMotorInput>()->motor, object->GetComponent<LocomotionMotor>());

        const auto character = object->GetComponent<AnimatedCharacterController>();
        EXPECT_EQ(character->animationComponent, object->GetComponent<Animation>());
        // The 5 in the scene is the plain number behind two combined flags, Sides and Below.
        EXPECT_EQ(character->collisionFlags, CollisionFlags::Sides | CollisionFlags::Below);

        const auto camera = object->GetComponent<CharacterFollowCamera>();
        EXPECT_EQ(camera->target, robot->transform());
        // The camera's character is compared with the one found on the same object in this pass,
        // so a clone that still pointed at the original's controller would fail.
        EXPECT_EQ(camera->character, character);
    }
}

}  // namespace
}  // namespace orvenfold
