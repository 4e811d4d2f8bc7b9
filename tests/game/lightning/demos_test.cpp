/*
 * Works the demo scenes as a player would, with clicks, drags, touches and key presses, and checks
 * the bolts, images, labels and cameras that result. The configurator and the indicator have
 * fixtures that set up a scene and run its first frames before the tests begin, while the other
 * demos are loaded inside their tests. Points given in world space are turned into pixels by the
 * main camera before they are used as input. Time is simulated, so the waits are chosen to fall
 * shortly before or after the moment when a bolt, fade or crack changes state.
 */
#include "engine/input/input_feed.h"
#include "engine/physics/joints.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/lightning/demos/emitter_demos.h"
#include "game/lightning/demos/lightning_configurator_screen.h"
#include "game/lightning/demos/offscreen_target_indicator.h"
#include "game/lightning/demos/spell_demo_controller.h"
#include "game/lightning/demos/storm_demo_camera.h"
#include "game/lightning/spells/spell_base.h"
#include "lightning_fixture.h"

namespace orvenfold {
namespace {

// Uses the main camera as it is at the moment of the call, so the scene must be loaded first and a
// point has to be converted again once the camera moves.
Vector2 OnScreen(Vector3 point) { return Camera::main()->WorldToScreenPoint(point).xy(); }

class Configurator : public LightningFixture<> {
protected:
    Configurator() {
        LoadScene("demos/lightning_configurator");
        screen = At<LightningConfiguratorScreen>("Configurator");
        RunFrames(2);
    }

    /// The delay, the life and one corner of each bolt.
    std::vector<Vector3> Burst(std::string seed) {
        screen->seedInput->SetText(std::move(seed));
        screen->onGenerateClicked();
        std::vector<Vector3> bolts;
        for (const Shared<BoltInstance>& bolt : screen->emitter->activeBolts()) {
            const BoltSegmentGroup& trunk = *bolt->groups[0];
            // The start of the last segment is taken because chaos moves it; the end of that
            // segment is the fixed end of the bolt and would be the same for any seed. Life and
            // delay become y and x of the vector, which is how the tests read them.
            bolts.emplace_back(trunk.Delay, trunk.LifeTime, trunk.Segments.Last().Start.x);
        }
        // Three seconds let the whole burst die away. Otherwise the next call would find its bolts
        // mixed with these among the active ones.
        RunFrames(10, 0.3f);
        return bolts;
    }

