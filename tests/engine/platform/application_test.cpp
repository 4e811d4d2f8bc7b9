/*
 * Checks the services that connect a game with its device: scenes, settings, screen, clock, files,
 * clipboard and web links. Settings are written as content and take hold through Restart, while
 * scene and resolution changes need a frame to run. Most tests use the simulated clock; the link
 * test runs on the real one, because it waits for another process.
 */
#include "engine/platform/application.h"

#include <thread>

#include "engine/core/content.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/clock.h"
#include "engine/platform/file.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using namespace std::string_literals;
using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, ScenesLoadByNameAndIndexAtTheFramesEnd) {
    WriteContent("project.yaml", "scenes: [first, second]");
    WriteContent("scenes/first.yaml", "objects: [{name: A}]");
    WriteContent("scenes/second.yaml", "objects: [{name: B}]");
    Restart();
    Application::LoadLevel(1);
    EXPECT_FALSE(GameObject::Find("B"));
    RunFrames();
    // An additive load keeps B and leaves the level's name as it was.
    Application::LoadLevelAdditive("first");
    RunFrames();
    EXPECT_TRUE(GameObject::Find("A") && GameObject::Find("B"));
    EXPECT_EQ(Application::loadedLevelName(), "second");

    const Shared<AsyncOperation> load = Application::LoadLevelAsync("first");
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_EQ(Application::loadedLevel(), 0);
    // A scene that the project lists counts as fully streamed, an unlisted one as not begun.
    EXPECT_EQ(Application::GetStreamProgressForLevel("second"), 1);
    EXPECT_EQ(Application::GetStreamProgressForLevel("third"), 0);
}

TEST_F(ApplicationTest, TheDeviceIsASettingAndThePlatformAPhoneByDefault) {
    WriteContent("project.yaml", "{deviceGeneration: OtherTablet, deviceModel: Slate}");
    Restart();
    // Comparing integers pins the numbers themselves, so reordering the enum fails here even if
    // its names still resolve.
    EXPECT_EQ(static_cast<int>(Application::platform()), 8);
    EXPECT_EQ(static_cast<int>(Device::generation()), 10002);
    EXPECT_EQ(Device::generationName(), "OtherTablet");
    EXPECT_EQ(SystemInfo::deviceModel(), "Slate");
}

TEST_F(ApplicationTest, AResolutionTakesEffectInTheNextFrame) {
    Screen::SetResolution(640, 360, false);
    EXPECT_EQ(Screen::width(), 960);
    RunFrames();
    EXPECT_EQ(Screen::size(), Vector2(640, 360));
    EXPECT_THROW(Screen::SetResolution(0, 360, false), ArgumentError);
}

TEST_F(ApplicationTest, NoNameLeadsOutOfTheDataFolder) {
    EXPECT_EQ(Application::PathInDataFolder("album/a..b.png"), dataFolder() + "/album/a..b.png");
    // Two dots are refused only as a whole path component, which is why "a..b.png" passes above.
    // The last name needs its s suffix to keep the part after the NUL, where a C string would end
    // and read as "..".
    for (const std::string& name : {"../a.png"s, "album/../../a.png"s, "/tmp/a.png"s, ".."s, ""s, "..\0x"s}) {
        EXPECT_THROW(Application::CaptureScreenshot(name), ArgumentError) << name;
    }
}

TEST_F(ApplicationTest, TheDateAndStopwatchesFollowTheFixedClock) {
    const Stopwatch stopwatch;
    const int ticks = TickCount();
    Time::SetTimeScale(0);
    // 123 frames of 0.5 s make 61.5 s, and a time scale of 0 must not hold them back. Counted from
    // noon that reads 12:01:01, with the half second cut off.
    RunFrames(123, 0.5f);
    EXPECT_EQ(DateTime::Now().ToString("%a %Y-%m-%d %H:%M:%S"), "Wed 2016-06-01 12:01:01");
    EXPECT_NEAR(stopwatch.elapsedMilliseconds(), 61500, 1);
    EXPECT_NEAR(TickCount() - ticks, 61500, 1);
}

TEST_F(ApplicationTest, FilesAreWrittenAndReadWhole) {
    const std::string path = dataFolder() + "/new/folder/bytes";
    const std::vector<uint8_t> bytes{0, 255, 13, 10};
    File::WriteAllText(path, "a longer text that is replaced");
    // The four bytes must replace the longer text entirely, and the 13, 10 pair would show any
    // newline translation.
    File::WriteAllBytes(path, bytes);
    EXPECT_EQ(File::ReadAllBytes(path), bytes);
    EXPECT_EQ(File::Length(path), 4);
    EXPECT_FALSE(File::Exists(dataFolder()));
    EXPECT_THROW(File::ReadAllBytes(dataFolder()), FileError);
    EXPECT_THROW(File::WriteAllText(path + "/below a file", ""), FileError);
}

TEST_F(ApplicationTest, TheClipboardWorksWithoutAWindow) {
    Clipboard::SetText("two\nlines");
    EXPECT_EQ(Clipboard::text(), "two\nlines");
}

/// On the real clock, with an opener of its own that notes its arguments.
class OpenUrlTest : public EngineTest {
protected:
    OpenUrlTest() : EngineTest([](RuntimeOptions& options) { options.simulatedClock = false; }) {
        const std::string opener = dataFolder() + "/xdg-open";
        // The script uses only the shell's built-in echo, so it still works once PATH holds
        // nothing but the data folder. It appends, so each launch leaves a line of its own.
        File::WriteAllText(opener, Format("#!/bin/sh\necho \"$# $1\" >>'{}'\n", notes));
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", dataFolder().c_str(), true);
    }
    ~OpenUrlTest() override { setenv("PATH", path.c_str(), true); }

    // Initialised before the constructor's body runs, so this holds the PATH from before the
    // change, for the destructor to put back.
    const std::string path = getenv("PATH");
    const std::string notes = dataFolder() + "/opened";
};

TEST_F(OpenUrlTest, OnlyWebAddressesReachTheOpenerAndAsOneArgument) {
    // None of these may start the opener: a launch would leave an extra line in the notes compared
    // at the end.
    for (const char* const text : {"", "--help", "file:///etc/passwd", "/bin/sh", " http://a", "httpx://a"}) {
        Application::OpenURL(text);
        ExpectWarning("not a web address");
    }
    Application::OpenURL("HTTPS://example.org/a b;$(c)");
    // The opener writes in its own time, so the test polls for up to 10 s. The leading 1 in its
    // note shows that spaces and shell characters arrived within one argument.
    for (int tries = 0; tries < 1000 && ReadWholeFile(notes).value_or("").empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadWholeFile(notes), "1 HTTPS://example.org/a b;$(c)\n");
}

}  // namespace
}  // namespace orvenfold
