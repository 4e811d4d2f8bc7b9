/*
 * Plays short scripts against a live scene and checks both what they do to the game and what they
 * say when they fail. Play parses the text, then lets the script's hands drive the input, with a
 * callback that advances the game. StickWalker turns the resulting touches and typing into
 * reflected fields, which the scripts read back through their own conditions. The scene lasts for
 * a whole test, so a later Play sees what an earlier one left.
 */
#include "app/script/script.h"

#include "app/keyboard_fingers.h"
#include "app/sample_game.h"
#include "engine/input/input.h"
#include "engine/platform/file.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Walks at 5 m/s by a floating stick on the screen's left half, relative to a camera that turns as it goes.
class StickWalker : public MonoBehaviour {
public:
    // The finger's offset from where it landed, 1 being 96 pixels.
    Vector2 push;
    // Grows by one for a finger that comes down on the left half, so its count shows whether a
    // finger was kept or put down anew.
    List<Vector2> landings;
    std::string typed;

    REFLECT(StickWalker, MonoBehaviour, push, landings, typed)

private:
    void Update() {
        typed += Input::inputString();
        // Cleared each frame, so the push falls back to zero once no finger is on the stick.
        push = {};
        for (const Touch& touch : Input::touches()) {
            if (touch.position.x >= 480 || touch.lifted()) continue;
            // The landing is stored before it is used below, so a new finger finds its own
            // starting point and begins with no push.
            if (touch.phase == TouchPhase::Began) landings.Add(touch.position);
            push = (touch.position - landings.Last()) / 96;
        }
        const Ref<Transform> view = Camera::main()->transform();
        // The camera looks downward, so the height is dropped before the length is set to 1. A
        // slight push therefore walks as fast as a full one.
        const Vector3 way = view->TransformDirection({push.x, 0, push.y}).WithY(0).normalized();
        transform()->SetPosition(transform()->position() + way * (5 * Time::deltaTime()));
        // Sideways push turns the camera after the step, so the same stick position leads
        // elsewhere in the next frame and a walk must keep correcting it.
        view->Rotate({0, push.x * 50 * Time::deltaTime(), 0}, Space::World);
    }
};

REGISTER(StickWalker)