    Ref<LightningConfiguratorScreen> screen;
};

TEST_F(Configurator, ASeedReproducesABurstWhoseLastBoltButOneIsExact) {
    screen->boltCountSlider->SetValue(3);
    screen->durationSlider->SetValue(1.5f);
    const std::vector<Vector3> burst = Burst("42");
    ASSERT_EQ(burst.size(), 3u);
    // A duration of 1.5 s over three bolts is 0.5 s each. The last bolt but one keeps exactly that
    // life, while the last one varies around it.
    EXPECT_EQ(burst[1].y, 0.5f);
    EXPECT_NE(burst[2].y, 0.5f);
    EXPECT_NEAR(burst[1].x, 0.4f, 0.2f);
    EXPECT_NE(Burst("43"), burst);
    EXPECT_EQ(Burst("42"), burst);
}

TEST_F(Configurator, ABadSeedMeansARandomOneThatCopyingKeeps) {
    screen->chaosSlider->SetValue(0.25f);
    // None of these can be read as an int: 2147483648 is one more than the largest 32-bit value,
    // and 1.5 is not whole. Each must leave the typed text alone and still give a new burst every
    // time.
    for (const char* const seed : {"thunder", "99999999999999999999", "2147483648", "1.5", "{}", ""}) {
        const std::vector<Vector3> burst = Burst(seed);
        EXPECT_EQ(screen->seedInput->text(), seed);
        EXPECT_NE(Burst(seed), burst);

        const std::vector<Vector3> last = Burst(seed);
        screen->copyToClipboard();
        EXPECT_THAT(Clipboard::text(), testing::HasSubstr("ChaosFactor: 0.25\n"));
        // Copying puts the seed that was really used into the input field. Generating from that
        // text therefore repeats the last burst, which could not be had again from the bad seed.
        EXPECT_EQ(Burst(screen->seedInput->text()), last);
    }
}

TEST_F(Configurator, SharesTheDurationAmongTheBoltsButNoneIsShorterThanAThirtiethOfASecond) {
    struct Case {
        float count, duration;
        size_t bolts;
        float share;  // seconds
    };
    // The slider would otherwise hold the count at its own minimum, and the case with no bolts
    // could not be reached.
    screen->boltCountSlider->minValue = 0;
    int seed = 10;
    // The first entry names its type so that the type of the braced list can be deduced. Thirty
    // bolts in 0.5 s would have 0.017 s each, so their share is raised to 1/30 s.
    for (const auto& [count, duration, bolts, share] :
         {Case{1, 1, 1, 1}, {2, 1, 2, 0.5f}, {30, 0.5f, 30, 1.0f / 30}, {0, 1, 0, 0}}) {
        screen->boltCountSlider->SetValue(count);
        screen->durationSlider->SetValue(duration);
        const std::vector<Vector3> burst = Burst(std::to_string(++seed));
        ASSERT_EQ(burst.size(), bolts);
        for (size_t k = 0; k < bolts; ++k) {
            // A single bolt has no last but one, so it varies by up to a fifth like the others.
            // Adding to k keeps the unsigned count from wrapping below zero.
            if (k + 2 == bolts) {
                EXPECT_EQ(burst[k].y, share);
            } else {
                EXPECT_NE(burst[k].y, share);
                EXPECT_NEAR(burst[k].y, share, share * 0.2f + 1e-6f);
            }
        }
        EXPECT_THAT(screen->statusText->text, testing::HasSubstr(Format("{}\n", seed)));
    }
}

TEST_F(Configurator, EverySliderShowsItsValueAndTheMarkersFollowADrag) {
    const std::pair<const char*, Ref<Text>> sliders[] = {
        {"Width", screen->trunkWidthLabel},   {"Forkedness", screen->forkednessLabel},
        {"Glow", screen->glowIntensityLabel}, {"Glow Width", screen->glowWidthLabel},
        {"Fade", screen->fadePercentLabel},   {"Growth", screen->growthLabel},
        {"Depth", screen->depthLabel},
    };
    for (const auto& [name, label] : sliders) {
        const auto slider = At<Slider>(Format("Screen/Panel/{}/Slider", name));
        slider->SetValue(slider->maxValue);
        EXPECT_EQ(label->text, Format("{:.2f}", slider->maxValue)) << name;
    }

    for (const char* const marker : {"Screen/Start Marker", "Screen/End Marker"}) {
        // The markers belong to the screen's canvas, so their positions are already pixels and
        // need no camera to become drag points.
        const Vector2 from = At<Transform>(marker)->position().xy();
        Drag(from, from + Vector2(120, -40));
        EXPECT_THAT(At<Transform>(marker)->position().xy(), IsNear(from + Vector2(120, -40))) << marker;
    }
}

TEST_F(Configurator, FadesTheHintOnceAndGivesTheFlatViewAMetreToThePixel) {
    const Ref<Text> help = At<Text>("Screen/Help");
    Burst("1");
    EXPECT_EQ(help->tint().a, 0);
    // The hint is made visible again by hand, in no time, so that a second fade would be noticed.
    // It must stay white through the next burst.
    help->CrossFadeColor(Color::white, 0, true, true);
    Burst("2");
    EXPECT_EQ(help->tint(), Color::white);

    Screen::SetResolution(1920, 1080, false);
    RunFrames(2);
    Camera& camera = *Camera::main();
    screen->orthographicToggle->SetIsOn(true);
    EXPECT_TRUE(camera.orthographic);
    // The orthographic size is half the height of the view, so 1080 / 2 = 540 makes one unit as
    // large as one pixel.
    EXPECT_EQ(camera.orthographicSize, 540);
    EXPECT_EQ(camera.nearClipPlane, 0);
    screen->orthographicToggle->SetIsOn(false);
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.nearClipPlane, 0.01f);
}

class Indicator : public EngineTest {
protected:
    Indicator() {
        AddObjects(R"(
            - {name: Eye, tag: MainCamera, components: [Camera]}
            - name: Spawner
              components:
                - IndicatorDemoSpawner:
                    renderMode: CanvasImage
                    onScreenSprite: textures/lightning/target_ring
                    offScreenSprite: textures/lightning/target_arrow
        )");
        spawner = At<IndicatorDemoSpawner>("Spawner");
        spawner->addIndicator();
        indicator = spawner->indicators[0];
        // The image is looked up after a frame has run, because the indicator creates it while
        // running. It is the only image in this scene, so finding it by type is enough.
        RunFrames();
        image = FindObjectOfType<Image>();
    }

