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

class PhotoAlbum : public EngineTest {
protected:
    void Start(Routine save) {
        for (Event<std::string>* event : {&PhotoAlbumSaver::ScreenshotSaved(), &PhotoAlbumSaver::ImageBytesSaved()}) {
            if (!listening) event->AddListener([this](const std::string& path) { saved.push_back(path); });
        }
        listening = true;
        Make<PhotoAlbumSaver>()->StartCoroutine(std::move(save));
    }

    bool InData(std::string_view name) const { return File::Exists(std::filesystem::path(dataFolder()) / name); }
    static List<uint8_t> Picture() { return EncodePng(*New<Texture2D>(4, 4)); }

    std::vector<std::string> saved;
    bool listening = false;
};

TEST_F(PhotoAlbum, NumberedScreenshotsReachItAtTheSecondPollEvenWhilePaused) {
    Time::SetTimeScale(0);
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "unused", true));
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "unused", false));
    EXPECT_THAT(logLines(), Contains(HasSubstr("###### Early exit - file doesn't exist")));

    RunSeconds(0.9f);
    EXPECT_TRUE(InData("album/View_1_2016-06-01_12-00-00.png"));
    EXPECT_TRUE(InData("album/View_2_2016-06-01_12-00-00.png"));
    EXPECT_TRUE(saved.empty());
    RunSeconds(0.3f);
    EXPECT_THAT(saved, ElementsAre(dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    Restart();
    EXPECT_EQ(PhotoAlbumSaver::GetPhotoCounter(), 2);
}

TEST_F(PhotoAlbum, TakesBytesOnlyWhenTheyAreAPicture) {
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "good", true));
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum({1, 2, 3}, "bad", true));
    RunSeconds(3);
    EXPECT_TRUE(InData("album/good.png"));
    EXPECT_FALSE(InData("album/bad.png"));
    EXPECT_THAT(saved, ElementsAre(EndsWith("good.png")));
}

TEST_F(PhotoAlbum, OffThePhoneTheFileIsWrittenAndReportedAtOnce) {
    WriteContent("project.yaml", "platform: DesktopPlayer");
    Restart();
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "map", true));
    EXPECT_THAT(saved, ElementsAre(EndsWith("map.png")));
    EXPECT_TRUE(InData("map.png"));
    EXPECT_FALSE(InData("album/map.png"));

    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "", true));
    EXPECT_THAT(saved, ElementsAre(EndsWith("map.png"), dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    RunFrames();
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    EXPECT_TRUE(InData("View_1_2016-06-01_12-00-00.png"));
    EXPECT_FALSE(InData("album/View_1_2016-06-01_12-00-00.png"));
}

TEST_F(PhotoAlbum, AScreenshotThatCannotBeWrittenIsReportedOnceAndGivenUp) {
    std::filesystem::create_directories(File::StagingPath(dataFolder() + "/View_1_2016-06-01_12-00-00.png"));
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("View", "", true));
    RunSeconds(5);
    ExpectError("View_1_2016-06-01_12-00-00.png cannot be written: Is a directory");
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(GameObject::Find("Photo Saver"));
    EXPECT_LE(std::ranges::count(logLines(), "###### Early exit - file doesn't exist"), 2);
}

TEST_F(PhotoAlbum, ANameCannotLeadOutOfTheDataFolder) {
    Start(PhotoAlbumSaver::SaveImageBytesToAlbum(Picture(), "../out", true));
    ExpectError("../out.png");
    Start(PhotoAlbumSaver::SaveScreenshotToAlbum("../out", "", true));
    ExpectError("../out_1");
    EXPECT_FALSE(InData("../out.png"));
}

using ScreenNotices = EngineTest;

TEST_F(ScreenNotices, EmptyThemselvesAWhileAfterTheLastText) {
    ScreenNoticeText::AddNoticeLine("one");
    const Ref<ScreenNoticeText> notices = FindObjectOfType<ScreenNoticeText>();
    notices->noticeText = Make<GUIText>();
    RunSeconds(1);
    ScreenNoticeText::AddNoticeLine("two");
    ScreenNoticeText::ShowNoticeText("hello");
    RunSeconds(1.9f);
    EXPECT_EQ(notices->noticeText->text, "hello");
    RunSeconds(1);
    EXPECT_EQ(notices->noticeText->text, "");
    EXPECT_EQ(notices->lineText->text, "one\ntwo\n");
    RunSeconds(0.2f);
    EXPECT_EQ(notices->lineText->text, "");
}

}  // namespace
}  // namespace orvenfold
