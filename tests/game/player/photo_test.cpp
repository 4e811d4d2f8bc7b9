/*
 * Runs the photo saver's coroutines on the test engine and checks which files appear, which paths
 * the two events report and what is logged. A test hands a routine to the fixture, lets time pass,
 * then looks at the data folder and the collected paths. By default a picture also gets a copy in
 * an album folder inside the data folder; as a desktop player it does not. The last two tests
 * follow the on-screen notices.
 */
#include <filesystem>

#include "engine/platform/file.h"
#include "engine/render/files/png.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/player/photo/photo_album_saver.h"
#include "game/player/photo/screen_notice_text.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class PhotoAlbum : public EngineTest {
protected:
    // The routine runs up to its first wait inside this call, so some checks come before any frame
    // has run. The flag is set only after the loop: set inside it, the second event would get no
    // listener, and without the flag a second Start would record each path twice.
    void Start(Routine save) {
        for (Event<std::string>* event : {&PhotoAlbumSaver::ScreenshotSaved(), &PhotoAlbumSaver::ImageBytesSaved()}) {
            if (!listening) event->AddListener([this](const std::string& path) { saved.push_back(path); });
        }
        listening = true;
        Make<PhotoAlbumSaver>()->StartCoroutine(std::move(save));
    }

    // The name may hold folders, so "album/good.png" looks in the album and "../out.png" looks
    // beside the data folder.
    bool InData(std::string_view name) const { return File::Exists(std::filesystem::path(dataFolder()) / name); }
    static List<uint8_t> Picture() { return EncodePng(*New<Texture2D>(4, 4)); }

    std::vector<std::string> saved;
    bool listening = false;
};

TEST_F(PhotoAlbum, NumberedScreenshotsReachItAtTheSecondPollEvenWhilePaused) {
    // Scaled time stands still at 0, so the saver's waits have to count unscaled time for the
    // saves to finish.
    Time::SetTimeScale(0);
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "unused", true));
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "unused", false));
    EXPECT_THAT(logLines(), Contains(HasSubstr("###### Early exit - file doesn't exist")));

    RunSeconds(0.9f);
    EXPECT_TRUE(InData("album/View_1_2016-06-01_12-00-00.png"));
    EXPECT_TRUE(InData("album/View_2_2016-06-01_12-00-00.png"));
    EXPECT_TRUE(saved.empty());
    RunSeconds(0.3f);
    // Only the save started with true is reported, between 0.9 and 1.2 s, and with its path in the
    // data folder, not the album's.
    EXPECT_THAT(saved, ElementsAre(dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    Restart();
    EXPECT_EQ(PhotoAlbumSaver::GetPhotoCounter(), 2);
}

TEST_F(PhotoAlbum, TakesBytesOnlyWhenTheyAreAPicture) {
    // Calling an empty std::function throws std::bad_function_call, so the event has to pass over
    // it for the report below to arrive.
    PhotoAlbumSaver::ImageBytesSaved().AddListener(std::function<void(std::string)>());  // is no listener
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "good", true));
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum({1, 2, 3}, "bad", true));
    RunSeconds(3);
    EXPECT_TRUE(InData("album/good.png"));
    EXPECT_FALSE(InData("album/bad.png"));
    EXPECT_THAT(saved, ElementsAre(EndsWith("good.png")));
}

// As on the phone, where the album takes the picture in the background and tells no one how that went.
TEST_F(PhotoAlbum, ACopyThatTheAlbumCannotTakeGoesUnseen) {
    // A plain file takes the folder's name, so the folder cannot be made and the copy fails, yet
    // the picture is still reported.
    File::WriteAllText(std::filesystem::path(dataFolder()) / "album", "a file where the album's folder would be");
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "good", true));
    RunSeconds(1);
    EXPECT_THAT(saved, ElementsAre(EndsWith("good.png")));
    EXPECT_THAT(logLines(), Contains("###### Trying to write image"));
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("album/good.png"))));
}

TEST_F(PhotoAlbum, OffThePhoneTheFileIsWrittenAndReportedAtOnce) {
    WriteContent("project.yaml", "platform: DesktopPlayer");
    Restart();
    const List<uint8_t> picture = Picture();
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(picture, "map", true));
    EXPECT_THAT(saved, ElementsAre(dataFolder() + "/map.png"));
    ASSERT_TRUE(InData("map.png")) << "written before it is reported";
    EXPECT_EQ(File::ReadAllBytes(dataFolder() + "/map.png"), picture.items());
    EXPECT_FALSE(InData("album/map.png"));

    // Saving bytes takes no number, so the first screenshot is still number 1 after map.png. Its
    // path is reported inside Start, while its file is looked for a frame later.
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "", true));
    EXPECT_THAT(saved, ElementsAre(EndsWith("map.png"), dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    RunFrames();
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    EXPECT_TRUE(InData("View_1_2016-06-01_12-00-00.png"));
    EXPECT_FALSE(InData("album/View_1_2016-06-01_12-00-00.png"));

    // Only a written file is reported.
    std::filesystem::create_directories(std::filesystem::path(dataFolder()) / "taken.png");
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(picture, "taken", true));
    ExpectError("taken.png cannot be written");
    EXPECT_EQ(saved.size(), 2);
}

TEST_F(PhotoAlbum, AScreenshotThatCannotBeWrittenIsReportedOnceAndGivenUp) {
    // A folder at the staging path is enough to make the write fail, although the final path is
    // free.
    std::filesystem::create_directories(File::StagingPath(dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "", true));
    RunSeconds(5);
    ExpectError("View_1_2016-06-01_12-00-00.png cannot be written: Is a directory");
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    // At most two of these lines in five seconds mean that the saver stopped polling for a file
    // that cannot come.
    EXPECT_LE(std::ranges::count(logLines(), "###### Early exit - file doesn't exist"), 2);
}

// The saver's object comes first and the photo's number before its path, so a refused name leaves both behind.
TEST_F(PhotoAlbum, ANameCannotLeadOutOfTheDataFolder) {
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "../out", true));
    ExpectError("../out.png");
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("../out", "", true));
    ExpectError("../out_1");
    RunFrames();
    EXPECT_FALSE(InData("../out.png"));
    EXPECT_EQ(PhotoAlbumSaver::GetPhotoCounter(), 1);
    EXPECT_EQ(std::ranges::count_if(FindObjectsOfType<PhotoAlbumSaver>(),
                                    [](const Ref<PhotoAlbumSaver>& saver) { return saver->name() == "Photo Saver"; }),
              2);
    EXPECT_TRUE(saved.empty());
}

using ScreenNotices = EngineTest;

TEST_F(ScreenNotices, EmptyThemselvesAWhileAfterTheLastText) {
    ScreenNoticeText::AddNoticeLine("one");
    const Ref<ScreenNoticeText> notices = FindObjectOfType<ScreenNoticeText>();
    notices->noticeText = Make<GUIText>();
    RunSeconds(1);
    ScreenNoticeText::AddNoticeLine("two");
    ScreenNoticeText::ShowNoticeText("hello");
    // The notice is set at 1 s, still stands at 2.9 s and is gone at 3.9 s. The lines go between
    // 3.9 and 4.1 s, about 3 s after "two", so a new line renews the time of the whole list, "one"
    // included.
    RunSeconds(1.9f);
    EXPECT_EQ(notices->noticeText->text, "hello");
    RunSeconds(1);
    EXPECT_EQ(notices->noticeText->text, "");
    EXPECT_EQ(notices->lineText->text, "one\ntwo\n");
    RunSeconds(0.2f);
    EXPECT_EQ(notices->lineText->text, "");
}

TEST_F(ScreenNotices, ALineMakesAFreshInstanceOnlyWhenTheOneThereIsNotReady) {
    ScreenNoticeText::AddNoticeLine("one");
    const Ref<ScreenNoticeText> first = FindObjectOfType<ScreenNoticeText>();
    first->lineText = nullptr;
    // The instance still counts as ready, so it is used again and its missing label raises the
    // error; a null label alone brings no new instance.
    EXPECT_THROW(ScreenNoticeText::AddNoticeLine("two"), NullReferenceError);

    first->ready = false;
    ScreenNoticeText::AddNoticeLine("three");
    const List<Ref<ScreenNoticeText>> instances = FindObjectsOfType<ScreenNoticeText>();
    ASSERT_EQ(instances.size(), 2);
    EXPECT_EQ(instances[1]->lineText->text, "three\n");
    EXPECT_EQ(instances[1]->holder, instances[1]->gameObject());
    EXPECT_FALSE(first->lineText);
}

}  // namespace
}  // namespace orvenfold