    Ref<IndicatorDemoSpawner> spawner;
    Ref<OffscreenTargetIndicator> indicator;
    Ref<Image> image;
};

TEST_F(Indicator, SitsOnItsTargetOrPointsToItFromTheEdge) {
    const Vector2 size = Screen::size(), middle = size / 2;
    // Half the side of the image: it keeps this margin so that it stays wholly on the screen at
    // the edge. At a height of 1080 the side is 1080 * 0.1 * 0.25 = 27 and the margin 13.5.
    const float half = size.y * 0.1f * 0.25f / 2;
    // Angles count anticlockwise from the right, so a target to the left gives 180 and one to the
    // lower left 225. The third target lies behind the camera, where a plain projection would swap
    // left and right; it must still be shown at the left edge.
    const std::tuple<Vector3, bool, Vector2, float> cases[] = {
        {{0, 0, 30}, true, middle, 90},
        {{90, 0, 30}, false, {size.x - half, middle.y}, 0},
        {{-10, 0, -30}, false, {half, middle.y}, 180},
        {{-90, -90, 5}, false, {half, half}, 225},
        {{0, 20, 30}, false, {middle.x, size.y - half}, 90},
    };
    for (const auto& [target, onScreen, place, angle] : cases) {
        // The component's own object stands for the target, while the image that follows it is a
        // separate object on the canvas.
        indicator->transform()->SetPosition(target);
        RunFrames();
        EXPECT_EQ(image->sprite, onScreen ? spawner->onScreenSprite : spawner->offScreenSprite);
        EXPECT_THAT(image->transform()->position().xy(), IsNear(place, 0.1f));
        EXPECT_THAT(image->transform()->rotation(), IsNear(Quaternion::Euler(0, 0, angle), 0.1f));
    }
    // Without its sprite the side still places the image, with no size, no margins and no turn of its own.
    indicator->offScreenSprite = nullptr;
    indicator->transform()->SetPosition({90, 0, 30});
    RunFrames();
    ExpectError("no off-screen sprite");
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2::zero);
    EXPECT_THAT(image->transform()->position().xy(), IsNear(Vector2(size.x, middle.y), 0.1f));
    EXPECT_THAT(image->transform()->rotation(), IsNear(Quaternion::Euler(0, 0, 0), 0.1f));
}

TEST_F(Indicator, FadesAlsoInNoTimeAndTakesItsImageWithIt) {
    RunFrames(5);
    EXPECT_NEAR(image->color.a, 0.12f, 0.05f);
    RunSeconds(2);
    EXPECT_EQ(indicator->fadeState, IndicatorFade::Idle);

    // With both times at zero a fade has to finish within one frame, and a division by the
    // duration must not spoil the alpha.
    indicator->fadeInTime = indicator->fadeOutTime = 0;
    spawner->hideAll();
    RunFrames();
    EXPECT_FALSE(indicator->active || image->enabled());
    spawner->showAll();
    RunFrames();
    EXPECT_EQ(image->color.a, 1);

    spawner->removeLastIndicator();
    // The second call finds the list already empty and must do nothing.
    spawner->removeLastIndicator();
    RunFrames(2);
    EXPECT_FALSE(image);
    // The canvas is shared by the indicators and stays when the last of them goes, ready for the
    // one added next.
    EXPECT_TRUE(OffscreenTargetIndicator::sharedCanvas());

    spawner->addIndicator();
    spawner->indicators[0]->fadeInTime = 0;
    RunFrames();
    EXPECT_EQ(spawner->indicators[0]->alpha, 1);
}

