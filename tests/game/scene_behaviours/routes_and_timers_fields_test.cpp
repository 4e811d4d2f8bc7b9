/*
 * Checks the member lists of routes, timers, switches and camera effects, and that state written
 * in a scene survives loading and cloning. Records and components are listed side by side, since
 * both appear in scenes and dumps. The scene tests then load values that the components would not
 * work out for themselves and read them back from the original and from its clone. The last test
 * makes sure that shared base classes cannot be placed under their own names.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/camera.h"
#include "game/scene_behaviours/appearance/light_tuners.h"
#include "game/scene_behaviours/interaction/switches.h"
#include "game/scene_behaviours/interaction/viewers.h"
#include "game/scene_behaviours/motion/camera_motion_effects.h"
#include "game/scene_behaviours/motion/waypoint_route.h"
#include "game/scene_behaviours/timing/self_destruction.h"
#include "game/scene_behaviours/timing/timed_actions.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The route keeps what it measured and the tracker where it last was, so a dump shows both and a clone starts from
// them; the timed actions, switches, camera effects, shadow tuner and mouse look list their fields in their documented
// order.
TEST(RoutesAndTimersFieldsTest, RoutesTimersAndCameraEffectsFollowTheirDocumentedOrder) {
    // Components give their list through StaticClass, while plain records held inside them, such
    // as RouteSample or FieldOfViewKick, give theirs through RecordInfo. Measured and running
    // values belong to the lists too, for example `totalLength` of a route or `yawTotal` of a
    // mouse look, because a clone is to continue from them.
    ExpectMemberLists({
        {WaypointLoop::StaticClass(),
         {"waypointSet", "curved", "gizmoSteps", "pointCount", "positions", "cumulativeDistances", "totalLength"}},
        {RecordInfo<RouteSample>(), {"position", "direction"}},
        {RouteProgressTracker::StaticClass(),
         {"route", "targetLeadDistance", "targetLeadPerSpeed", "headingLeadDistance", "headingLeadPerSpeed",
          "trackingMode", "arrivalRadius", "target", "progressDistance", "waypointIndex", "lastPosition", "speed",
          "progressSample"}},
        {RecordInfo<TimedActionEntry>(), {"target", "action", "delay"}},
        {TimedSelfDestruct::StaticClass(), {"delay", "releaseChildren"}},
        {ParticleLifetimeDestroyer::StaticClass(), {"minEmitTime", "maxEmitTime", "longestParticleLifetime", "hold"}},
        {TransformResetter::StaticClass(), {"startChildren", "startPosition", "startRotation", "body"}},
        {TriggerActionRelay2::StaticClass(), {"action", "target", "replacement", "triggersLeft", "repeatable"}},
        {DistanceVisibilityToggler::StaticClass(),
         {"maxDistance", "viewer", "useMainCamera", "firstInterval", "secondInterval", "hideAtStart"}},
        {ObjectCycleMenu::StaticClass(), {"label", "objects", "current"}},
        {RecordInfo<FieldOfViewKick>(),
         {"camera", "baseFieldOfView", "fovIncrease", "timeToIncrease", "timeToDecrease", "increaseCurve"}},
        {RecordInfo<CurveHeadBob>(),
         {"horizontalRange", "verticalRange", "bobCurve", "verticalToHorizontalRatio", "cyclePositionX",
          "cyclePositionY", "bobInterval", "restLocalPosition", "curveEnd"}},
        {HeightShadowTuner::StaticClass(),
         {"sunLight", "lowHeight", "lowShadowDistance", "lowShadowBias", "highHeight", "highShadowDistance",
          "highShadowBias", "adaptTime", "smoothedHeight", "heightVelocity", "baseShadowStrength"}},
        {SmoothAxisMouseLook::StaticClass(),
         {"lookAxes", "yawSpeed", "pitchSpeed", "yawMin", "yawMax", "pitchMin", "pitchMax", "yawTotal", "pitchTotal",
          "recentYaw", "recentPitch", "yawAverage", "pitchAverage", "smoothingFrames", "restRotation"}},
    });
}

using RoutesAndTimersSceneTest = EngineTest;

TEST_F(RoutesAndTimersSceneTest, RouteStateAndEmptyEntriesAreSetByASceneAndKeptByAClone) {
    // The object is inactive and no frame is run, so nothing is measured over the given values. A
    // pointCount of 1 beside two positions is deliberate for the comparison: a count worked out
    // from the list would be 2 and show up. The null among the actions must load as an empty entry
    // in its place.
    AddObjects(R"(
        - name: Route
          active: false
          components:
            - WaypointLoop: {pointCount: 1, positions: [[1, 2, 3], [4, 5, 6]], cumulativeDistances: [0, 7]}
            - RouteProgressTracker: {enabled: false, lastPosition: [8, 9, 10],
                                     progressSample: {position: [1, 1, 1], direction: [0, 0, 1]}}
            - TimedActionScheduler: {actions: {items: [{delay: 2}, null]}})");
    const Ref<GameObject> original = At("Route");
    // The clone is made while this list is built, before any check runs, and both objects then
    // pass the same checks.
    for (const Ref<GameObject>& object : {original, Instantiate(original)}) {
        const Ref<WaypointLoop> route = object->GetComponent<WaypointLoop>();
        EXPECT_EQ(route->pointCount, 1);
        EXPECT_THAT(route->positions, testing::ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
        EXPECT_THAT(route->cumulativeDistances, testing::ElementsAre(0, 7));

        const Ref<RouteProgressTracker> tracker = object->GetComponent<RouteProgressTracker>();
        EXPECT_EQ(tracker->lastPosition, Vector3(8, 9, 10));
        EXPECT_EQ(tracker->progressSample.position, Vector3(1, 1, 1));
        EXPECT_EQ(tracker->progressSample.direction, Vector3(0, 0, 1));

        const List<Shared<TimedActionEntry>>& items = object->GetComponent<TimedActionScheduler>()->actions.items;
        // Stops on a wrong count, because the next lines index both entries. A loader that dropped
        // the null would fail here with a size of 1.
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->delay, 2);
        // The entry is an empty pointer, not a TimedActionEntry with default values, so code that
        // walks the list has to expect one.
        EXPECT_FALSE(items[1]);
    }
}

// The bases that twins share hold their fields and steps, but only the twins are components that a scene places.
TEST_F(RoutesAndTimersSceneTest, TheTwinsSharedBasesAreNoComponentsOfTheirOwn) {
    // These names belong to base classes in the code, so the scene loader has to reject them as it
    // would a misspelt name. A base that was registered by mistake would load without an exception
    // and fail the check.
    for (const char* base : {"TriggerRelay", "DistanceSwitch", "SelfDestructTimer", "Facing"}) {
        // The call is wrapped in a lambda because the matcher has to run it to catch the
        // exception. Format reduces the doubled braces, so the first scene text reads
        // [{components: [TriggerRelay]}]. The message must contain the name in quotes, which rules
        // out a failure for some other reason.
        EXPECT_THAT([&] { AddObjects(Format("[{{components: [{}]}}]", base)); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(Format("unknown component '{}'", base))));
    }
}

}  // namespace
}  // namespace orvenfold
