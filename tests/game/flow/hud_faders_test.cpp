/*
 * Plays the HUD's faders, prompts and show/hide switches against the clock and checks alpha, text
 * and active state at chosen moments. The fixtures build on the zone test's three objects A, B and
 * C, whose visible letters Shown() gives, and add a panel, a picture and a label for the faders to
 * work on. Most checks come in pairs just before and just after a change is due, so the run times
 * within a test add up and cannot be altered singly.
 */
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/flow/hud/info_point_prompt.h"
#include "game/flow/hud/notice_faders.h"
#include "game/flow/hud/panel_fades.h"
#include "game/flow/hud/panel_movers.h"
#include "game/flow/hud/screen_faders.h"
#include "game/flow/hud/show_hide.h"
#include "game/flow/zone_test.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class HudFaderTest : public ZoneTest {
protected:
    float LabelAlpha() const { return label->color().a; }

    // Group and text sit on one object, so /Panel serves as panel, group and text alike. The text
    // is fetched through the group, so the group has to be declared first.
    Ref<CanvasGroup> group = Add("name: Panel", "CanvasGroup, Text")->GetComponent<CanvasGroup>();
    Ref<Text> text = group->GetComponent<Text>();
    Ref<GUITexture> picture =
        Add("name: Picture", "GUITexture: {color: [0.1, 0.2, 0.3, 0.4]}")->GetComponent<GUITexture>();
    Ref<GUIText> label = Add("name: Label", "GUIText")->GetComponent<GUIText>();
};

