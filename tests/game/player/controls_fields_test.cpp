/*
 * Checks how the touch and joystick controls present their fields to the engine: first the names
 * and their order, then that values load from a scene and survive cloning. The order test works on
 * class descriptions alone and needs no scene. The loading test puts several controls on one
 * inactive object, fills their run-time fields and runs the same expectations on that object and
 * on a clone, so a field that is loaded but not copied fails in the second pass.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/controls/joystick_controls.h"
#include "game/player/controls/touch_tap_move_zoom_control.h"
#include "game/player/input/gui_texture_joystick.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/player/movement/fly_forward.h"
#include "game/player/movement/swim_controller.h"
#include "game/player/movement/thumbstick_mover.h"
#include "game/player/movement/touch_move_controller.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The sticks, joysticks and the controls that read them list their fields in their documented order, which is the
// order of the dump, also where they share a base and where twins are one class.
TEST(ControlFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // TiltMoveControl and TiltMoveController2 are held to this list as it stands, and
    // TiltMoveController to the same list with one field in front. An edit here changes what is
    // expected of three classes.
    const std::vector<std::string_view> tiltFields{
        "moveJoystick",  "jumpJoystick",      "cameraPivot",       "forwardSpeed",
        "backwardSpeed", "sidestepSpeed",     "jumpSpeed",         "inAirMultiplier",
        "rotationSpeed", "tiltPositiveYAxis", "tiltNegativeYAxis", "tiltXAxisMinimum",
        "ownTransform",  "character",         "velocity",          "canJump"};
    // The field that only TiltMoveController has comes before the 16 shared ones, not after them,
    // which makes 17 in all.
    std::vector<std::string_view> steeringFields{"lastMoveDistance"};
    steeringFields.insert(steeringFields.end(), tiltFields.begin(), tiltFields.end());
    // Expected of CameraFrameMoveControl and TouchMoveController3 alike. It has rotateJoystick and
    // cameraVelocity, which the tilt list lacks, and goes without jumpJoystick, the tilt limits
    // and canJump, so the two lists have to stay apart.
    const std::vector<std::string_view> slidingFields{
        "moveJoystick",  "rotateJoystick", "cameraPivot",     "forwardSpeed",  "backwardSpeed",
        "sidestepSpeed", "jumpSpeed",      "inAirMultiplier", "rotationSpeed", "ownTransform",
        "character",     "cameraVelocity", "velocity"};

    // Pairs each class with its whole list, in which settings and fields filled while running
    // stand together. A field that is added, renamed or moved in a class has to change here at the
    // same place.
    ExpectMemberLists({
        {TouchThumbstick::StaticClass(),
         {"stickTextures",   "baseTexture",     "knobTexture",       "baseTransform",
          "knobTransform",   "recentreOnTouch", "screenOffset",      "screenOffsetPixels",
          "touchZone",       "touchZonePixels", "baseAlwaysVisible", "knobAlwaysVisible",
          "baseFadeInTime",  "baseFadeOutTime", "knobFadeInTime",    "knobFadeOutTime",
          "knobReturnTime",  "radius",          "radiusPixels",      "centre",
          "responseCurve",   "angle",           "magnitude",         "offsetX",
          "offsetY",         "fingerId",        "released",          "baseShownAlpha",
          "knobShownAlpha",  "currentTouch",    "touchPoint",        "touchInZone",
          "trackedTouchSeen"}},
        {TouchMoveController::StaticClass(),
         {"messageDisplay",     "moveStick",      "modeBehaviour",        "stickModeObject", "yawPivot",
          "cameraFrame",        "speed",          "inAirMultiplier",      "rotationSpeed",   "ownTransform",
          "character",          "cameraRig",      "stickSpeedFactor",     "colliderRoot",    "touchSteering",
          "savedTouchSteering", "directionScale", "touchSpeedMultiplier", "heightCeiling",   "enterTouchSteering",
          "leaveTouchSteering", "rigHeight",      "currentTouch"}},
        {SwimController::StaticClass(),
         {"swimFrame", "ownTransform", "character", "drift", "swimStick", "currentSwimSpeed", "swimSpeed",
          "swimSpeedFactor", "waterFollower", "waterAnchor", "dryObject1", "dryObject2", "savedFogDensity"}},
        {FlyForward::StaticClass(),
         {"movedObject", "travelLimit", "velocityX", "velocityY", "velocityZ", "startX", "startY", "startZ"}},
        {GuiTextureJoystick::StaticClass(),
         {"touchPad", "touchZone", "deadZone", "normalize", "position", "tapCount", "quaternionTarget", "lastFingerId",
          "tapTimeWindow", "fingerDownPos", "gui", "defaultRect", "guiBoundary", "guiTouchOffset", "guiCenter"}},
        {JoystickWalkControl::StaticClass(),
         {"moveJoystick", "rotateJoystick", "cameraPivot", "cameraFrame", "speed", "jumpSpeed", "inAirMultiplier",
          "rotationSpeed", "ownTransform", "character", "velocity", "canJump"}},
        {TiltMoveControl::StaticClass(), tiltFields},
        {TiltMoveController2::StaticClass(), tiltFields},
        {TiltMoveController::StaticClass(), steeringFields},
        {CameraFrameMoveControl::StaticClass(), slidingFields},
        {TouchMoveController3::StaticClass(), slidingFields},
        {SideViewMoveControl::StaticClass(),
         {"moveJoystick", "jumpTouchPad", "forwardSpeed", "backwardSpeed", "jumpSpeed", "inAirMultiplier",
          "ownTransform", "character", "velocity", "canJump"}},
        {TouchCharacterControl::StaticClass(),
         {"moveStick", "yawPivot", "cameraFrame", "speed", "inAirMultiplier", "rotationSpeed", "ownTransform",
          "character", "stickSpeedFactor"}},
        {TouchTapMoveZoomControl::StaticClass(),
         {"cameraObject",
          "cameraPivot",
          "jumpButton",
          "speed",
          "jumpSpeed",
          "inAirMultiplier",
          "minimumDistanceToMove",
          "minimumTimeUntilMove",
          "zoomEnabled",
          "zoomEpsilon",
          "zoomRate",
          "rotateEnabled",
          "rotateEpsilon",
          "zoomCamera",
          "touchCamera",
          "ownTransform",
          "character",
          "targetLocation",
          "moving",
          "rotationTarget",
          "rotationVelocity",
          "velocity",
          "state",
          "fingerDown",
          "fingerDownPosition",
          "fingerDownFrame",
          "firstTouchTime"}},
    });
    // This type is described by RecordInfo and not by a StaticClass, so it can't join the table
    // above. The guiBoundary map in the scene below relies on the same two names.
    EXPECT_THAT(GameFields(RecordInfo<JoystickBoundary>()), testing::ElementsAre("min", "max"));
}

// What the controls find or work out as they run can be given by a scene, and stays with a clone. The object stays
// inactive, so that nothing starts and overwrites it.
using ControlFields = EngineTest;

TEST_F(ControlFields, RunTimeFieldsLoadFromASceneAndAreCloned) {
    // A dot stands for the object itself and /Eye for the other object at the root; the type of
    // the field then picks the component, so the same dot gives baseTexture a GUITexture and
    // knobTransform a Transform. The follow component on Eye is disabled because Eye, unlike Held,
    // is active.
    AddObjects(R"(
      - {name: Eye, components: [Camera, CameraCollisionFollow: {enabled: false}]}
      - name: Held
        active: false
        components:
          - CharacterController
          - GUITexture
          - TouchThumbstick: {stickTextures: [., .], baseTexture: ., knobTransform: ., touchPoint: [5, 6],
                              touchInZone: true, currentTouch: {fingerId: 2, position: [7, 8], phase: Moved}}
          - TouchMoveController: {ownTransform: /Eye, character: ., currentTouch: {fingerId: 3, tapCount: 2}}
          - SwimController: {ownTransform: /Eye, character: .}
          - GuiTextureJoystick: {tapTimeWindow: 0.2, fingerDownPos: [3, 4], gui: ., defaultRect: [1, 2, 30, 40],
                                 guiBoundary: {min: [1, 2], max: [5, 6]}, guiTouchOffset: [15, 20],
                                 guiCenter: [16, 22]}
          - TouchTapMoveZoomControl: {zoomCamera: /Eye, touchCamera: /Eye, rotationVelocity: 2, fingerDown: [3, 4],
                                      fingerDownPosition: [[1, 2], [3, 4]], fingerDownFrame: [7, 8],
                                      firstTouchTime: 1.5}
    )");
    const Ref<GameObject> eye = At("Eye");
    const Ref<GameObject> held = At("Held");
    // The clone is made while this list is built, before either object is checked. It is inactive
    // like its source, so nothing starts on it either.
    for (const Ref<GameObject>& object : {held, Instantiate(held)}) {
        // Taken from the object at hand, because references within a cloned object have to lead to
        // the clone's own components and not back to those of Held. References to Eye, which is
        // not cloned, must stay as they are.
        const Ref<GUITexture> picture = object->GetComponent<GUITexture>();
        const Ref<CharacterController> body = object->GetComponent<CharacterController>();

        const auto stick = object->GetComponent<TouchThumbstick>();
        // ElementsAre also fixes the length: two dots have to give two entries, though both are
        // the same picture.
        EXPECT_THAT(stick->stickTextures, testing::ElementsAre(picture, picture));
        EXPECT_EQ(stick->baseTexture, picture);
        EXPECT_EQ(stick->knobTransform, object->transform());
        EXPECT_EQ(stick->touchPoint, Vector2(5, 6));
        EXPECT_TRUE(stick->touchInZone);
        // A touch is written as a map of its fields, with the phase given by its name.
        EXPECT_EQ(stick->currentTouch.fingerId, 2);
        EXPECT_EQ(stick->currentTouch.position, Vector2(7, 8));
        EXPECT_EQ(stick->currentTouch.phase, TouchPhase::Moved);

        const auto flier = object->GetComponent<TouchMoveController>();
        // The scene names Eye here and not the object itself, so a control's own transform in this
        // field would not pass.
        EXPECT_EQ(flier->ownTransform, eye->transform());
        EXPECT_EQ(flier->character, body);
        // The scene gives this touch a fingerId and a tapCount alone, so a map that names just
        // some of the fields has to load too.
        EXPECT_EQ(flier->currentTouch.tapCount, 2);

        const auto swimmer = object->GetComponent<SwimController>();
        EXPECT_EQ(swimmer->ownTransform, eye->transform());
        EXPECT_EQ(swimmer->character, body);

        const auto joystick = object->GetComponent<GuiTextureJoystick>();
        // Compared exactly: the 0.2 in the scene has to become the same float as the literal.
        EXPECT_EQ(joystick->tapTimeWindow, 0.2f);
        EXPECT_EQ(joystick->fingerDownPos, Vector2(3, 4));
        EXPECT_EQ(joystick->gui, picture);
        EXPECT_EQ(joystick->defaultRect, Rect(1, 2, 30, 40));
        EXPECT_EQ(joystick->guiBoundary.max, Vector2(5, 6));
        EXPECT_EQ(joystick->guiTouchOffset, Vector2(15, 20));
        EXPECT_EQ(joystick->guiCenter, Vector2(16, 22));

        const auto tapper = object->GetComponent<TouchTapMoveZoomControl>();
        // Both this field and touchCamera are given as /Eye and still receive different
        // components, because their types differ.
        EXPECT_EQ(tapper->zoomCamera, eye->GetComponent<CameraCollisionFollow>());
        EXPECT_EQ(tapper->touchCamera, eye->GetComponent<Camera>());
        EXPECT_EQ(tapper->rotationVelocity, 2);
        EXPECT_THAT(tapper->fingerDown, testing::ElementsAre(3, 4));
        // The second entry shows that the nested list is read pair by pair.
        EXPECT_EQ(tapper->fingerDownPosition[1], Vector2(3, 4));
        EXPECT_THAT(tapper->fingerDownFrame, testing::ElementsAre(7, 8));
        EXPECT_EQ(tapper->firstTouchTime, 1.5f);
    }
}

}  // namespace
}  // namespace orvenfold
