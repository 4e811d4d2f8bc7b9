/*
 * Runs the built program as a process of its own and judges it by its exit status, its messages
 * and the files it leaves. The fixture first writes a project of one scene, and the tests add
 * scripts or damaged files to it. Describe reduces a screenshot to a size and a colour. The
 * scene's backdrop is blue and its sign red, so that colour tells whether a button press got
 * through.
 */
#include "support/program.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include "app/sample_game.h"
#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/platform/file.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;
using testing::Not;

/// "320x180 red": a picture's size, and the strongest colour a little above its middle, where the sign stands.
std::string Describe(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc[], void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 3),
                                                             stbi_image_free);
    if (!pixels) return "no picture";
    // The division comes before the multiplication by the width, so the index starts at a whole
    // row: at 320x180 it is row 72, column 160, hence pixel 23200 and byte 69600.
    const stbi_uc* const pixel = &pixels[(height * 2 / 5 * width + width / 2) * 3];
    // Red is tested first, so a pixel strong in both red and blue counts as red.
    return Format("{}x{} {}", width, height, pixel[0] > 128 ? "red" : pixel[2] > 128 ? "blue" : "dark");
}

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        // The scene listed here is the one that opens when a run names none.
        game.WriteContent("project.yaml", "scenes: [buttons]");
        game.WriteContent("controls.yaml", buttonControls);
        game.WriteContent("scenes/buttons.yaml", buttonScene);
    }

    Program game;
};

TEST_F(ProgramTest, BadOptionsAndBadFilesEndWithAMessageAndAStatus) {
    const std::string broken = game.WriteContent("broken.yaml", "objects:\n  - {name: A, components: [{Camra: {}}]}");
    game.WriteContent("scripts/typo.txt", "wait 1\nwiat 1");
    game.WriteContent("scripts/wrong.txt", "expect scene title");
    game.WriteContent("scripts/long.txt", "wait 1");
    // Status 2 is for options that cannot be used together or at all, status 1 for a scene, file
    // or script that fails later. In the last case a wait of 1 second needs 60 frames, so 59 run
    // out first.
    const struct {
        Program::Arguments arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--fast"}, 2, "--fast"},
        {{}, 2, "would never end"},
        {{"--frames", "-1"}, 2, "--frames"},
        {{"--frames", "1", "--size", "640"}, 2, "no size"},
        {{"--frames", "1", "--screenshot", "a.png"}, 2, "excludes"},
        {{"--frames", "1", "--scene", "butons"}, 1, "did you mean 'buttons'"},
        {{"--frames", "1", "--scene", broken}, 1, "broken.yaml:2"},
        {{"--frames", "1", "--dump", "/nowhere/dump.yaml"}, 1, "cannot be written"},
        {{"--script", "absent"}, 1, "scripts/absent.txt"},
        {{"--script", "typo"}, 1, "typo.txt:2"},
        {{"--script", "wrong"}, 1, "the scene is 'buttons'"},
        {{"--script", "long", "--frames", "59"}, 1, "used up"},
    };
    // Taken by value, because the table is const and an option is added to the arguments.
    for (auto [arguments, status, message] : cases) {
        arguments.push_back("--headless");
        const Program::Outcome outcome = game.Run(arguments);
        EXPECT_EQ(outcome.status, status) << message;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
    }
}

TEST_F(ProgramTest, ListsHaveOneNameALine) {
    // The newline put in front lets the name match as a whole line even when it comes first in the
    // list.
    EXPECT_THAT("\n" + game.Run({"--list-scenes"}).output, HasSubstr("\nbuttons\n"));
    EXPECT_THAT(game.Run({"--list-components"}).output, AllOf(HasSubstr("\nCamera\n"), Not(HasSubstr("\nMaterial\n"))));
}

TEST_F(ProgramTest, AScriptTakesPicturesAndDumpsTheSameSceneWithAndWithoutThem) {
    game.WriteContent("scripts/sign.txt", "wait 0.2\nscreenshot before\ntap \"Jump Button\"\nscreenshot after");
    const std::string last = game.ScratchFile("last.png"), drawn = game.ScratchFile("a.yaml"),
                      unseen = game.ScratchFile("b.yaml");
    ASSERT_TRUE(game.Succeeds({"--script", "sign", "--size", "320x180", "--screenshot", last, "--dump", drawn}));
    EXPECT_EQ(Describe(game.dataFolder() / "screenshots/before.png"), "320x180 blue");
    EXPECT_EQ(Describe(game.dataFolder() / "screenshots/after.png"), "320x180 red");
    EXPECT_EQ(Describe(last), "320x180 red");

    ASSERT_TRUE(game.Succeeds({"--script", "sign", "--size", "320x180", "--headless", "--dump", unseen}));
    // The script's screenshot lines do not fail a headless run, though the option --screenshot is
    // refused beside --headless. Equal dumps show that drawing leaves the state of the scene
    // alone.
    EXPECT_EQ(ReadWholeFile(drawn).value(), ReadWholeFile(unseen).value());
    // A dump is itself a scene file that the program can open.
    EXPECT_TRUE(game.Succeeds({"--scene", drawn, "--frames", "2", "--headless"}));
}

TEST_F(ProgramTest, WithoutADisplayItPlaysTheWalkthroughAndLeavesThePlayersProgressAlone) {
    const std::string progress = "values: [[step, int, 3]]\ncount: 1\n";
    // Both folders start with a saved step. The script must not see it, so the walkthrough has to
    // begin without the values in its own folder as well as the player's.
    for (const char* const folder : {".", "walkthrough"})
        File::WriteAllText(game.dataFolder() / folder / "saved_values.yaml", progress);
    game.WriteContent("scripts/walkthrough.txt", "chapter \"The sign\"\nexpect not stored step\nscreenshot one");

    const Program::Outcome outcome = game.Run({});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr("no display"), HasSubstr("50% The sign")));
    const std::filesystem::path pictures = game.dataFolder() / "walkthrough/screenshots";
    EXPECT_THAT(outcome.output, HasSubstr(pictures));
    EXPECT_EQ(Describe(pictures / "one.png"), "960x540 blue");
    EXPECT_EQ(ReadWholeFile(game.dataFolder() / "saved_values.yaml"), progress);

    // Naming a scene asks for play in a window, so here the lack of a display is a failure.
    EXPECT_EQ(game.Run({"--scene", "buttons"}).status, 1);
}

TEST_F(ProgramTest, InAWindowARealClickAndARealKeyPressAButton) {
    // The click falls on the Jump Button, which covers 240 to 320 by 135 to 180 at this size, and
    // Space is bound to the same button. It sets the sign active rather than toggling it, so
    // repeated attempts do no harm.
    for (const char* const input :
         {"mousemove --window $window 280 160 click 1", "windowfocus --sync $window key space"}) {
        // The events queue up in order and the signal follows them as a request to quit; the pauses give them frames.
        const std::string user = Format(R"(
            "$@" & game=$!
            window=$(timeout 120 xdotool search --sync --onlyvisible --name Orvenfold)
            for attempt in 1 2 3 4; do sleep 0.5; xdotool {}; done
            sleep 1; kill $game; wait $game)",
                                        input);
        const std::string picture = game.ScratchFile("window.png");
        // The word "user" becomes the shell's $0, which leaves the program and its options in
        // "$@". The closing wait hands the program's own exit status on to the shell.
        const Program::Outcome outcome =
            game.Run({"--size", "320x180", "--screenshot", picture}, {"xvfb-run", "-a", "sh", "-c", user, "user"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(Describe(picture), "320x180 red") << input;
    }
}

}  // namespace
}  // namespace orvenfold