TEST_F(HudFaderTest, APictureGetsHalfOfEachValueAndAMaterialAllOfIt) {
    const auto fader = Place<ScreenFader>();
    const Ref<Material> material = label->material();
    fader->StartCoroutine(fader->FadeAlpha(picture, 0, 1, 1));
    fader->StartCoroutine(fader->FadeColor(material, Color::black, Color::red, 1));
    RunFrames(29);
    // Halfway through a fade from 0 to 1 the value is 0.5, and the picture gets half of that,
    // 0.25. At the end it stands at 0.5, while its red, green and blue are untouched.
    EXPECT_NEAR(picture->color.a, 0.25f, 1e-3f);
    RunSeconds(1);
    EXPECT_THAT(picture->color, IsNear(Color(0.1f, 0.2f, 0.3f, 0.5f)));
    EXPECT_THAT(material->color(), IsNear(Color::red));

    // With a duration of 0 the end value is there as soon as the coroutine is started, so no frame
    // is run before the checks. White becomes 0.5 in all four channels on the picture, while the
    // material takes alpha 0.25 as it is.
    fader->StartCoroutine(fader->FadeColorEased(picture, ScreenFader::easeOut, Color::black, Color::white, 0));
    fader->StartCoroutine(fader->FadeAlphaEased(material, ScreenFader::easeIn, 1, 0.25f, 0));
    EXPECT_THAT(picture->color, IsNear(Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_THAT(material->color(), IsNear(Color(1, 0, 0, 0.25f)));
}

TEST_F(HudFaderTest, EaseCurves) {
    const struct {
        int type;
        float t, expected;
    } cases[] = {{0, 1.5f, 1.5f},    {1, 0.5f, 0.2929f}, {1, 1.1f, 1},
                 {2, 0.5f, 0.7071f}, {2, 1.1f, 0.9877f}, {7, 0.25f, 0.15625f}};
    for (const auto& [type, t, expected] : cases) EXPECT_NEAR(ScreenFader::Ease(type, t), expected, 1e-4f) << type;
}

TEST_F(HudFaderTest, AColourCycleEndsWhereItBeganAndALoopEndsWithItsTarget) {
    const auto fader = Place<ScreenFader>();
    const List<Color> colors{Color::red, Color::green, Color::blue};
    const Coroutine once = fader->StartCoroutine(fader->CycleColors(label->material(), colors, 3, false));
    const Coroutine loop = fader->StartCoroutine(fader->CycleColors(picture, colors, 3, true));
    // Three colours in 3 seconds make one second for each passage, red to green to blue and back
    // to red, so at 2 seconds the label is blue.
    RunSeconds(2);
    EXPECT_THAT(label->color(), IsNear(Color::blue, 0.06f));
    RunSeconds(1.2f);
    EXPECT_THAT(label->color(), IsNear(Color::red));
    EXPECT_FALSE(once.isRunning());
    EXPECT_TRUE(loop.isRunning());

    DestroyImmediate(picture);
    // The loop notices that its target is gone only when it next runs, hence the frame. It then
    // ends with a single error instead of one per frame.
    RunFrames();
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HudFaderTest, TheScreenFaderReportsMisuse) {
    const auto first = Place<ScreenFader>();
    first->StartCoroutine(first->FadeAlpha(label, 0, 1, 1));
    ExpectError("'GUIText'");
    first->StartCoroutine(first->CycleColors(picture, {Color::red}, 1, true));
    ExpectError("two colours");

    Place<ScreenFader>();
    ExpectWarning("another screen fader");
    // A second fader only draws a warning and leaves the first in charge. Once the first is
    // destroyed, the next one placed takes over.
    EXPECT_EQ(ScreenFader::instance(), first);
    DestroyImmediate(first);
    const auto heir = Place<ScreenFader>();
    EXPECT_EQ(ScreenFader::instance(), heir);
}

TEST_F(HudFaderTest, TheOverlayClearsAndCoversAgain) {
    const auto overlay = Place<GuiOverlayFader>();
    // The overlay starts out covering the screen and begins to clear by itself, so the first value
    // is already a little under 1.
    EXPECT_GT(overlay->overlayAlpha, 0.95f);
    RunSeconds(3.4f);
    EXPECT_EQ(overlay->overlayAlpha, 0);
    overlay->BeginFadeOut();
    RunSeconds(3.4f);
    EXPECT_EQ(overlay->overlayAlpha, 1);
    overlay->RestartFadeIn();
    RunFrames();
    EXPECT_LT(overlay->overlayAlpha, 1);
}

TEST_F(HudFaderTest, StartOptionsOfAPanel) {
    const struct {
        std::string_view options;
        float waiting;
        bool active;
        float end;
    } cases[] = {
        {"hideAtStart: true, showAtStart: true, fadeInAfterDelay: true", 0, false, 0},
        {"showAtStart: true", 1, true, 1},
        {"fadeInAfterDelay: true, fadeOutAfterDelay: true", 0.5f, false, 1},
        {"fadeOutAfterDelay: true", 1, true, 0},
        {"fadeOutAfterDelay: true, fadeDuration: 0", 1, true, 1},
    };
    for (const auto& [options, waiting, active, end] : cases) {
        SCOPED_TRACE(options);
        // An alpha of 0.5 on an inactive panel is a state no option sets, so a waiting value of
        // 0.5 shows that the fader has not touched the panel yet.
        group->alpha = 0.5f;
        group->gameObject()->SetActive(false);
        Place<PanelFader3>(Format("panelGroup: /Panel, startDelay: 1, {}", options));
        RunSeconds(0.9f);
        EXPECT_EQ(group->alpha, waiting);
        EXPECT_EQ(group->gameObject()->activeSelf(), active);
        RunSeconds(5.3f);
        EXPECT_EQ(group->alpha, end);
    }
}

TEST_F(HudFaderTest, AStartFadeGoesOnWhileDisabledAndStopsWhenDeactivated) {
    const auto fader = Place<PanelFader2>("panelGroup: /Panel, fadeOutAtStart: true");
    // Disabling a component does not stop its coroutines, deactivating its object does. The fade
    // gets 1.5 of its 3 seconds and stands at 0.5; the 2 seconds after that must change nothing.
    fader->SetEnabled(false);
    RunSeconds(1.5f);
    fader->gameObject()->SetActive(false);
    RunSeconds(2);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);

    Place<PanelFader2>("panelGroup: /Panel, fadeOutAtStart: true, fadeInAtStart: true");
    RunSeconds(3.1f);
    // With both start fades asked for, the panel ends visible.
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(HudFaderTest, ATimedTextShowsHoldsAndClears) {
    const Ref<GameObject> panel = group->gameObject();
    panel->SetActive(false);
    Place<PanelSequence4>("panelObject: /Panel, panelText: /Panel, panelGroup: /Panel")->ShowText("Dawn");
    RunSeconds(1.9f);
    EXPECT_EQ(text->text, "Dawn");
    EXPECT_FALSE(panel->activeSelf());
    // Counted from the call, the checks fall at 2.5, 3.1, 7.9 and 8.5 seconds. That fits a delay
    // of 2, a fade of 1, a hold of 5 and a fade of 1 again, and the panel is off by 9.1.
    for (const auto& [seconds, alpha] : {std::pair{0.6f, 0.5f}, {0.6f, 1.0f}, {4.8f, 1.0f}, {0.6f, 0.5f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(group->alpha, alpha, 0.06f);
        EXPECT_TRUE(panel->activeSelf());
    }
    RunSeconds(0.6f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(text->text, "");
}

TEST_F(HudFaderTest, ASteppedFadeCountsFrames) {
    const auto fader = Place<CanvasGroupShowHide>("panelGroup: /Panel, fadeOut: true, alphaStep: 0.25");
    // The frames are 0.3 seconds long to show that alpha moves by its step per frame, not by time.
    // The panel is switched off one frame after alpha has reached 0, so it is still active here.
    RunFrames(3, 0.3f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    RunFrames();
    EXPECT_FALSE(group->gameObject()->activeSelf());

    fader->fadeOut = false;
    // Changing the direction alone is not enough for a fade that has ended; the reset sets it
    // going again, and the panel becomes active as well.
    fader->ResetFade();
    RunFrames(9);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->gameObject()->activeSelf());
}

TEST_F(HudFaderTest, AMessageFadesShortOfItsEndsAndOnlyThePlayerEnablesIt) {
    const auto zone = Place<MessageTextFader>("messageString: Beware, messageLabel: /Label");
    EXPECT_EQ(LabelAlpha(), 0);
    Enter(zone, "Deer");
    EXPECT_EQ(label->text, "");
    Enter(zone);
    EXPECT_EQ(label->text, "Beware");
    EXPECT_EQ(LabelAlpha(), 0);
    RunSeconds(3.1f);
    EXPECT_GT(LabelAlpha(), 0.9f);
    EXPECT_LT(LabelAlpha(), 1);
    RunSeconds(0.4f);
    EXPECT_FALSE(label->enabled());
    EXPECT_FALSE(Sound(zone)->isPlaying());

    // Started directly, the routine fades the label and plays the sound but does not enable the
    // label. That is done only when the player enters.
    zone->StartCoroutine(zone->ShowMessageRoutine());
    RunSeconds(1);
    EXPECT_GT(LabelAlpha(), 0.9f);
    EXPECT_FALSE(label->enabled());
    EXPECT_TRUE(Sound(zone)->isPlaying());
}

TEST_F(HudFaderTest, AnArrivalBringsTheLabelsUpAndThePlayerTakesThemAway) {
    const auto shadow = Add("name: Shadow", "GUIText: {color: [0, 0, 0]}")->GetComponent<GUIText>();
    // The distance of -2 is exactly the close distance the zone looks for, and a follow speed of 9
    // makes the later change to 2 visible.
    const auto camera = Add("name: Camera", R"(CameraCollisionFollow: {enabled: false, distance: -2},
        FollowCameraRig: {enabled: false, followSpeed: 9}, EnvironmentSettingsPanel: {enabled: false, messageTarget: /B})");
    a->SetActive(false);
    const auto zone = Place<MessageTextFader2>(R"(messageLabel: /Label, shadowLabel: /Shadow, arrivalDelay: 1,
        arrivalObject1: /A, hiddenObject: /C, checkedComponent: /Camera, environmentPanel: /Camera, adjustedComponent: /Camera)");
    Enter(zone, arrivalTag);
    RunSeconds(1.5f);
    EXPECT_NEAR(LabelAlpha(), 0.5f, 0.05f);
    EXPECT_THAT(shadow->color(), IsNear(Color(0, 0, 0, LabelAlpha())));
    // The labels come up before the objects change: at 1.5 seconds A is still hidden and C shown,
    // at 2.1 they have swapped.
    EXPECT_EQ(Shown(), "BC");
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), "AB");

    Enter(zone);
    ExpectError("SetDistanceValue");  // sent, though /B has no receiver
    EXPECT_EQ(camera->GetComponent<FollowCameraRig>()->followSpeed, 2);
    RunSeconds(2.9f);
    // The zone outlives the player's entry by about 3 seconds and then goes, with both labels
    // disabled.
    EXPECT_TRUE(zone);
    RunSeconds(0.3f);
    EXPECT_FALSE(zone || label->enabled() || shadow->enabled());

    // Only a camera at exactly the close distance is sent back: this zone has no panel to send it.
    camera->GetComponent<CameraCollisionFollow>()->distance = -2.01f;
    Enter(Place<MessageTextFader2>("messageLabel: /Label, shadowLabel: /Shadow, checkedComponent: /Camera"));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(HudFaderTest, APictureTakesSixteenSeconds) {
    picture->SetEnabled(false);
    const auto zone = Place<FadeOnTagTrigger>("overlayPicture: /Picture");
    Enter(zone, "Deer");
    EXPECT_FALSE(picture->enabled());
    Enter(zone);
    RunSeconds(10.5f);
    EXPECT_THAT(picture->color, IsNear(Color(0.1f, 0.2f, 0.3f, 0.5f), 0.02f));
    // This brings the total to 15.9 seconds, just before the picture is switched off; the next
    // step ends at 16.2, just after.
    RunSeconds(5.4f);
    EXPECT_TRUE(picture->enabled());
    RunSeconds(0.3f);
    EXPECT_FALSE(picture->enabled());
}

class InfoPointTest : public HudFaderTest {
protected:
    template <class T>
    Ref<T> PlacePrompt(std::string_view more) {
        // The traveller is set 100 away before the prompt is placed, because the prompt takes its
        // bands from the distance at which it starts.
        a->transform()->SetPosition(Position(b) + Vector3::back * 100);
        return Place<T>(
            Format("travellerObject: /A, destinationObject: /B, promptPanel: /Panel, promptGroup: /Panel, "
                   "promptLines: [one, two, three, four], {}",
                   more));
    }
    /// What can be read once the traveller has rested at that distance.
    std::string LineAt(float distance) {
        a->transform()->SetPosition(Position(b) + Vector3::back * distance);
        RunSeconds(0.6f);
        // A line counts only at full alpha, so a prompt that is still fading or hidden reads as
        // empty even though its text is set.
        return group->alpha == 1 ? text->text : "";
    }
};

TEST_F(InfoPointTest, EachLineShowsInTheOuterPartOfItsBand) {
    const auto pointer = Add("name: Pointer", "SmoothLookAtTarget3: {enabled: false}");
    PlacePrompt<InfoPointPrompt>("pointerComponent: /Pointer");
    EXPECT_EQ(pointer->GetComponent<SmoothLookAtTarget3>()->target, b->transform());
    // The order of the walk matters, since the same distance can give different answers. At 64 the
    // second line is gone on the way in, but the third, called up at 49, still shows when the
    // traveller backs off to 64 and fades only at 66. A line that has been hidden does not come
    // back: the second visits to 99 and 49 stay empty.
    const std::pair<float, std::string_view> walk[] = {{99, "one"}, {94, ""},      {99, ""},      {74, "two"},
                                                       {64, ""},    {49, "three"}, {64, "three"}, {66, ""},
                                                       {49, ""},    {24, "four"},  {11, ""},      {20, ""}};
    for (const auto& [distance, line] : walk) EXPECT_EQ(LineAt(distance), line) << distance;
}

TEST_F(InfoPointTest, CompressedBands) {
    const auto prompt = PlacePrompt<InfoPointPrompt2>("compressedBands: true");
    // These figures hold for a start at 100, the distance the fixture sets: the first threshold
    // equals it, and the outer hide radius lies a quarter beyond.
    EXPECT_THAT(prompt->lineThresholds, ElementsAre(100, 62, 33, 6));
    EXPECT_EQ(prompt->farHideRadius, 125);
}

TEST_F(InfoPointTest, ANewLineCutsTheFadeOutShort) {
    // A fade-out of 60 seconds would hold the prompt back far beyond the 0.6 seconds LineAt
    // allows, so the line can be read only if it breaks that fade off.
    PlacePrompt<InfoPointPrompt>("")->StartCoroutine("FadePromptOut", 60);
    EXPECT_EQ(LineAt(99), "one");
}

using ShowHideTest = ZoneTest;

TEST_F(ShowHideTest, ButtonsSwitchObjects) {
    const auto single = Place<ShowHideButtons>("shownObject: /A");
    single->HideTarget();
    EXPECT_EQ(Shown(), "BC");
    Place<ShowHideButtons2>("hideObject: /B, showObject: /A")->SwapObjects();
    EXPECT_EQ(Shown(), "AC");

    const auto group = Place<ShowHideGroup>("groupObjects: [/A, /B], groupActive: false, allowRevert: false");
    group->ApplyGroup();
    // Without allowRevert this call does nothing, so A and B stay hidden. Once it is allowed, the
    // same call sets them to the opposite of groupActive.
    group->RevertGroup();
    EXPECT_EQ(Shown(), "C");
    group->allowRevert = true;
    group->RevertGroup();
    EXPECT_EQ(Shown(), "ABC");

    const auto careful = Place<ShowHideIfExists>("shownObject: /C");
    DestroyImmediate(c);
    // The guarded call passes over the destroyed object, the plain one throws.
    careful->HideTargetIfAlive();
    EXPECT_THROW(careful->ShowTarget(), NullReferenceError);
}

TEST_F(ShowHideTest, DelayedSwitchesPassOverWhatIsGone) {
    const auto first = Add("name: First", "Button")->GetComponent<Selectable>();
    const auto second = Add("name: Second", "Button")->GetComponent<Selectable>();
    Place<TimedShowHide2>("delaySeconds: 2, delayedObjects: [/A, /B], deactivate: true, runAtStart: true");
    // The null entry stands for an empty slot in the list: it must be skipped and not keep First
    // from being locked. This component does not run at start, so First is still usable at 1.9
    // seconds.
    const auto lock =
        Place<DelayedUiUpdate>("firstSelectables: [null, /First], secondSelectables: [/Second], lockSelectables: true");
    // A is destroyed while the switch is waiting, so the list holds a dead entry when its time
    // comes; B behind it must still be hidden.
    DestroyImmediate(a);
    RunSeconds(1.9f);
    EXPECT_EQ(Shown(), "BC");
    EXPECT_TRUE(first->interactable);
    lock->RunDelayed();
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "C");
    EXPECT_FALSE(first->interactable || second->interactable);
}

TEST_F(ShowHideTest, ARowOfButtonsSlidesPanelsInAndMovesTheMarker) {
    AddObjects(R"(
        - name: Row
          children:
            - name: Now
              components: [MoveObjectByTween: {panel: /A, objectToHide: /B, enterFromLeft: true, targetX: 0.5}]
              children: [{name: Selected, active: false}]
            - name: Later
              components: [ActivateOnArrival: {panel: /B, objectToHide: /A, targetX: 0.25}]
              children: [{name: Selected}]
    )");
    At<MoveObjectByTween>("Row/Now")->Show();
    EXPECT_THAT(Position(a), IsNear(-1, 2, 3));
    EXPECT_TRUE(At("Row/Now/Selected")->activeSelf());
    EXPECT_FALSE(At("Row/Later/Selected")->activeSelf());
    RunSeconds(0.6f);
    EXPECT_THAT(Position(a), IsNear(0.5f, 2, 0));

    Time::SetTimeScale(0);
    At<ActivateOnArrival>("Row/Later")->Arrive();
    // Now has hidden B and Arrive hides A at once. B, the panel to come, is not active yet, so for
    // the moment only C is seen.
    EXPECT_EQ(Shown(), "C");
    // The slide has to finish although the time scale is 0.
    RunSeconds(0.6f);
    EXPECT_THAT(Position(b), IsNear(0.25f, 5, 0));
    EXPECT_TRUE(At("Row/Later/Selected")->activeSelf());
}

TEST_F(ShowHideTest, AButtonOfItsOwnMarksItselfAndItsPanelSlidesFromWhereItIs) {
    AddObjects(R"(
        - name: Lone
          components: [ActivateOnArrival: {panel: /A, keepPosition: true, targetX: 0.5}]
          children: [{name: Selected, active: false}]
    )");
    a->SetActive(false);
    At<ActivateOnArrival>("Lone")->Arrive();
    EXPECT_FALSE(a->activeSelf()) << "even without a delay the panel waits for the next pass";
    RunFrames();
    EXPECT_TRUE(a->activeSelf() && At("Lone/Selected")->activeSelf());
    // With keepPosition the panel is not first put at an edge: right after waking it is still to
    // the right of 1, and it moves to 0.5 from there.
    EXPECT_GT(Position(a).x, 1);
    RunSeconds(0.5f);
    EXPECT_THAT(Position(a), IsNear(0.5f, 2, 0));
}

}  // namespace
}  // namespace orvenfold
