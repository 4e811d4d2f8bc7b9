/*
 * Exercises route following, camera effects, users of the tween, shake and decal kits, and screen
 * overlays, mostly by running frames of known length and comparing positions, colours or text with
 * worked numbers. The route tests share a square loop and a tracker whose progress builds up from
 * frame to frame, so their steps depend on the ones before. The camera tests share a camera and a
 * script that runs the coroutines. The screen tests tap and read pixels, which is why they stand
 * on the render fixture.
 */
#include "engine/platform/screen.h"
#include "engine/render/gizmos.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/scene_behaviours/appearance/scene_decals.h"
#include "game/scene_behaviours/interaction/screen_gui.h"
#include "game/scene_behaviours/motion/camera_motion_effects.h"
#include "game/scene_behaviours/motion/waypoint_route.h"
#include "game/scene_behaviours/placeholders.h"
#include "kits/ambient_occlusion.h"
#include "kits/camera_shake.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// A square route of 400 m, and a car at its start.
class Routes : public EngineTest {
protected:
    // The corners lie at route distances 0, 100, 200 and 300. B alone is turned, by 90 degrees, so
    // that a heading taken from it can be recognised. The tracker is given no target; the tests
    // read the one it has after a frame.
    Routes() {
        AddObjects(R"(
            - {name: Car, components: [RouteProgressTracker: {route: /Route}]}
            - name: Route
              components: [WaypointLoop: {curved: false, waypointSet: {transforms: [./A, ./B, ./C, ./D]}}]
              children:
                - {name: A}
                - {name: B, position: [0, 0, 100], rotation: [0, 90, 0]}
                - {name: C, position: [100, 0, 100]}
                - {name: D, position: [100, 0, 0]})");
        route = At<WaypointLoop>("Route");
        car = At<RouteProgressTracker>("Car");
    }

    Ref<WaypointLoop> route;
    Ref<RouteProgressTracker> car;
};

TEST_F(Routes, DistancesWrapRoundTheRouteAsItWasCached) {
    // B goes up by 50 after the route was measured. The expected points all keep y at 0, so
    // positions come from the cache and not from the live transforms.
    At<Transform>("Route/B")->Translate(0, 50, 0);
    // Distances wrap at 400: 430 becomes 30, and -30 becomes 370, which is 70 along the side from
    // D to A and so x 30. The curved route passes through the corners and bulges between them:
    // halfway from A to B the neighbours D and C pull x to (-100 - 100) / 16 = -12.5.
    const std::tuple<bool, float, Vector3> cases[] = {
        {false, 0, {}},           {false, 430, {0, 0, 30}},    {false, -30, {30, 0, 0}},     {true, 800, {}},
        {true, 100, {0, 0, 100}}, {true, 50, {-12.5f, 0, 50}}, {true, 350, {50, 0, -12.5f}},
    };
    for (const auto& [curved, distance, position] : cases) {
        route->curved = curved;
        EXPECT_THAT(route->positionAt(distance), IsNear(position)) << distance;
    }

    route->curved = false;
    // Drawing measures the route again. With B raised, its two sides are about 111.8 long each and
    // the total about 423.6, hence the check against 420.
    route->OnDrawGizmos();
    EXPECT_EQ(Gizmos::Take().size(), 4u);
    EXPECT_GT(route->totalLength, 420);
    route->curved = true;
    route->gizmoSteps = -1;  // would step backwards without end
    route->OnDrawGizmos();
    EXPECT_EQ(Gizmos::Take().size(), 1u);

    // With no waypoints there is no point to give, and the call throws instead of returning one.
    const Ref<WaypointLoop> empty = Make<WaypointLoop>();
    EXPECT_THROW(empty->positionAt(1), NullReferenceError);
}

TEST_F(Routes, TheTargetLeadsByDistanceAndSpeedAndProgressNeverGoesBack) {
    car->transform()->SetPosition({0, 0, 92});
    // The car covers 92 in 0.25 s, a raw speed of 368, of which a quarter is blended in: 92. The
    // target lies 5 + 0.1 * 92 = 14.2 from the old progress of 0. After that, progress closes half
    // the gap and stands at 46.
    RunFrames(1, 0.25f);
    EXPECT_EQ(car->speed, 92);
    EXPECT_THAT(car->target->position(), IsNear(0, 0, 5 + 9.2f));
    EXPECT_EQ(car->progressDistance, 46);

    // With the gap halved per frame, progress settles at 92, and the speed of the standing car
    // fades, so the target is 5 ahead at 97. Its heading is sampled further on, past B, and
    // already points along x.
    RunFrames(60, 0.25f);
    EXPECT_THAT(car->target->position(), IsNear(0, 0, 97));
    EXPECT_THAT(car->target->forward(), IsNear(Vector3::right));

    // The car is now behind its progress, which stays at 92.
    car->transform()->SetPosition({0, 0, 10});
    RunFrames();
    EXPECT_NEAR(car->progressDistance, 92, 1e-3f);
}