TEST_F(Indicator, PulsesOnlyOnTheChosenSide) {
    indicator->pulseMode = IndicatorPulseMode::OnScreen;
    indicator->transform()->SetPosition({0, 0, -5});
    RunSeconds(1);
    EXPECT_EQ(indicator->pulseScale, 1);
    indicator->transform()->SetPosition({0, 0, 5});
    // The scale swings around 1 by about a half, so both a high and a low value have to be reached
    // before it counts as pulsing.
    EXPECT_TRUE(RunUntil([&] { return indicator->pulseScale > 1.47f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return indicator->pulseScale < 0.53f; }, 2));

    // Forced, every indicator of the spawner pulses on either side, until it is told to stop.
    spawner->addIndicator();
    const Ref<OffscreenTargetIndicator> second = spawner->indicators[1];
    // Behind the camera the first indicator's own mode would keep it still, so any movement seen
    // now comes from the forced pulse.
    for (const auto& each : {indicator, second}) each->transform()->SetPosition({0, 0, -5});
    spawner->pulseAll();
    for (const auto& each : {indicator, second}) {
        EXPECT_TRUE(RunUntil([&] { return each->pulseScale > 1.47f; }, 2));
        EXPECT_TRUE(RunUntil([&] { return each->pulseScale < 0.53f; }, 2));
    }
    spawner->stopPulseAll();
    // A stopped pulse settles back to 1 over time and does not jump there, hence the wait and the
    // tolerance.
    RunSeconds(3);
    for (const auto& each : {indicator, second}) EXPECT_NEAR(each->pulseScale, 1, 0.01f);
}

using LightningDemos = LightningFixture<>;

