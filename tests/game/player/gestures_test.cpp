/*
 * These tests feed synthetic touches to the gesture detectors and the on-screen controls, and
 * check what comes out at the other end. In the first half, fingers go in through InputFeed,
 * detectors read them as frames run, and the events they raise on the shared GestureEventHub land
 * in vectors that Listen fills. In the second half, a control under a canvas turns touches, tilt
 * or messages into virtual axes and buttons, read back through VirtualInputManager. Listeners must
 * be added before the touch they are to hear, and the touch source must be selected before a
 * control is placed.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "game/player/input/gestures/gesture_detectors.h"
#include "game/player/input/gestures/gesture_event_hub.h"
#include "game/player/input/virtual/on_screen_inputs.h"
#include "game/player/input/virtual/virtual_input_manager.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

// The on-screen tests also take this point as the centre of the pad that Place makes, so offsets
// from it are offsets from the pad's centre.
constexpr Vector2 middle{480, 270};

class Gestures : public EngineTest {
protected:
    Gestures() {
        // The detectors share one object and see the same touches, so a listener also hears what
        // the others raise during a test.
        AddObjects("[components: [TapChargeDetector, TwoFingerGestureDetector, MultiTouchDetector, SwipeDetector]]");
        RunSeconds(1);
    }

    // Collects what an event sends from now on. The listener holds its own share of the vector, so
    // the vector lives on with a listener that is still attached after the test body has ended.
    template <class T>
    std::shared_ptr<std::vector<T>> Listen(Event<T>& event) {
        auto heard = std::make_shared<std::vector<T>>();
        event.AddListener([heard](T value) { heard->push_back(value); });
        return heard;
    }
    /// Two fingers opposite each other about a centre, in one frame.
    void Spread(Vector2 arm, Vector2 centre = middle, void (*feed)(Finger, Vector2) = InputFeed::FingerMove) {
        // The arm is half the distance between the fingers: an arm of (100, 0) puts them 200
        // pixels apart. Both are fed before the frame runs, so no detector sees one finger moved
        // without the other.
        feed(0, centre + arm);
        feed(1, centre - arm);
        RunFrames();
    }
    void Land(Vector2 arm) { Spread(arm, middle, InputFeed::FingerDown); }
    // Both fingers leave in the same frame, and a second frame passes before a following Land can
    // put them down again.
    void Lift() {
        InputFeed::FingerUp(0);
        InputFeed::FingerUp(1);
        RunFrames(2);
    }

    GestureEvents& events = GestureEventHub::events();
};

TEST_F(Gestures, EverySecondNearTapIsADoubleTap) {
    const auto taps = Listen(events.TapEvent), doubles = Listen(events.DoubleTapEvent);
    // The second tap is 20 pixels from the first and completes a double tap, reported halfway at x
    // = 110. That uses up the pair, so the third tap starts anew though it hits the same spot as
    // the second, and the fourth is 280 pixels too far off.
    for (const float x : {100.0f, 120.0f, 120.0f, 400.0f}) Tap({x, 100});
    EXPECT_THAT(*taps, SizeIs(4));
    EXPECT_THAT(*doubles, ElementsAre(Vector2(110, 100)));
}

TEST_F(Gestures, AHeldFingerChargesAndPressesOnce) {
    const auto taps = Listen(events.TapEvent), presses = Listen(events.LongPressEvent);
    const auto ends = Listen(events.ChargeEndEvent);
    TouchDown(middle);
    // The hold is long enough for a long press, so lifting the finger must not count as a tap. The
    // charge is given as a fraction, 0.75 here, and the tolerance leaves room for the length of a
    // frame.
    RunSeconds(1.5f);
    TouchUp();
    RunFrames();
    EXPECT_THAT(*taps, IsEmpty());
    EXPECT_THAT(*presses, ElementsAre(middle));
    ASSERT_THAT(*ends, SizeIs(1));
    EXPECT_NEAR(ends->front().percent, 0.75f, 0.02f);
}

TEST_F(Gestures, AQuickStrokeIsADragAndASwipeButAFlickIsNoSwipe) {
    const auto drags = Listen(events.DragEvent);
    const auto ends = Listen(events.DragEndEvent);
    const auto swipes = Listen(events.SwipeEvent);
    Drag({100, 100}, {100, 220}, 3);
    RunFrames(2);
    // One drag event per step of the stroke. This is checked before the second stroke, which would
    // add its own.
    EXPECT_THAT(*drags, SizeIs(3));
    EXPECT_THAT(*ends, ElementsAre(Vector2(100, 220)));
    Drag({100, 100}, {110, 100}, 3);
    // Counted after both strokes: the 120 pixel one upwards gave the swipe, at 90 degrees, and the
    // 10 pixel one added none.
    ASSERT_THAT(*swipes, SizeIs(1));
    EXPECT_NEAR(swipes->front().angle, 90, 0.1f);
}

TEST_F(Gestures, TwoFingersPinchTurnAndDrag) {
    const auto pinches = Listen(events.PinchEvent), turns = Listen(events.RotateEvent);
    const auto dragEnds = Listen(events.TwoFingerDragEndEvent);
    Land({100, 0});
    Spread({90, 0});
    Lift();
    // The distance went from 200 to 180 pixels, and closing fingers give a positive pinch.
    EXPECT_THAT(*pinches, ElementsAre(FloatNear(20, 0.01f)));

    Land({100, 0});
    // Thirty degrees in steps of two, with the arm kept at 100 so that the distance stays the same
    // and no pinch mixes in. A turn from the x axis towards y counts as negative, and the first
    // step already reports its full -2.
    for (int step = 1; step <= 15; ++step) {
        Spread(Vector2(Mathf::Cos(2 * step * Mathf::Deg2Rad), Mathf::Sin(2 * step * Mathf::Deg2Rad)) * 100);
    }
    Lift();
    EXPECT_THAT(*turns, testing::AllOf(SizeIs(15), Each(FloatNear(-2, 0.01f))));

    Land({100, 0});
    // The same arm about a centre 30 pixels higher: neither distance nor angle changes, so this is
    // purely a drag. The pinch count below is still 1, which covers the turn and the drag
    // together.
    Spread({100, 0}, middle + Vector2(0, 30));
    Lift();
    EXPECT_THAT(*dragEnds, ElementsAre(middle + Vector2(0, 30)));
    EXPECT_THAT(*pinches, SizeIs(1));
}

TEST_F(Gestures, ATurnWithNoChangeYetCarriesZero) {
    const auto turns = Listen(events.RotateEvent);
    Land({100, 0});
    Spread({100, 0}, middle + Vector2(0, 50));  // both up: a drag that leaves each finger across the line
    Spread({105, 0}, middle + Vector2(0, 50));  // apart along the line, which has not turned
    // The event is expected once with a value of zero, not left out, so listeners must cope with a
    // turn of nothing.
    EXPECT_THAT(*turns, ElementsAre(0.0f));
}

TEST_F(Gestures, WideFingersCanDoubleTap) {
    const auto doubles = Listen(events.TwoFingerDoubleTapEvent);
    for (int tap = 0; tap < 2; ++tap) {
        Land({150, 0});
        Lift();
    }
    // The fingers are 300 pixels apart, yet both taps have the same midpoint, and that midpoint is
    // what the event carries.
    EXPECT_THAT(*doubles, ElementsAre(middle));
}

// A listener's error ends the detector's frame at the step that raised: what came before it stays done.
TEST_F(Gestures, AFailingListenerStopsTheFrameAtItsOwnStep) {
    const Ref<TapChargeDetector> detector = FindObjectOfType<TapChargeDetector>();
    events.DoubleTapEvent.AddListener([](Vector2) { throw ScriptError("no double tap here"); });
    const auto taps = Listen(events.TapEvent);
    Tap({100, 100});
    const float firstTap = detector->lastTapTime;
    // The second tap raises the double tap, whose listener throws. The state was reset before that
    // point, so it reads 0; noting the tap's time and telling TapEvent come after it, so the time
    // is still the first tap's and one tap was heard.
    Tap({100, 100});
    ExpectError("no double tap here");
    EXPECT_EQ(detector->tapState, 0);
    EXPECT_EQ(detector->lastTapTime, firstTap);
    EXPECT_THAT(*taps, SizeIs(1));

    // Once charging, a stray is still noted, before the charge is told.
    events.ChargingEvent.AddListener([](ChargedInfo) { throw ScriptError("no charging here"); });
    TouchDown(middle);
    RunSeconds(0.3f);
    TouchMove(middle + Vector2(20, 0));
    ExpectError("no charging here");
    EXPECT_TRUE(detector->moved);
}

TEST_F(Gestures, AnglesRunOddlyOnTheAxes) {
    // Straight down gives -90 although the quadrant beside it runs up to 360, as 315 for (1, -1)
    // shows, and straight right gives 360, not 0. Code that compares these angles must allow for
    // both.
    const std::array<float, 3> cases[] = {{0, 1, 90}, {-1, 0, 180}, {0, -1, -90}, {1, -1, 315}, {1, 0, 360}};
    for (const auto& [x, y, angle] : cases) EXPECT_NEAR(GestureEventHub::VectorAngle(x, y), angle, 0.01f);
}

class OnScreenInputs : public EngineTest {
protected:
    void Place(std::string_view components) {
        // Selected before the objects are added, so that the controls register their axes with the
        // source that Axes reads.
        VirtualInputManager::SelectInputSource(InputSourceKind::Touch);
        // The doubled braces are Format's escape for single ones, and the lone pair takes the
        // component list, which may name several. The canvas has no name, so the tests reach the
        // pad by number, as in #1/Pad.
        AddObjects(Format(
            R"([{{components: [Canvas], children: [{{name: Pad, components: [RectTransform: {{sizeDelta: [300, 300]}}, Image, {}]}}]}}])",
            components));
        RunFrames();
    }
    static Vector2 Axes() {
        return {VirtualInputManager::GetAxis("Horizontal"), VirtualInputManager::GetAxis("Vertical")};
    }
};

TEST_F(OnScreenInputs, AStickMovesInWholePixelsWithinItsRange) {
    Place("OnScreenStick");
    TouchDown(middle);
    // The knob's range is 100 pixels on either axis. 250 is cut to 100, giving 580 and an axis of
    // 1; 30.7 drops to 30 whole pixels, giving 300 and 0.3. The axes are limited separately, so
    // the full x does not shorten y.
    TouchMove(middle + Vector2(250, 30.7f));
    EXPECT_THAT(Axes(), IsNear(Vector2(1, 0.3f)));
    EXPECT_THAT(At<Transform>("#1/Pad")->position(), IsNear(580, 300, 0));
    TouchUp();
    EXPECT_EQ(Axes(), Vector2(0, 0));
    // Deactivating the stick takes its axes out of the manager again.
    At("#1/Pad")->SetActive(false);
    EXPECT_FALSE(VirtualInputManager::HasAxis("Vertical"));
}

TEST_F(OnScreenInputs, APadKeepsItsOwnFingerWhenAnEarlierOneLifts) {
    Place("TouchDragPad: {verticalGain: 0.5}");
    // This finger lands outside the pad. It is there to come before the pad's finger, so that its
    // lifting changes the place of the pad's finger among the touches but not its id.
    TouchDown({10, 10}, 0);
    TouchDown(middle + Vector2(50, 0), 1);
    EXPECT_THAT(Axes(), IsNear(Vector2(1, 0)));
    TouchUp(0);
    TouchMove(middle + Vector2(-30, 80), 1);
    // The offset (-30, 80) becomes (-30, 40) with the vertical gain of 0.5, and dividing by its
    // length of 50 gives (-0.6, 0.8).
    EXPECT_THAT(Axes(), IsNear(Vector2(-0.6f, 0.8f)));
}

TEST_F(OnScreenInputs, APadMeasuringFromTheLastFrameGivesNothingForAStillFinger) {
    Place("TouchDragPad: {dragStyle: FromLastFrame}");
    TouchDown(middle + Vector2(-100, 40));
    TouchMove(middle + Vector2(-60, 40));
    EXPECT_THAT(Axes(), IsNear(Vector2(1, 0)));
    // With no movement since the last frame there is no direction left, so the axes fall back to
    // zero while the finger is still down.
    RunFrames();
    EXPECT_EQ(Axes(), Vector2(0, 0));
}

TEST_F(OnScreenInputs, AButtonStepsOncePerEventAndTiltIsScaled) {
    Place("TouchAxisButton, TiltAxisInput: {mapping: {drivenAxisName: Vertical}}");
    Tilt(Quaternion::Euler(0, 0, 12.5f) * Vector3::down);
    TouchDown(middle);
    // Ten more frames with the finger held add nothing: the axis stays at the single step of 0.05
    // that the touch gave. The tilt of 12.5 degrees is half of the full 25.
    RunFrames(10);
    EXPECT_THAT(Axes(), IsNear(Vector2(0.05f, 0.5f)));
}

TEST_F(OnScreenInputs, ButtonsOfOneNameShareTheAxisAndEitherRemovesIt) {
    Place("TouchAxisButton, TouchAxisButton: {targetValue: -1}");
    const List<Ref<TouchAxisButton>> buttons = At("#1/Pad")->GetComponents<TouchAxisButton>();
    TouchDown(middle);
    EXPECT_EQ(Axes().x, 0);  // one step out and one back, on the same axis
    // The other button is still enabled, but the axis they share goes with the first one that is
    // disabled.
    buttons[1]->SetEnabled(false);
    EXPECT_FALSE(VirtualInputManager::HasAxis("Horizontal"));
}

TEST_F(OnScreenInputs, TiltIsFullAtItsLimitAndNothingWithoutAMeasure) {
    Place("TiltAxisInput: {mapping: {drivenAxisName: Vertical}}");
    const std::pair<Vector3, float> cases[] = {
        {Quaternion::Euler(0, 0, 12.5f) * Vector3::down, 0.5f},
        {Quaternion::Euler(0, 0, 40) * Vector3::down, 1},
        {Quaternion::Euler(0, 0, -40) * Vector3::down, -1},
        {Vector3::zero, 0},
    };
    // The zero vector comes last, straight after -1, so a result of 0 also shows that the previous
    // value is not kept when there is no direction to measure.
    for (const auto& [acceleration, value] : cases) {
        Tilt(acceleration);
        EXPECT_NEAR(Axes().y, value, 1e-4f) << "a tilt to " << value;
    }
}

TEST_F(OnScreenInputs, ATiltedPointerIsScaledByTheWidthAndRegistersNothing) {
    Place("TiltAxisInput: {mapping: {kind: PointerY, drivenAxisName: Vertical}, tiltMeasure: Pitch, angleOffset: 25}");
    EXPECT_FALSE(VirtualInputManager::HasAxis("Vertical"));
    Tilt(Quaternion::Euler(12.5f, 0, 0) * Vector3::down);  // a pitch of -12.5 degrees
    // The offset of 25 makes 12.5 of the pitch of -12.5, half of full tilt, and half the width of
    // 960 is 480. The width is the measure although this is the pointer's y.
    EXPECT_THAT(VirtualInputManager::GetPointerPosition(), IsNear(0, 0.5f * 960, 0));

    VirtualInputManager::AddAxis(MakeShared<VirtualAxisState>("Vertical"));
    // The axis was added by the test and merely has the name in the control's mapping, so
    // switching the control off must leave it alone.
    At("#1/Pad")->SetActive(false);
    EXPECT_TRUE(VirtualInputManager::HasAxis("Vertical"));
}

TEST_F(OnScreenInputs, TheSwitchHidesItsControlsEachTimeItIsAsked) {
    AddObjects("[{name: Controls, components: [TouchControlsSwitch], children: [{name: Stick}, {name: Pad}]}]");
    EXPECT_FALSE(At("Controls/Stick")->activeSelf());
    EXPECT_FALSE(At("Controls/Pad")->activeSelf());
    At("Controls/Pad")->SetActive(true);
    // The children were hidden at the start, and one has been shown again since. The message makes
    // the switch go over them once more.
    At("Controls")->SendMessage("RefreshControls");
    EXPECT_FALSE(At("Controls/Pad")->activeSelf());
}

TEST_F(OnScreenInputs, ForwardersWriteOnlyToTheTouchSource) {
    WriteContent("scenes/again.yaml",
                 "objects: [{name: Reset, components: [LevelResetButton, PointerButtonForwarder: {name: Reset}]}]");
    LoadScene("again");
    const Ref<GameObject> button = At("Reset");
    // The touch source is not selected yet, so the press is refused with one error. The same
    // message is sent again at the end, once Place has selected it.
    button->SendMessage("OnButtonDown");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    Place("ScrollbarAxisFeeder: {drivenAxisName: Vertical}");
    // A scrollbar runs from 0 to 1 and an axis from -1 to 1: 0.25 * 2 - 1 = -0.5.
    At("#2/Pad")->SendMessage("OnScrollbarValue", 0.25f);
    EXPECT_EQ(Axes().y, -0.5f);
    AddObjects("[{name: Stick, components: [PointerButtonForwarder: {name: Vertical}]}]");
    // Neutral comes last, so it has to bring the axis back from -1.
    for (const auto& [message, y] :
         {std::pair{"OnAxisPositive", 1.0f}, {"OnAxisNegative", -1.0f}, {"OnAxisNeutral", 0.0f}}) {
        At("Stick")->SendMessage(message);
        EXPECT_EQ(Axes().y, y) << message;
    }
    AddObjects("[{name: Jump, components: [PointerButtonForwarder: {name: Jump}]}]");
    At("Jump")->SendMessage("OnButtonDown");
    EXPECT_TRUE(VirtualInputManager::GetButton("Jump"));
    At("Jump")->SendMessage("OnButtonUp");
    EXPECT_FALSE(VirtualInputManager::GetButton("Jump"));

    button->SendMessage("OnButtonDown");
    RunSeconds(0.5f);
    // The press now reaches the touch source, and within half a second the button's own object is
    // gone, which a Ref shows by testing false.
    EXPECT_FALSE(button);
}

}  // namespace
}  // namespace orvenfold