TEST_F(Routes, TheTargetJumpsOnOnlyFromWithinTheArrivalRadius) {
    // In this mode the target stands on a waypoint and takes over its rotation, here B's yaw of
    // 90. Progress closes the whole gap in one frame, to 96 and not to half of it.
    car->trackingMode = RouteTrackingMode::WaypointToWaypoint;
    RunFrames();
    car->transform()->SetPosition({0, 0, 96});
    RunFrames();
    EXPECT_THAT(car->target->position(), IsNear(0, 0, 100));
    EXPECT_THAT(car->target->forward(), IsNear(Vector3::right));
    EXPECT_EQ(car->progressDistance, 96);

    // At 96 the car was 4 short of B and the target stayed; at 97 it is 3 short, which counts as
    // arrival and moves the index from 1 to 2.
    car->transform()->SetPosition({0, 0, 97});
    RunFrames();
    EXPECT_EQ(car->waypointIndex, 2);
}

class CameraMotion : public EngineTest {
protected:
    const Ref<Camera> camera = Make<Camera>();
    const Ref<EmptyScript> owner = Make<EmptyScript>();
};

TEST_F(CameraMotion, TheLookerTurnsToWhatTheSourceSees) {
    AddObjects("- {name: Wall, position: [0, 3, 4.5], components: [BoxCollider]}");
    // The ray starts 3 above the camera and meets the near face of the wall at (0, 3, 4). Seen
    // from the owner at the origin that is 5 away, which gives the direction (0, 0.6, 0.8).
    CameraFocusRay focus(owner, camera, {0, 3, 0});
    focus.castRay();
    focus.lookAtHit();
    EXPECT_THAT(owner->transform()->forward(), IsNear(0, 0.6f, 0.8f));

    At("Wall")->SetLayer(2);
    // A cast that finds nothing must clear the earlier hit, or the owner would go on looking at
    // it.
    focus.castRay();
    EXPECT_FALSE(focus.hasHit);
}

TEST_F(CameraMotion, TheHeadBobsRoundItsRestAndWraps) {
    camera->transform()->SetLocalPosition({1, 2, 3});
    CurveHeadBob bob;
    bob.verticalToHorizontalRatio = 2;
    bob.setupBob(camera, 2);
    // Sets the frame time of 0.25 s that the following steps read. A step at speed 4 with an
    // interval of 2 advances the cycle by 4 * 0.25 / 2 = 0.5, so four steps make one round of the
    // curve. The first returns 0 because the curve is read before the advance. The vertical cycle
    // runs twice as fast and meets the curve at its zeros, so y stays at 2.
    RunFrames(1, 0.25f);
    for (const float sway : {0.0f, 0.33f, 0.0f, -0.33f, 0.0f, 0.33f})
        EXPECT_THAT(bob.bobStep(4), IsNear(1 + sway, 2, 0));
}

TEST_F(CameraMotion, KicksAndLandingsGoOutAndComeBack) {
    FieldOfViewKick kick;
    // A kick without a curve is refused at setup, before any coroutine could use it.
    EXPECT_THROW(kick.setup(camera), ArgumentError);
    kick.increaseCurve = MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
    kick.setup(camera);
    LandingBob landing;
    landing.bobDuration = 0.5f;
    landing.bobAmount = 2;
    RunFrames();

    owner->StartCoroutine(kick.kickUp());
    owner->StartCoroutine(landing.startBob());
    // Halfway through the kick the view is at 60 + 3 / 2 = 61.5, while the landing, with its
    // duration of 0.5 s, has just reached its full amount of 2.
    RunSeconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, 61.5f, 0.1f);
    EXPECT_NEAR(landing.offset, 2, 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(camera->fieldOfView, 63, 0.1f);
    EXPECT_EQ(landing.offset, 0);

    owner->StartCoroutine(kick.kickDown());
    RunSeconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, 61.5f, 0.15f);
    RunSeconds(0.6f);
    // The way back ends on exactly 60, not merely near it, so repeated kicks do not let the view
    // drift.
    EXPECT_EQ(camera->fieldOfView, 60);
}

// Any curve will do, one without keys too: along it the view stays where it was set up.
TEST_F(CameraMotion, AKickAlongACurveWithoutKeysKeepsTheView) {
    FieldOfViewKick kick;
    // The curve is empty but present, so setup accepts it.
    kick.increaseCurve = MakeShared<AnimationCurve>();
    kick.setup(camera);
    owner->StartCoroutine(kick.kickUp());
    RunSeconds(0.5f);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_THROW(kick.setup(nullptr), ArgumentError);
}

using KitUsers = EngineTest;

