/*
 * Checks how small camera, look, notice and virtual input types present their fields to the
 * engine. One plain test compares member names and their order with lists written out here. Two
 * scene tests then carry some of those fields along the paths that move data: scene text into a
 * component, Instantiate into a clone, Writer into YAML and Copier into a second input source. The
 * numbers are exact in binary, so plain equality is enough after the trip.
 */
#include <gmock/gmock.h>

#include "engine/core/serial.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/look/axis_looks.h"
#include "game/player/cameras/look/pointer_looks.h"
#include "game/player/cameras/orbit_cameras.h"
#include "game/player/cameras/position_limits.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/cameras/stick_turned_rig.h"
#include "game/player/input/virtual/virtual_input_source.h"
#include "game/player/photo/screen_notice_text.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using testing::ElementsAreArray;

// The small cameras, looks, limits, notices and virtual input list their fields in their documented order, also where
// twins share a base that declares some of them.
TEST(CamerasPhotoInputFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Classes are looked up through StaticClass() and plain records through RecordInfo, and the
    // names have to match in spelling and order, so renaming or moving a field needs the same
    // change here. Twins may differ: SmoothLookAtTarget starts with turnedTransform, which
    // SmoothLookAtTarget4 does not list.
    ExpectMemberLists({
        {TouchOrbitCamera::StaticClass(),
         {"target", "distance", "yawSpeed", "pitchSpeed", "yaw", "pitch", "orientationSign"}},
        {OrbitCameraByAxes2::StaticClass(),
         {"target", "distance", "yawSpeed", "pitchSpeed", "pitchMinimum", "pitchMaximum", "zoomRate", "yaw", "pitch"}},
        {SmoothLookAtTarget::StaticClass(), {"turnedTransform", "target", "damping"}},
        {SmoothLookAtTarget4::StaticClass(), {"target", "damping"}},
        {OffsetFollower::StaticClass(), {"target", "alignForward", "startPosition"}},
        {DampedFollowCamera2::StaticClass(),
         {"target", "alignForward", "startPosition", "thumbstick", "turnMultipliers", "angleLimits"}},
        {TargetChaser2::StaticClass(), {"target", "smoothTime", "firstVelocity", "secondVelocity"}},
        {CameraZoomRig::StaticClass(),
         {"target", "distance", "minDistance", "maxDistance", "smoothTime", "alwaysSmooth", "restingLocalPosition",
          "ownTransform", "currentDistance", "desiredDistance", "smoothingVelocity"}},
        {ScreenNoticeText::StaticClass(),
         {"lineText", "noticeText", "lineClearing", "lastLineTime", "noticeClearing", "lastNoticeTime", "ready",
          "holder"}},
        {KeyMouseLook::StaticClass(),
         {"axes", "horizontalSensitivity", "verticalSensitivity", "verticalMinimum", "verticalMaximum", "lookEnabled",
          "verticalAngle"}},
        {MouseOrbitRotate::StaticClass(), {"rotationRange", "sensitivity", "startRotation", "smoothedOffset"}},
        {ControlSwitchZone::StaticClass(),
         {"behaviourA", "look1", "behaviourB", "behaviourC", "behaviourD", "maximumHeight", "minimumHeight",
          "behaviourE", "look2", "behaviourF", "behaviourG", "behaviourH", "verticalSensitivityValue",
          "horizontalSensitivityValue"}},
        {RecordInfo<VirtualAxisState>(), {"value", "name"}},
        {RecordInfo<VirtualButtonState>(), {"pressedFrame", "releasedFrame", "held", "name"}},
        {RecordInfo<VirtualInputSource>(), {"axes", "buttons", "pointerPosition"}},
    });
}

using CamerasPhotoInputFieldsSceneTest = EngineTest;

TEST_F(CamerasPhotoInputFieldsSceneTest, SmoothingVelocitiesAreSetByASceneAndKeptByAClone) {
    // Both components are loaded disabled and the test runs no frame, so the comparison sees the
    // numbers from the scene and not ones that smoothing has worked out.
    AddObjects(R"(
        - name: Chaser
          components: [{TargetChaser2: {enabled: false, firstVelocity: 1.5, secondVelocity: -2}}]
        - name: Rig
          components: [{CameraZoomRig: {enabled: false, smoothingVelocity: 0.25}}]
    )");
    // The list is built before the first pass, so the clone is taken before anything is checked,
    // and it must meet the same expectation as its original.
    for (const Ref<GameObject>& object : {At("Chaser"), Instantiate(At("Chaser"))}) {
        const Ref<TargetChaser2> chaser = object->GetComponent<TargetChaser2>();
        EXPECT_EQ(Vector2(chaser->firstVelocity, chaser->secondVelocity), Vector2(1.5f, -2));
    }
    for (const Ref<GameObject>& object : {At("Rig"), Instantiate(At("Rig"))}) {
        EXPECT_EQ(object->GetComponent<CameraZoomRig>()->smoothingVelocity, 0.25f);
    }
}

TEST_F(CamerasPhotoInputFieldsSceneTest, AnInputSourceIsDumpedAndCopiedWithItsAxesAndButtons) {
    TouchVirtualInput source;
    source.AddAxis(MakeShared<VirtualAxisState>("Steer"));
    // AddAxis has filed the state under its own name, which is why it can be reached by that key
    // here.
    source.axes["Steer"]->value = 0.5f;
    source.AddButton(MakeShared<VirtualButtonState>("Jump"));
    source.buttons["Jump"]->pressedFrame = 7;
    source.pointerPosition = {1, 2, 3};

    // The cast hands the source over as the base record, the type whose members are axes, buttons
    // and pointerPosition.
    const std::string dump = Writer().Write(static_cast<const VirtualInputSource&>(source)).ToYaml();
    // The test sets no releasedFrame, so -5 is what a new button starts with.
    for (const std::string_view text : {"Steer", "value: 0.5", "Jump", "pressedFrame: 7", "releasedFrame: -5"}) {
        EXPECT_THAT(dump, testing::HasSubstr(text));
    }

    TouchVirtualInput copy;
    Copier().Copy(static_cast<VirtualInputSource&>(copy), static_cast<const VirtualInputSource&>(source));
    // This one is an ASSERT because the lines below dereference the axis that was found.
    ASSERT_TRUE(copy.FindAxis("Steer"));
    // The copy must hold a state object of its own; a shared one would let a later change to one
    // source show in the other.
    EXPECT_NE(copy.FindAxis("Steer"), source.FindAxis("Steer"));
    EXPECT_EQ(copy.FindAxis("Steer")->value, 0.5f);
    EXPECT_EQ(copy.FindAxis("Steer")->name, "Steer");
    EXPECT_EQ(copy.buttons["Jump"]->pressedFrame, 7);
    EXPECT_EQ(copy.pointerPosition, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace orvenfold
