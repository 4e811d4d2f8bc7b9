/*
 * Drives the demo's free-flying camera, its spinning prop and its scene loader through simulated
 * input and frames, then checks the transforms or the loaded level. The camera tests share a
 * fixture that places one eye and runs frames before the test body. The others build their own
 * component on the plain engine fixture. Input is fed before the frames that should react to it.
 */
#include "game/showcase/demo_controls.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class FreeFlying : public EngineTest {
protected:
    // The quarter turn about y makes forward +x and right -z, so code that flew along the world's
    // axes would miss the expected moves.
    FreeFlying() {
        AddObjects(R"(
            - {name: Eye, rotation: [0, 90, 0], components: [FreeFlyCamera: {flySpeed: 4, lookSensitivity: 0.1}]})");
        RunFrames();
        eye = At<Transform>("Eye");
    }

    Ref<Transform> eye;
};

TEST_F(FreeFlying, OneKeyDecidesTheDirectionAndTheLaterInTheListWins) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        Vector3 moved;  // in a second, facing along x
    };
    // At a fly speed of 4, one second gives 4 units along a single axis. W with Q gives (0, 4, 0)
    // and no diagonal; D with A gives +z, which is this eye's left.
    const Case cases[] = {
        {{KeyCode::W}, {4, 0, 0}},
        {{KeyCode::W, KeyCode::S}, {-4, 0, 0}},
        {{KeyCode::W, KeyCode::Q}, {0, 4, 0}},
        {{KeyCode::D, KeyCode::A}, {0, 0, 4}},
        {{KeyCode::Q, KeyCode::E, KeyCode::W}, {0, -4, 0}},
        {{}, {0, 0, 0}},
    };
    for (const Case& each : cases) {
        eye->SetPosition(Vector3::zero);
        for (const KeyCode key : each.keys) InputFeed::KeyDown(key);
        RunSeconds(1);
        for (const KeyCode key : each.keys) InputFeed::KeyUp(key);
        RunFrames();
        EXPECT_THAT(eye->position(), IsNear(each.moved, 0.01f)) << testing::PrintToString(each.moved);
    }
}

TEST_F(FreeFlying, TurnsOnlyWhileTheButtonIsHeldAndAMouseMovedDownLooksUp) {
    InputFeed::TurnMouse({0, -20});
    RunFrames();
    EXPECT_THAT(eye->eulerAngles(), IsNear(0, 90, 0, 0.01f));

    // The press gets its own frame, so the button is already down when the movement arrives.
    InputFeed::FingerDown(1, {100, 100});
    RunFrames();
    InputFeed::TurnMouse({10, -20});  // axes of 1 and -2 at the project's sensitivity
    RunFrames();
    InputFeed::FingerUp(1);
    RunFrames();
    // One axis unit turns 35.9 degrees here: 1 adds 35.9 to the yaw of 90, and -2 gives a pitch of
    // 71.8.
    EXPECT_THAT(eye->eulerAngles(), IsNear(71.8f, 90 + 35.9f, 0, 0.05f));
}

using DemoUtilities = EngineTest;

TEST_F(DemoUtilities, TheRotatorTurnsAboutEachChosenAxisInTurnXFirstWithTheSignOfItsStart) {
    struct Case {
        bool x, y, z, positive;
    };
    for (const Case& each : {Case{true, true, true, true}, Case{true, true, true, false},
                             Case{false, true, false, true}, Case{true, false, true, false}}) {
        const Ref<DemoRotator> rotator = Make<DemoRotator>([&](DemoRotator& it) {
            it.spinSpeed = 1800;  // thirty degrees a frame
            it.aroundX = each.x, it.aroundY = each.y, it.aroundZ = each.z;
            it.positiveTurn = each.positive;
        });
        RunFrames();
        rotator->positiveTurn = !each.positive;  // read at the start only
        // The first run has already turned the object, so the rotation is cleared and just the
        // next 30 degrees are measured.
        rotator->transform()->SetRotation(Quaternion::identity);
        RunFrames();

        const float angle = each.positive ? 30 : -30;
        // Multiplying on the right turns about axes that the earlier turns have already moved, so
        // the order x, y, z matters.
        Quaternion expected = Quaternion::identity;
        if (each.x) expected *= Quaternion::AngleAxis(angle, Vector3::right);
        if (each.y) expected *= Quaternion::AngleAxis(angle, Vector3::up);
        if (each.z) expected *= Quaternion::AngleAxis(angle, Vector3::forward);
        EXPECT_THAT(rotator->transform()->rotation(), IsNear(expected, 1e-3f))
            << each.x << each.y << each.z << each.positive;
        EXPECT_EQ(rotator->turnSign, each.positive ? 1 : -1);
        DestroyImmediate(rotator->gameObject());
    }
}

TEST_F(DemoUtilities, TheLoaderReplacesTheSceneByItsIndexAtTheFramesEnd) {
    const Ref<DemoSceneLoader> loader = Make<DemoSceneLoader>();
    loader->loadScene(1);
    EXPECT_TRUE(loader);
    RunFrames();
    EXPECT_EQ(Application::loadedLevelName(), "title");
    EXPECT_EQ(Application::loadedLevel(), 1);
    EXPECT_FALSE(loader);
}

}  // namespace
}  // namespace orvenfold