TEST_F(KitUsers, StartersSlideAndTurnTheirObjects) {
    AddObjects(R"(
        - {name: Slider, rotation: [0, 90, 0], components: [TweenSlideStarter]}
        - {name: Spinner, components: [TweenSpinStarter]})");
    RunSeconds(1.15f);
    // The slide runs along the object's own x axis, which a yaw of 90 turns to world -z.
    EXPECT_THAT(At<Transform>("Slider")->position(), IsNear(0, 0, -2, 0.01f));
    RunSeconds(0.3f);
    EXPECT_THAT(At<Transform>("Spinner")->rotation(), IsNear(Quaternion::Euler(90, 0, 0), 0.1f));
}

TEST_F(KitUsers, EachTriggerShakesEveryEnabledCamera) {
    AddObjects(R"(
        - {name: On, components: [CameraShake, CameraShakeTrigger]}
        - {name: Off, components: [CameraShake: {enabled: false}]})");
    // No frame runs between the two messages, so a second shake counts even while the first has
    // not ended.
    for (int i = 0; i < 2; ++i) At("On")->SendMessage("triggerShake");
    EXPECT_EQ(At<CameraShake>("On")->shakeCount(), 2);
    EXPECT_EQ(At<CameraShake>("Off")->shakeCount(), 0);
}

TEST_F(KitUsers, DecalsCanBePlaced) {
    AddObjects("- {name: Wall, components: [SceneDecals, SceneDecalProjector, SceneSkinnedDecals]}");
    SceneDecals::addRendererComponent(At("Wall"));
    EXPECT_TRUE(At("Wall")->GetComponent<DecalRenderer>());
    EXPECT_THROW(SceneSkinnedDecals::addRendererComponent(nullptr), NullReferenceError);
}

class ScreenGui : public RenderTest {
protected:
    // Taps are measured from the bottom of the screen and the panel rows from the top, so y is
    // turned over here.
    void TapFromTop(float x, float y) { Tap({x, Screen::size().y - y}); }
};

TEST_F(ScreenGui, TheMeterShowsTheFrameRate) {
    AddObjects("- {name: Meter, components: [GUIText, GuiTextFrameRateMeter]}");
    // At 0.062 s a frame the rate is about 16.1, shown as 16; the 18 frames last 1.116 s.
    RunFrames(18, 0.062f);
    EXPECT_EQ(At<GUIText>("Meter")->text, "16 FPS");
}

TEST_F(ScreenGui, TheScreenStaysBlackForASecondAndThenClears) {
    MakeCamera()->backgroundColor = Color::white;
    const Ref<GuiScreenFade> fade = Make<GuiScreenFade>();
    // The checks fall at 0.75 s, 3.5 s and 6.5 s: black right into a corner, half faded, and clear
    // down to the white background.
    RunFrames(3, 0.25f);
    RenderFrame();
    EXPECT_THAT(PixelAtViewport(0.99f, 0.01f), LooksLike(Color::black));
    RunFrames(11, 0.25f);
    EXPECT_NEAR(fade->currentColour.a, 0.5f, 0.06f);
    RunFrames(12, 0.25f);
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike(Color::white));

    // Between two colours of one alpha.
    fade->setColourNow(Color::red);
    // Alpha stays the same throughout, so progress shows in red and blue alone.
    fade->fadeTo({0.9f, 0, 0.7f}, 1);
    RunFrames(8, 0.11f);
    EXPECT_THAT(fade->currentColour, IsNear(Color(0.9f, 0, 0.7f)));
}

TEST_F(ScreenGui, ThePanelSwitchesTheOcclusionRowByRow) {
    AddObjects("- {name: Camera, components: [AmbientOcclusion: {blur: Plain, quality: Low}, GuiComponentToggler]}");
    const Ref<AmbientOcclusion> effect = At<AmbientOcclusion>("Camera");
    RunFrames();
    EXPECT_EQ(effect->blur, OcclusionBlur::Plain);
    // The row at 168 is tapped twice and the others once. The settings change although the effect
    // itself ends up disabled.
    for (const float y : {26, 48, 70, 168, 168}) TapFromTop(30, y);
    EXPECT_FALSE(effect->enabled());
    EXPECT_TRUE(effect->showOcclusionOnly);
    EXPECT_EQ(effect->blur, OcclusionBlur::KeepEdges);
    EXPECT_EQ(effect->quality, OcclusionQuality::Highest);
}

TEST_F(ScreenGui, TheLinkButtonOpensOnlyWebAddresses) {
    const Ref<LinkOpenButton> link = Make<LinkOpenButton>();
    RunFrames();
    TapFromTop(150, 40);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("opening " + link->linkAddress)));

    link->linkAddress = "file:///home/someone/a/program/to/run";
    // The same tap now gives a warning that names the refused address.
    TapFromTop(150, 40);
    ExpectWarning("file:///home");
}

}  // namespace
}  // namespace orvenfold
