/*
 * Checks that saved values survive restarts, damaged files, failed writes and a killed process.
 * Setters change values in memory, the end of a frame writes them to the store, and Restart drops
 * the memory so that the next read comes from disk. Tests therefore set, run a frame or restart,
 * and then look at either the values or the store's raw text.
 */
#include "engine/platform/player_prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/content.h"
#include "engine/platform/file.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using namespace std::string_literals;

class PlayerPrefsTest : public EngineTest {
protected:
    std::string StorePath() const { return Format("{}/{}", dataFolder(), PlayerPrefs::fileName); }
    std::string StoreText() const { return ReadWholeFile(StorePath()).value_or("(no file)"); }
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The signal is ignored before the limit is set, because by default SIGXFSZ ends the process.
    // Ignored, it leaves the write to fail with an error. The destructor undoes both in reverse
    // order.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered; an unprivileged process could not raise the hard one
        // again.
        const rlimit tiny{12, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindOfNumber) {
    PlayerPrefs::SetInt("key", 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("key"), 0);
    PlayerPrefs::SetFloat("key", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("key"), 0);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("key"), 3);
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(PlayerPrefsTest, AnyKeyAndAnyNumberComeBackExactly) {
    // Keys that would break a careless text format: YAML syntax, something that looks like an
    // escape, control characters, an embedded NUL and a byte that is not UTF-8.
    const std::string keys[] = {"",         "null",      "a: [b] # c", "%41",
                                "\"\\\n\t", "nul\0nul"s, "é\xff",      std::string(5000, 'k')};
    const float floats[] = {0.1f, -1e-45f, 3.4028235e38f, -INFINITY};
    for (int i = 0; const std::string& key : keys) PlayerPrefs::SetInt(key, INT_MIN + i++);
    for (const float value : floats) PlayerPrefs::SetFloat(Format("{}", value), value);
    // NaN differs from itself, so it cannot join the loop that compares with EXPECT_EQ.
    PlayerPrefs::SetFloat("nan", NAN);
    Restart();
    for (int i = 0; const std::string& key : keys) EXPECT_EQ(PlayerPrefs::GetInt(key), INT_MIN + i++) << key;
    for (const float value : floats) EXPECT_EQ(PlayerPrefs::GetFloat(Format("{}", value)), value);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, OnlyAFrameThatChangedSomethingWrites) {
    PlayerPrefs::SetInt("step", 4);
    EXPECT_FALSE(File::Exists(StorePath()));
    RunFrames();
    // remove returns true only if the file was there, so this also proves that the frame wrote it.
    // Setting the same value again must not bring it back.
    EXPECT_TRUE(std::filesystem::remove(StorePath()));
    PlayerPrefs::SetInt("step", 4);
    RunFrames();
    EXPECT_FALSE(File::Exists(StorePath()));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const std::string damaged[] = {
        "",
        "\0\0\0\xff\xfe"s,
        "values:\n  - [\"a\", int, 1]\n",
        "values:\n  - [\"a\", int, 1]\ncount: 2\n",
        "values:\n  - [\"a\", int, 1",
        "values:\n  - [\"a\", int, 99999999999]\ncount: 1\n",
        "values:\n  - [\"a%4\", int, 1]\ncount: 1\n",
        "values:\n  - [\"a\", 1]\ncount: 1\n",
    };
    for (const std::string& text : damaged) {
        Restart();
        // Written after Restart and before the first read, since the store is loaded when a value
        // is first asked for.
        File::WriteAllText(StorePath(), text);
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        ExpectWarning("saved values are damaged");
        // Gives the store something new to write, which would replace the damaged text if it had
        // not been moved aside. The copies are numbered from 1 in the order of the array.
        PlayerPrefs::SetInt("b", 1);
    }
    for (int number = 0; const std::string& text : damaged) {
        EXPECT_EQ(ReadWholeFile(Format("{}.damaged-{}", StorePath(), ++number)), text);
    }
}

TEST_F(PlayerPrefsTest, AFailedWriteIsReportedKeepsTheOldFileAndIsMadeUpFor) {
    PlayerPrefs::SetInt("step", 1);
    RunFrames();
    const std::string before = StoreText();
    {
        const FullDisk full;
        PlayerPrefs::SetInt("step", 2);
        RunFrames();
        // After a failed save the next setter reports the trouble itself by throwing, and its
        // value is not kept. The earlier 2 stays in memory and reaches the disk with the next save
        // that works.
        EXPECT_THROW(PlayerPrefs::SetInt("stage", 5), PreferenceError);
    }
    ExpectError("progress could not be saved");
    EXPECT_EQ(StoreText(), before);
    EXPECT_FALSE(PlayerPrefs::HasKey("stage"));

    PlayerPrefs::SetInt("world", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("step"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("world"), 3);
}

TEST_F(PlayerPrefsTest, AFolderThatRefusesTheFileIsReportedWithTheStoreAndTheReason) {
    PlayerPrefs::SetInt("step", 1);
    RunFrames();
    const std::string before = StoreText();
    // A folder in the place of the staging file makes that write fail while the store itself stays
    // untouched.
    std::filesystem::create_directory(File::StagingPath(StorePath()));
    PlayerPrefs::SetInt("step", 2);
    RunFrames();
    ExpectError(Format("progress could not be saved: {} cannot be written: Is a directory", StorePath()));
    EXPECT_EQ(StoreText(), before);

    std::filesystem::remove_all(dataFolder());
    File::WriteAllText(dataFolder(), "a file where the folder should be");
    EXPECT_THAT([] { PlayerPrefs::SetInt("step", 3); },
                testing::ThrowsMessage<PreferenceError>(testing::HasSubstr(
                    Format("{} cannot be written: its folder cannot be made: Not a directory", StorePath()))));
    std::filesystem::remove(dataFolder());
}

TEST_F(PlayerPrefsTest, AKillDuringASaveLeavesTheValuesOfOneFrame) {
    constexpr int keys = 100, kills = 200;
    const auto saveOnce = [this] {
        const int round = PlayerPrefs::GetInt("0") + 1;
        for (int key = 0; key < keys; ++key) PlayerPrefs::SetInt(std::to_string(key), round);
        RunFrames();
    };
    int lastRound = 0;
    for (int attempt = 0; attempt < kills; ++attempt) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The first save is finished before the pipe closes, so each attempt is sure to move
            // the round forward.
            saveOnce();
            close(saving[1]);
            while (true) saveOnce();
        }
        // The parent must close its own copy of the write end, or the read below would never see
        // the end of the pipe.
        close(saving[1]);
        char nothing;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // The delay grows from 0 to 1990 microseconds, so the kills fall at different moments of a
        // save.
        usleep(attempt * 10);
        kill(child, SIGKILL);
        // Once the child is reaped it can no longer write, and Restart reads what it left behind.
        // Every key must then hold the same round.
        waitpid(child, nullptr, 0);

        Restart();
        const int round = PlayerPrefs::GetInt("0");
        ASSERT_GT(round, std::exchange(lastRound, round));
        for (int key = 0; key < keys; ++key) ASSERT_EQ(PlayerPrefs::GetInt(std::to_string(key)), round);
    }
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvenfold
