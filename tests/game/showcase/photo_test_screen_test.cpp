/*
 * Drives the photo test screen by touch and checks both what it draws and which files reach the
 * album folder under the data folder. Saving is spread over frames, so the tests run time forward
 * until the screen's saved flags turn true, then read the labels and count the files. The last
 * tests cover the listeners the screen holds on the shared save events, and a screen with no image
 * set.
 */
#include <filesystem>

#include "engine/input/input_feed.h"
#include "engine/platform/file.h"
#include "engine/render/texture.h"
#include "engine/ui/screen_search.h"
#include "game/player/photo/photo_album_saver.h"
#include "game/showcase/photo_test_screen.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Contains;
using testing::Not;

class PhotoTestScreen : public EngineTest {
protected:
    PhotoTestScreen() {
        AddObjects("- {name: Screen, components: [PhotoPluginTestButton: {testImage: textures/chequers}]}");
        screen = At<PhotoPluginTestButton>("Screen");
        RunFrames();
    }

    int InAlbum() const {
        const std::filesystem::path album = std::filesystem::path(dataFolder()) / "album";
        // The folder may not exist before the first save, and iterating over a missing one would
        // throw.
        if (!std::filesystem::exists(album)) return 0;
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(album), {}));
    }

    Ref<PhotoPluginTestButton> screen;
};

TEST_F(PhotoTestScreen, TheScreenshotLeavesTheButtonsOutForOneFrameAndIsConfirmedOnceInTheAlbum) {
    const Vector2 button = FindGuiControl("Save a screenshot").value();
    // The finger is moved by hand so that the test can stop on the very frame whose screenshot is
    // taken, when the buttons are hidden but the title still shows.
    InputFeed::FingerDown(1, button);
    RunFrames();
    InputFeed::FingerUp(1);
    RunFrames();  // the press, after which the frame's screenshot is taken
    EXPECT_EQ(FindGuiControl("Save a screenshot"), std::nullopt);
    EXPECT_EQ(FindGuiControl("Save chequers"), std::nullopt);
    EXPECT_THAT(TextsOnScreen(), Contains("Photo test"));
    RunFrames();
    EXPECT_TRUE(FindGuiControl("Save a screenshot"));
    EXPECT_FALSE(screen->hideControls);

    // The album takes the file at the second poll, half a second after the first.
    RunSeconds(0.4f);
    // 0.4 s falls short of the second poll, so neither the flag nor the text may confirm the save
    // yet.
    EXPECT_FALSE(screen->screenshotSaved);
    EXPECT_THAT(TextsOnScreen(), Not(Contains("The screenshot is in the album")));
    EXPECT_TRUE(RunUntil([&] { return screen->screenshotSaved; }, 2));
    RunFrames();
    EXPECT_THAT(TextsOnScreen(), Contains("The screenshot is in the album"));
    EXPECT_EQ(InAlbum(), 1);
    EXPECT_THAT(logLines(), Contains(testing::StartsWith("Screenshot saved to " + dataFolder())));
}

TEST_F(PhotoTestScreen, TheImageButtonSavesTheTextureAsPngEachTimeUnderOneName) {
    Tap(FindGuiControl("Save chequers").value());
    Tap(FindGuiControl("Save chequers").value());
    EXPECT_TRUE(RunUntil([&] { return screen->imageSaved; }, 2));
    // The flag may turn true on the first of the two saves; the extra second lets the other one
    // finish before the files are counted. Both write TestImage.png, so one file remains.
    RunSeconds(1);
    EXPECT_THAT(TextsOnScreen(), Contains("chequers is in the album"));
    EXPECT_FALSE(screen->screenshotSaved);
    EXPECT_EQ(InAlbum(), 1);
    EXPECT_TRUE(File::Exists(std::filesystem::path(dataFolder()) / "album" / "TestImage.png"));
}

TEST_F(PhotoTestScreen, AScreenThatIsGoneHearsNoMoreSaves) {
    EXPECT_EQ(PhotoAlbumSaver::ScreenshotSaved().listenerCount(), 1);
    EXPECT_EQ(PhotoAlbumSaver::ImageBytesSaved().listenerCount(), 1);
    // The save events are reached without the screen and outlast it, so it has to take its
    // listeners off as it goes.
    Destroy(screen->gameObject());
    RunFrames();
    EXPECT_EQ(PhotoAlbumSaver::ScreenshotSaved().listenerCount(), 0);
    EXPECT_EQ(PhotoAlbumSaver::ImageBytesSaved().listenerCount(), 0);
}

TEST_F(PhotoTestScreen, WithoutAnImageTheScreenshotButtonStillWorks) {
    screen->testImage = nullptr;
    RunFrames();
    ExpectError("PhotoPluginTestButton");
    Tap(FindGuiControl("Save a screenshot").value());
    // Takes the errors logged during the tap's frames, as the missing image goes on being a
    // problem while the screenshot is being saved.
    TakeErrors();
    EXPECT_TRUE(RunUntil([&] { return screen->screenshotSaved; }, 2));
    TakeErrors();
}

}  // namespace
}  // namespace orvenfold
