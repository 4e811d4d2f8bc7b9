/*
 * Checks the member lists that motion, scrolling and dragging components publish, and that
 * references given in a scene reach the right fields. The first test needs no running engine, as
 * it compares class information with lists of names. The second loads a small rig, clones it and
 * compares the references of both with the objects inside each. A field that is renamed, added or
 * moved in a listed class has to be changed here as well.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/core/class_info.h"
#include "engine/render/effects/line_renderer.h"
#include "game/scene_behaviours/appearance/texture_scrollers.h"
#include "game/scene_behaviours/interaction/body_draggers.h"
#include "game/scene_behaviours/interaction/viewers.h"
#include "game/scene_behaviours/motion/orienters.h"
#include "game/scene_behaviours/motion/oscillators.h"
#include "game/scene_behaviours/motion/position_followers.h"
#include "game/scene_behaviours/motion/translators.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The followers and position setters, the rotators and scalers, the sway, the texture scrollers and the camera and
// mouse helpers list their fields, and so scenes and dumps give them, in their documented order.
TEST(MoversAndHelpersFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Two scroller classes share this list. The views point at string literals, which live as long
    // as the program, so no text is copied or left dangling.
    const std::vector<std::string_view> uvScroller = {"materialIndex", "vSpeed", "uSpeed", "offsetU", "offsetV"};
    // Each entry pairs a class with its full list of names, in order. Working state comes along
    // with the settings, such as `velocity` in ChaseTargetSpeed or `clock` and `startPosition` in
    // SwayMotion, so leaving a field out because it is not a setting would break the match.
    ExpectMemberLists({
        {MoveTowardsTarget::StaticClass(), {"target", "disableA", "follower", "mover", "speed", "disableB"}},
        {ChaseTargetSpeed::StaticClass(), {"target", "smoothTime", "reportSpeed", "speedReceiver", "self", "velocity"}},
        {PositionSetters2::StaticClass(), {"target", "heightOffset", "self"}},
        {PositionSetters4::StaticClass(), {"step", "limit", "sweepX"}},
        {AnimatedMover::StaticClass(),
         {"stopCounting", "speed", "clip", "frameLimit", "enableA", "enableB", "disableC", "animation", "frameCount"}},
        {LineToTarget::StaticClass(), {"start", "point1", "point2", "end", "line"}},
        {FixedEulerAngleSetter::StaticClass(), {"target", "setX", "x", "setY", "y", "setZ", "z"}},
        {RotationSetter::StaticClass(),
         {"tiltSource", "thumbstick", "pitchFactor", "pitchLimit", "rollLimit", "stickMagnitude", "inputX", "pitch",
          "roll"}},
        {ScaleSetter::StaticClass(), {"step", "targetY", "scaled", "immediate", "scaledTransform"}},
        {SwayMotion::StaticClass(), {"amplitude",      "swayX",          "swayY",
                                     "swayZ",          "swayFrequencyX", "swayFrequencyY",
                                     "swayFrequencyZ", "tiltX",          "tiltY",
                                     "tiltZ",          "tiltFrequencyX", "tiltFrequencyY",
                                     "tiltFrequencyZ", "tiltCurve",      "verticalFrequencyScale",
                                     "phaseScale",     "forwardSpeed",   "currentAmplitude",
                                     "clock",          "startPosition",  "startRotationX",
                                     "startRotationY", "startRotationZ"}},
        {MaterialOffsetScroller::StaticClass(), {"speed", "offsetV", "material"}},
        {IndexedMaterialUvScroller::StaticClass(), uvScroller},
        {DualTextureUvScroller::StaticClass(), uvScroller},
        {ButtonOrbitRotator::StaticClass(),
         {"target", "distance", "yawSpeed", "pitchSpeed", "pitchLowLimit", "pitchHighLimit", "x", "y", "orbiting"}},
        {SpringJointMouseDrag::StaticClass(),
         {"spring", "damper", "drag", "angularDrag", "distance", "anchorAtCentreOfMass", "springJoint"}},
    });
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need an engine get a
// fixture with a name of its own.
class MoversAndHelpersFields : public EngineTest {};

// The rig is inactive and no frame is run, so the references compared are those from the scene
// text and from the copy, not ones that the components looked up while running. The path
// /Rig/Inner names an object, and the type of the field decides what is taken from it: its
// Transform for `self`, its Animation for `animation`, its LineRenderer for `line`.
TEST_F(MoversAndHelpersFields, CachedReferencesLoadFromASceneAndAreCloned) {
    AddObjects(R"(
      - name: Rig
        active: false
        components:
          - ChaseTargetSpeed: {self: /Rig/Inner}
          - PositionSetters2: {self: /Rig/Inner}
          - AnimatedMover: {animation: /Rig/Inner}
          - LineToTarget: {line: /Rig/Inner}
        children: [{name: Inner, components: [Animation, LineRenderer]}]
    )");
    // The braced list is evaluated from left to right before the loop starts, so both lookups of
    // Rig happen while the original is the one object of that name.
    for (const Ref<GameObject>& rig : {At("Rig"), Instantiate(At("Rig"))}) {
        // A reference inside the copied object follows the copy.
        const Ref<Transform> inner = rig->transform()->Find("Inner");
        // Stops here if the child is missing, because the lines below call through `inner`.
        ASSERT_TRUE(inner);
        // In the second round `inner` belongs to the clone, so a reference that still pointed into
        // the original rig would fail, although both objects look alike.
        EXPECT_EQ(rig->GetComponent<ChaseTargetSpeed>()->self, inner);
        EXPECT_EQ(rig->GetComponent<PositionSetters2>()->self, inner);
        EXPECT_EQ(rig->GetComponent<AnimatedMover>()->animation, inner->GetComponent<Animation>());
        EXPECT_EQ(rig->GetComponent<LineToTarget>()->line, inner->GetComponent<LineRenderer>());
    }
}

}  // namespace
}  // namespace orvenfold