TEST_F(LightningDemos, PointerDrawsTheBoltAndLaysAPath) {
    LoadScene("demos/lightning_pointer");
    At<Toggle>("Screen/Automatic")->SetIsOn(false);
    // Bolts struck before the switch was turned off need this second to end; after it the coil
    // must be empty.
    RunSeconds(1);
    const Ref<LightningEmitterBase> coil = At<LightningEmitterBase>("Coil");
    EXPECT_TRUE(coil->activeBolts().empty());

    Tap(At("Screen/Trigger")->transform()->position().xy() + Vector2(0, 5));
    Drag(OnScreen({0, 0, 0}), OnScreen({20, 0, 0}), 20);
    EXPECT_EQ(At<PathDrawingDemo>("Path")->points.size(), 3);
    // Three points make two segments, one for each pair of neighbours.
    EXPECT_EQ(NewestTrunk(At<LightningEmitterBase>("Path")).Segments.size(), 2);
    EXPECT_THAT(EndsOf(NewestTrunk(coil)).End, IsNear(20, 0, 0, 0.1f));

    RunSeconds(0.5f);
    EXPECT_TRUE(coil->activeBolts().empty());
    At<Toggle>("Screen/Automatic")->SetIsOn(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(coil->activeBolts().empty());
}

TEST_F(LightningDemos, FlatWhipIsDraggedByItsHandleAndCracksOneAtATime) {
    LoadScene("demos/lightning_whip_2d");
    RunFrames();
    const Ref<Transform> handle = At("Whip Handle")->transform();
    const Vector3 start = handle->position();
    // This drag starts away from the handle and must not move it, which shows that the next one
    // works because it takes hold of the handle.
    Drag(OnScreen({-6, 0, 0}), OnScreen({-4, 0, 0}));
    EXPECT_EQ(handle->position(), start);
    Drag(OnScreen(start), OnScreen(start + Vector3::up));
    EXPECT_THAT(handle->position(), IsNear(start + Vector3::up, 0.05f));

    const Ref<SpringJoint> spring = At<SpringJoint>("Whip Spring");
    const Ref<Rigidbody2D> link = At<Rigidbody2D>("Whip Chain/Link 8");
    // The second press comes about 0.6 s after the first, while that crack is still running, and
    // must not start another. By the third press, at about 1.2 s, it has ended. The link has no
    // drag during a crack and gets 0.5 back afterwards.
    for (const bool cracks : {true, false, true}) {
        PressKey(KeyCode::Space);
        EXPECT_EQ(spring->enabled(), cracks);
        EXPECT_EQ(link->drag, 0);
        RunSeconds(0.6f);
        EXPECT_THAT(spring->transform()->position() - handle->position(), IsNear(15, 2.5f, 0));
    }
    RunSeconds(0.6f);
    EXPECT_EQ(link->drag, 0.5f);
}

TEST_F(LightningDemos, SpellsWrapRoundAndAButtonBlocksOnlyTheStartOfACast) {
    LoadScene("demos/lightning_spells");
    RunFrames();
    // Going back from the first spell wraps round to the last. The step forward returns to the
    // first, so the beam is the one that casts below.
    PressKey(KeyCode::KeypadMinus);
    EXPECT_EQ(At<Text>("Screen/Spell Name")->text, "Whip");
    PressKey(KeyCode::KeypadPlus);
    EXPECT_FALSE(At("Whip/Handle")->activeSelf());

    const Ref<SpellBase> beam = At<SpellBase>("Beam");
    AddObjects(R"(
        - name: Options
          components: [Canvas]
          children:
            - {name: Switch, components: [RectTransform: {anchoredPosition: [0, 100], sizeDelta: [120, 40]}, Toggle]})");
    // A label and a toggle under the finger do not stop a cast; of the controls tried here, only
    // the button does.
    for (const char* const control : {"Screen/Spell Name", "Options/Switch"}) {
        TouchDown(At(control)->transform()->position().xy());
        EXPECT_TRUE(beam->Casting) << control;
        TouchUp();
        RunFrames();
    }

    const Vector2 button = At("Screen/Next")->transform()->position().xy() + Vector2(0, 5);
    TouchDown(button);
    EXPECT_FALSE(beam->Casting);
    // The touch that began on the button starts casting once it slides off. Coming back over the
    // button afterwards must not break the cast off.
    TouchMove(OnScreen({-2, 0, 4}));
    EXPECT_THAT(beam->Direction,
                IsNear((Vector3(-2, 0, 4) - beam->SpellStart->transform()->position()).normalized(), 0.01f));
    TouchMove(button);
    EXPECT_TRUE(beam->Casting);
    TouchMove(Screen::size() / 2);
    TouchUp();
    RunFrames();
    EXPECT_FALSE(beam->Casting);
}

TEST_F(LightningDemos, StormCameraLooksOnItsAxesSetsQualityAndShowsTheFrameTime) {
    // Axes 0 turn both ways, 1 just sideways and 7 just up and down. The upward turn stops at 60
    // degrees, however far the mouse goes.
    for (const auto& [axes, angles] : {std::pair(0, Vector3(-60, 15, 0)), {1, {0, 15, 0}}, {7, {-60, 0, 0}}}) {
        // New objects are made in each round, so the angles build up from zero and not from the
        // round before.
        const Ref<StormDemoCamera> camera = Make<StormDemoCamera>();
        const Ref<MouseLookRotator2> twin = Make<MouseLookRotator2>();
        camera->lookAxes = twin->lookAxes = axes;
        InputFeed::TurnMouse({10, 100});
        RunSeconds(0.9f);
        EXPECT_THAT(camera->transform()->rotation(), IsNear(Quaternion::Euler(angles), 0.1f));
        EXPECT_THAT(twin->transform()->rotation(), IsNear(Quaternion::Euler(angles), 0.1f));
        // The frame time is gathered over about a second before it is shown, so the label is still
        // empty at 0.9 s and filled at 1.1 s.
        EXPECT_EQ(camera->labelText, "");
        RunSeconds(0.2f);
        EXPECT_EQ(camera->labelText, "16.6 ms (60 fps)");
    }
    PressKey(KeyCode::F2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(LightningDemos, TheBackButtonsLoadTheFirstScene) {
    for (const char* handler : {"/Back:FirstSceneLoadButton.loadFirstScene", "/Back:StormDemoCamera.loadFirstScene"}) {
        SCOPED_TRACE(handler);
        // Loaded again for each handler, because the tap before has already left for the first
        // scene.
        LoadScene("demos/lightning_spells");
        // Doubled braces come out of Format as single ones, and the one plain pair near the end
        // takes the handler. Both components sit on the same object, so the name in the handler
        // decides which of them the button calls.
        AddObjects(Format(R"(
          - {{name: Back, components: [FirstSceneLoadButton, StormDemoCamera]}}
          - name: Canvas
            components: [Canvas: {{referenceResolution: [960, 540]}}]
            children:
              - name: Button
                prefab: prefabs/menus/small_button
                components:
                  - RectTransform: {{anchor: Center, anchoredPosition: [0, 0]}}
                  - Button: {{label: Back, onClick: {}}})",
                          handler));
        RunFrames();
        Tap({480, 270});
        RunFrames();
        EXPECT_EQ(Application::loadedLevel(), 0);
    }
}

}  // namespace
}  // namespace orvenfold