namespace {

using testing::HasSubstr;

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        // Has to be written before Play loads the controls.
        WriteContent("controls.yaml", buttonControls);
        AddObjects(buttonScene);
        AddObjects(
            "- {name: Player, components: [{StickWalker: {}}]}\n- {name: Goal, active: false, position: [-20, 9, 15]}");
    }

    /// What went wrong, if anything.
    std::string Play(std::string_view text) {
        const Controls controls = Controls::Load();
        KeyboardFingers keyboard(controls);
        // The keyboard places its fingers before the frame runs, so the game sees them in that
        // same frame.
        Hands hands(controls.stick, [&] {
            keyboard.Update();
            RunFrames();
        });
        // Parsing and playing both throw, so either kind of failure comes back as text; an empty
        // string means success.
        try {
            Script(text, "test.txt").Play(hands);
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_F(ScriptTest, AFaultyLineIsNamedBeforeAnythingRuns) {
    const std::pair<const char*, const char*> faults[] = {
        {"tapp Play", "did you mean 'tap'"},
        {"tap \"Play", "not closed"},
        {"tap Jump Button", "expected the end of the line, not 'Button'"},
        {"tap 0.5", "expected a fraction"},
        {"wait -1", "cannot be negative"},
        {"wait nan", "expected a time"},
        {"press spce", "did you mean 'space'"},
        {"expect field Player StickWalkr.push == 1", "did you mean 'StickWalker'"},
        {"expect field Player StickWalker.psh == 1", "did you mean 'push'"},
        {"expect saved step < many", "expected a number"},
    };
    for (const auto& [line, message] : faults) {
        // The fault stands on the third line, so comments and blank lines must count in the
        // numbering.
        EXPECT_THAT(Play(Format("wait 1  # fine\n\n{}", line)), AllOf(HasSubstr("test.txt:3"), HasSubstr(message)));
    }
    // The valid wait on the first line would have taken 60 frames, so zero shows that the whole
    // text is parsed before any of it is played.
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(ScriptTest, ConditionsHoldOrSayWhatTheySaw) {
    // This is 2^24 + 1, the first whole number a float cannot hold. Compared as floats, it would
    // wrongly equal 16777216.
    PlayerPrefs::SetInt("step", 16777217);
    PlayerPrefs::SetFloat("volume", 0.25f);
    File::WriteAllText(dataFolder() + "/album/one.png", "");
    At<StickWalker>("Player")->landings = {{1, 2}, {3, 4.004f}};
    // A null message means the condition holds. A missing object or list entry fails even under
    // "not", and an unsaved value fails even with "!=", while "exists" and "stored" are there to
    // ask about absence.
    const std::pair<const char*, const char*> cases[] = {
        {"scene test_1", nullptr},
        {"scene title", "the scene is 'test_1'"},
        {"not active Hud/Sign", nullptr},
        {"active Sign", "it is inactive"},
        {"not active Sing", "there is no object 'Sing'"},
        {"not exists /Sign", nullptr},
        {"saved step == 16777217", nullptr},
        {"saved step == 16777216", "it is '16777217'"},
        {"saved volume < 0.3", nullptr},
        {"saved stage != 1", "it is not saved"},
        {"not stored stage", nullptr},
        {"field Player StickWalker.landings.count == 2", nullptr},
        {"field Player StickWalker.landings.1.y ~ 4", nullptr},
        {"not field Player StickWalker.landings.2.y == 4", "there is no '2'"},
        {"field Camera Camera.clearFlags == SolidColor", nullptr},
        {"field Sign Button.label contains met", nullptr},
        {"field Goal StickWalker.typed == a", "/Goal has no StickWalker"},
        {"position Goal y >= 9", nullptr},
        {"distance Player Goal < 26", "it is '26.5"},
        {"shown \"Jump Button\"", nullptr},
        {"shown world Goal", "not on the screen"},
        {"files album == 1", nullptr},
        {"files nowhere > 0", "it is '0'"},
    };
    for (const auto& [condition, failure] : cases) {
        const std::string outcome = Play(Format("expect {}", condition));
        if (failure) {
            EXPECT_THAT(outcome, HasSubstr(failure)) << condition;
        } else {
            EXPECT_EQ(outcome, "");
        }
    }
}

TEST_F(ScriptTest, ButtonsArePressedByNameByPlaceAndByKey) {
    // Places count from the bottom left: 0.9 0.9 is pixel 864, 486 of 960x540, on the Action
    // Button at the top right, which hides the sign.
    EXPECT_EQ(Play(R"(
        expect not text "Well met"
        tap "Jump Button"
        expect text "Well met"
        hold 0.9 0.9 for 0.5
        expect not active Sign
        press space
        expect active Sign
    )"),
              "");
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptTest, WaitsTakeTheirTimeAndGiveUp) {
    EXPECT_THAT(Play("wait 0.5\nwait 3 frames\nwait until active Sign within 2"),
                HasSubstr("after 2 s, it is inactive"));
    // At 60 frames a second, half a second is 30 frames and the 2 seconds until giving up are 120.
    EXPECT_EQ(Time::frameCount(), 30 + 3 + 120);
    EXPECT_THAT(Play("tap Sign"), HasSubstr("'Sign' is not on the screen"));
    EXPECT_THAT(Play("lift 1"), HasSubstr("finger 1 is not down"));
}

TEST_F(ScriptTest, SeveralFingersTiltAndTextReachTheGame) {
    // Finger 1 lands at x 240 and moves to 192, and -48 / 96 gives -0.5. Finger 2 lands at 480,
    // just outside the walker's half. Inside quotes, "#" does not start a comment.
    EXPECT_EQ(Play(R"(
        drag 0.1 0.5 to 0.2 0.5
        touch 1 on 0.25 0.5
        touch 2 on 0.5 0.5
        move 1 to 0.2 0.5 in 0.2
        expect field Player StickWalker.push.x ~ -0.5
        type "a # b"
        expect field Player StickWalker.typed == "a # b"
        tilt 0.5 0 -1
    )"),
              "");
    // The dragging finger has been lifted, but those put down by "touch" stay down after the
    // script ends.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, 0, -1));
}

TEST_F(ScriptTest, KeysHoldAFingerOnTheStickOnlyWhileThereIsOne) {
    // W and D together push diagonally, 1 / sqrt(2) = 0.707 each way. The count stays at 1 because
    // a change of keys moves the finger already down.
    EXPECT_EQ(Play(R"(
        keydown w
        keydown d
        expect field Player StickWalker.push.x ~ 0.707
        keyup d
        expect field Player StickWalker.push.y ~ 1
        keyup w
        expect field Player StickWalker.push.y == 0
        expect field Player StickWalker.landings.count == 1
    )"),
              "");
    // Without an active stick the key puts no finger down, so the count from the first script does
    // not grow.
    At("Thumbstick")->SetActive(false);
    EXPECT_EQ(Play("press w for 1\nexpect field Player StickWalker.landings.count == 1"), "");
}

TEST_F(ScriptTest, WalkingSteersByTheStickUnderATurningCamera) {
    EXPECT_EQ(Play("walk to Goal radius 0.5 within 5.2"), "") << "25 m at 5 m/s leaves no time for a detour";
    // Measured on the ground: the goal's height of 9 does not count for a walk, though it does for
    // "distance".
    EXPECT_LE(Vector3::Distance(At("Player")->transform()->position(), {-20, 0, 15}), 0.5f);
    EXPECT_EQ(Input::touchCount(), 0);

    // A step is 5 / 60 = 0.083 m, so a walk that stops promptly is still below 0.2.
    EXPECT_EQ(Play("walk to 100 15 until position Player x > 0\nexpect position Player x < 0.2"), "");
    EXPECT_THAT(Play("walk to 100 15 within 1"), HasSubstr("m short"));
}

}  // namespace
}  // namespace orvenfold
