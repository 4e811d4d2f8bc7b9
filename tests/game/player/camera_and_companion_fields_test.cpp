/*
 * Guards the field layout of the camera, keyboard and companion components and the way their
 * values travel through the engine. The first test compares each class's registered field names
 * with a written list and needs no scene. The second loads inactive objects from scene text,
 * clones them, and runs the same checks on the original and the clone, covering plain numbers,
 * vectors, lists and references. Together they catch a field that is missing or out of place, and
 * run-time state that gets lost on loading or cloning.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/flow/hud/screen_space_tween_mover.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/camera_offset_presets.h"
#include "game/player/cameras/camera_sequence_director.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/cameras/tween_camera_move.h"
#include "game/player/controls/control_companions.h"
#include "game/player/controls/keyboard_axis_state.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

// The keyboard flyer, the control companions and the cameras list every field in its documented order, inherited ones
// included, with what they take at start and hold while they run.
TEST(CameraAndCompanionFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Names and order both count, so adding, removing, renaming or moving a field in one of these
    // classes means changing its list here as well. Fields that hold run-time state are listed
    // beside the settings, because they are registered in the same way.
    ExpectMemberLists({
        {KeyboardAxisState::StaticClass(),
         {"forwardValue",       "forwardLimit",       "sideValue",    "sideLimit",   "liftValue", "liftLimit",
          "auxValue",           "auxLimit",           "liftStep",     "forwardStep", "sideStep",  "auxStep",
          "forwardSideKeyTime", "sideForwardKeyTime", "liftKeyTime",  "auxKeyTime",  "resetMode", "headingAngle",
          "rollAngle",          "pitchAngle",         "lastPosition", "speedReadout"}},
        {CharacterAnimationByVelocity::StaticClass(),
         {"animationTarget", "runSpeed", "character", "ownTransform", "oneShotAState", "oneShotBState"}},
        {TiltRollingBall::StaticClass(), {"tiltForce", "forceMultiplier", "circumference", "lastPosition"}},
        {AxisRotationClamp::StaticClass(),
         {"axis", "minAngle", "maxAngle", "ownTransform", "axisVector", "minRotation", "maxRotation", "angleRange"}},
        {CameraSequenceShot::StaticClass(),
         {"duration", "lookDamping", "startPoint", "target", "lookTarget", "ease", "text", "follow", "jump",
          "fieldOfView", "boomDistance"}},
        {CameraSequenceDirector::StaticClass(),
         {// settings
          "followRig", "skipRelay", "collisionFollow", "scenario", "fadeGroup", "advanceAtEnd", "shownDuring",
          "hiddenDuring", "playOnStart", "rigObject", "cameraObject", "fadeAtEnd", "fadeDuration", "hideToggledObject",
          "toggledObject", "endObjects",
          // run-time state
          "lookAtCamera", "durations", "startPoints", "targets", "lookTargets", "savedLookTarget", "savedRigTarget",
          "savedLookDamping", "savedFieldOfView", "savedBoomDistance", "currentShot", "eases", "followFlags",
          "jumpFlags", "lookDampings", "fieldsOfView", "boomDistances", "shots", "camera", "playing"}},
        {FollowCameraRig::StaticClass(),
         {"idleHold",        "target",          "alignForward",    "ownTransform",    "thumbstick",
          "turnMultipliers", "angleLimits",     "yawSign",         "pitchSign",       "pitchOffset",
          "heightOffset",    "autoPitchRate",   "avatar",          "levelPitchLimit", "steepPitchLimit",
          "autoPitch",       "autoPitchBlockA", "autoPitchBlockB", "followSpeed",     "baseHeight",
          "smoothFollow",    "smoothBlock",     "turnFactor",      "speedSlider",     "sliderLinkedComponent"}},
        {CameraCollisionFollow::StaticClass(),
         {"target", "distance", "minDistance", "maxDistance", "smoothTime", "alwaysSmooth", "desiredDistance",
          "closestDistance", "distanceCap", "blockedDistance", "distanceFactor", "limitClosest", "restingLocalPosition",
          "ownTransform", "currentDistance", "smoothingVelocity"}},
        {SmoothLookAtCamera::StaticClass(), {"target", "damping", "smooth"}},
        {FollowAndLookAt::StaticClass(), {"speed", "lookTarget"}},
        {CameraOffsetPresets::StaticClass(),
         {"boomSource", "rig", "maxHeight", "minHeight", "minDistance", "maxDistance", "boom", "height", "distance",
          "resetHeight", "resetDistance", "avatar"}},
        {ScreenSpaceTweenMover::StaticClass(), {"element", "fromLeft", "fromRight", "fromTop", "easeName", "delay"}},
        {TweenCameraMove::StaticClass(), {"movers", "startPoints", "endPoints", "durations", "eases", "delays"}},
    });
}

using CameraAndCompanionFields = EngineTest;

// What these take at start or hold while running loads from a scene file and stays with a clone; the objects are
// inactive, so that nothing starts and takes it anew.
TEST_F(CameraAndCompanionFields, RunTimeValuesLoadAndAreCloned) {
    // In this text a dot refers to the object that carries the component, and a leading slash
    // looks an object up by its path from the scene's root. What a dot yields depends on the
    // field's type: for the character field it is the CharacterController, for ownTransform the
    // transform, and for the director's camera field the Camera on the same object.
    AddObjects(R"(
      - {name: Mark, position: [1, 2, 3]}
      - name: Flyer
        active: false
        components:
          - KeyboardAxisState: {forwardStep: 0.5, sideForwardKeyTime: 4, lastPosition: [7, 8, 9]}
          - TiltRollingBall: {lastPosition: [4, 5, 6]}
          - AxisRotationClamp: {ownTransform: ., axisVector: [0, 1, 0], maxRotation: [0, 30, 0]}
          - CharacterController
          - CharacterAnimationByVelocity: {character: ., ownTransform: .}
      - name: Rig
        active: false
        components:
          - FollowCameraRig: {ownTransform: .}
          - CameraCollisionFollow: {ownTransform: ., smoothingVelocity: 1.5}
          - Camera
          - CameraSequenceDirector: {camera: ., durations: [2, 3], targets: [/Mark], followFlags: [false, true],
                                     savedRigTarget: /Mark, savedBoomDistance: -6, currentShot: 1}
    )");
    // Both list elements are built before the loop body runs, so the clone is made from the
    // freshly loaded object. Each check then applies to the loaded values on the first pass and to
    // the cloned values on the second.
    for (const Ref<GameObject>& flyer : {At("Flyer"), Instantiate(At("Flyer"))}) {
        const auto keys = flyer->GetComponent<KeyboardAxisState>();
        EXPECT_EQ(keys->forwardStep, 0.5f);
        EXPECT_EQ(keys->sideForwardKeyTime, 4);
        EXPECT_EQ(keys->lastPosition, Vector3(7, 8, 9));
        EXPECT_EQ(flyer->GetComponent<TiltRollingBall>()->lastPosition, Vector3(4, 5, 6));
        const auto clamp = flyer->GetComponent<AxisRotationClamp>();
        // On the second pass this asks for the clone's own transform. A reference from an object
        // to itself has to be redirected while cloning; a plain copy would still point at the
        // original, and the check would fail.
        EXPECT_EQ(clamp->ownTransform, flyer->transform());
        EXPECT_EQ(clamp->axisVector, Vector3::up);
        // Rotations are compared by the angle between them, because the loaded value is converted
        // from Euler angles and its components may differ slightly through rounding.
        EXPECT_NEAR(Quaternion::Angle(clamp->maxRotation, Quaternion::Euler(0, 30, 0)), 0, 0.01f);
        const auto animation = flyer->GetComponent<CharacterAnimationByVelocity>();
        // The same redirection is needed for references to a component: the clone must refer to
        // the controller on itself, not to the one on the object it came from.
        EXPECT_EQ(animation->character, flyer->GetComponent<CharacterController>());
        EXPECT_EQ(animation->ownTransform, flyer->transform());
    }
    // The same two passes for the camera objects. Their director adds lists and references that
    // lead outside the cloned object, which the flyer doesn't have.
    for (const Ref<GameObject>& rig : {At("Rig"), Instantiate(At("Rig"))}) {
        EXPECT_EQ(rig->GetComponent<FollowCameraRig>()->ownTransform, rig->transform());
        const auto boom = rig->GetComponent<CameraCollisionFollow>();
        EXPECT_EQ(boom->ownTransform, rig->transform());
        EXPECT_EQ(boom->smoothingVelocity, 1.5f);
        const auto director = rig->GetComponent<CameraSequenceDirector>();
        EXPECT_EQ(director->camera, rig->GetComponent<Camera>());
        // A list must arrive with its length, order and values intact, in the clone as well as in
        // the loaded object.
        EXPECT_THAT(director->durations.items(), ElementsAre(2, 3));
        // Mark lies outside the rig, so here the clone must keep pointing at the very same object.
        // References inside a clone are redirected, while those leading out of it stay as they
        // are.
        EXPECT_THAT(director->targets.items(), ElementsAre(At("Mark")->transform()));
        EXPECT_THAT(director->followFlags.items(), ElementsAre(false, true));
        EXPECT_EQ(director->savedRigTarget, At("Mark")->transform());
        // The saved distance, the saved target and the current shot are state a sequence holds
        // while it runs. They come through unchanged because the inactive object never starts and
        // so never overwrites them.
        EXPECT_EQ(director->savedBoomDistance, -6);
        EXPECT_EQ(director->currentShot, 1);
    }
}

}  // namespace
}  // namespace orvenfold
