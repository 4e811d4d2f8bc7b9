#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>
#include <random>

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/platform/file.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/saved_values.h"
#include "soak/soak.h"
#include "support/engine_test.h"
#include "support/program.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr int longestDelay = 3000;  // microseconds after a save began; a save with its syncs takes one or two

/// Counts the saves of the store that have begun in a folder: each one creates the store's staging file.
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder) : events_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        fs::create_directories(folder);
        // Renames and removals come between the creations, or the queue would merge them into one event.
        inotify_add_watch(events_, folder.c_str(), IN_CREATE | IN_MOVED_FROM | IN_DELETE);
    }
    ~SaveWatch() { close(events_); }
    SaveWatch(const SaveWatch&) = delete;

    /// Waits until `count` saves have begun. False when the process ended first.
    bool AwaitBegun(int count, pid_t process) {
        while (Begun() < count) {
            pollfd ready{events_, POLLIN, 0};
            poll(&ready, 1, 20);
            siginfo_t ended{};
            if (waitid(P_PID, process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == process) {
                return Begun() >= count;
            }
        }
        return true;
    }

    /// Those begun so far. Once the writer is stopped or dead, its every save is counted.
    int Begun() {
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(events_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_CREATE) && event->len > 0 && staging_ == event->name) ++begun_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return begun_;
    }

private:
    int events_;
    int begun_ = 0;
    std::string staging_ = File::StagingPath(PlayerPrefs::fileName).string();
};

std::optional<std::string> StoreIn(const fs::path& folder) { return ReadWholeFile(folder / PlayerPrefs::fileName); }
bool IsStagingLeftIn(const fs::path& folder) { return fs::exists(File::StagingPath(folder / PlayerPrefs::fileName)); }

/// Where the kills landed, for the record: before the rename, after it, or past a later save.
struct Landings {
    int beforeRename = 0, afterRename = 0, later = 0;

    void Count(int begun, int awaited, bool stagingLeft) {
        ++(stagingLeft ? beforeRename : begun == awaited ? afterRename : later);
    }
    void Record(std::string_view test) const {
        testing::Test::RecordProperty("before_rename", beforeRename);
        testing::Test::RecordProperty("after_rename", afterRename);
        testing::Test::RecordProperty("past_a_later_save", later);
        std::printf("%s: kills before the rename %d, after it %d, past a later save %d\n", std::string(test).c_str(),
                    beforeRename, afterRename, later);
    }
};

// ---- The built program, killed during the walkthrough's saves

class KilledWhileSaving : public testing::Test {
protected:
    const Program::Arguments walkthrough = {"--script", "walkthrough", "--headless", "--seed", "5"};

    /// Each store that the walkthrough leaves behind, up to the given save, by the number of saves that made it. The
    /// program is stopped as each save begins, so that the store before it can be read.
    void RecordVersions(int lastSave) {
        fs::remove_all(game.dataFolder());
        SaveWatch watch(game.dataFolder());
        game.RunWatched(walkthrough, [&](pid_t process) {
            while (watch.AwaitBegun(watch.Begun() + 1, process)) {
                kill(process, SIGSTOP);
                waitpid(process, nullptr, WUNTRACED);
                Remember(watch.Begun());
                if (watch.Begun() > lastSave) return static_cast<void>(kill(process, SIGKILL));
                kill(process, SIGCONT);
            }
        });
        Remember(watch.Begun());
    }

    void Remember(int begun) {
        const int saves = begun - (IsStagingLeftIn(game.dataFolder()) ? 1 : 0);
        versions.try_emplace(saves, StoreIn(game.dataFolder()));
    }

    Program game;
    std::map<int, std::optional<std::string>> versions;
};

TEST_F(KilledWhileSaving, TheStoreIsAlwaysTheOneBeforeASaveOrTheOneAfter) {
    // The walkthrough saves ten times; the early saves come soonest.
    const int kills = SoakLength(3, 30), lastSave = SoakLength(3, 10);
    // A stop that comes late misses the store before that save; the runs are alike, so another run fills it in.
    for (int run = 0; run < 5 && std::ssize(versions) <= lastSave; ++run) RecordVersions(lastSave);
    ASSERT_GT(std::ssize(versions), lastSave) << "the walkthrough saved fewer times than expected";

    std::mt19937 random(13);
    Landings landings;
    for (int attempt = 0; attempt < kills; ++attempt) {
        const int awaited = std::uniform_int_distribution(1, lastSave)(random);
        const int delay = std::uniform_int_distribution(0, longestDelay)(random);
        SCOPED_TRACE(Format("killed {} µs after save {} began", delay, awaited));

        fs::remove_all(game.dataFolder());
        SaveWatch watch(game.dataFolder());
        const Program::Outcome outcome = game.RunWatched(walkthrough, [&](pid_t process) {
            if (watch.AwaitBegun(awaited, process)) usleep(delay);
            kill(process, SIGKILL);
        });
        ASSERT_TRUE(outcome.status == 128 + SIGKILL || outcome.status == 0) << outcome.errors;  // or it had ended

        const int begun = watch.Begun();
        const bool stagingLeft = IsStagingLeftIn(game.dataFolder());
        landings.Count(begun, awaited, stagingLeft);
        const std::optional<std::string> store = StoreIn(game.dataFolder());
        if (store) {
            EXPECT_NO_THROW(ReadSavedValues(*store, PlayerPrefs::fileName)) << *store;
        }
        ASSERT_TRUE(versions.contains(begun - stagingLeft));
        EXPECT_EQ(store, versions[begun - stagingLeft]) << "after " << begun << " saves began";
    }
    landings.Record("the program");
}

// ---- The engine's own save, in a child that saves a growing store over and over

class SavingChild : public EngineTest {
protected:
    static std::string Key(int number) { return Format("key {}", number); }
    /// The values after a given number of saves: as many keys, each holding the number.
    static int KeysAfter(int saves) { return std::min(saves, 400); }

    [[noreturn]] void SaveForever() {
        for (int saves = 1;; ++saves) {
            for (int key = 0; key < KeysAfter(saves); ++key) PlayerPrefs::SetInt(Key(key), saves);
            RunFrames();
        }
    }

    fs::path folder() const { return dataFolder(); }
};

TEST_F(SavingChild, EveryKillLeavesTheValuesOfOneSaveAndTheNextStartIgnoresWhatWasStaged) {
    const int kills = SoakLength(30, 170);
    std::mt19937 random(17);
    Landings landings;
    for (int attempt = 0; attempt < kills; ++attempt) {
        const int awaited = std::uniform_int_distribution(1, 60)(random);
        const int delay = std::uniform_int_distribution(0, longestDelay)(random);
        SCOPED_TRACE(Format("killed {} µs after save {} began", delay, awaited));

        // The last attempt's runtime goes before the folder is emptied, so that nothing it writes as it ends is found.
        EndRuntime();
        fs::remove_all(folder());
        Restart();
        SaveWatch watch(folder());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        if (watch.AwaitBegun(awaited, child)) usleep(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const bool stagingLeft = IsStagingLeftIn(folder());
        const int saves = watch.Begun() - stagingLeft;
        landings.Count(watch.Begun(), awaited, stagingLeft);
        Restart();
        for (int key = 0; key < KeysAfter(saves); ++key) ASSERT_EQ(PlayerPrefs::GetInt(Key(key)), saves) << key;
        EXPECT_FALSE(PlayerPrefs::HasKey(Key(KeysAfter(saves))));

        if (stagingLeft) {
            PlayerPrefs::SetInt("after the kill", 1);
            RunFrames();
            EXPECT_FALSE(IsStagingLeftIn(folder()));
            EXPECT_THAT(StoreIn(folder()).value_or(""), HasSubstr("after the kill"));
        }
    }
    EXPECT_THAT(logLines(), testing::Not(testing::Contains(HasSubstr("damaged"))));
    landings.Record("the engine's save");
}

// ---- Data folders that cannot be written

/// Into the first world and two photographs.
constexpr std::string_view worldScript = R"(wait until scene title
tap Play
wait until scene menu
tap Confirm
wait until scene worlds/lantern_vale
wait until text "The Lantern Vale"
wait 1.5
tap Skip
wait until shown "Jump Button"
press p
wait 3
press p
wait 3
)";

/// As far as a player gets when the first change cannot be saved either: the carousel.
constexpr std::string_view menuScript = R"(wait until scene title
tap Play
wait until scene menu
tap Confirm
wait 3
)";

/// Saves something to begin with, so that there are old values to keep.
constexpr std::string_view firstScript = R"(wait until scene title
tap Play
wait until scene menu
wait 1
)";

struct Unwritable {
    std::string_view name;
    std::string_view reason;          // what the log must say of the store or of a photograph
    long fileSizeLimit = 0;           // bytes; 0 for none
    std::string_view dataUnder = "";  // a file that stands where a folder of the data path should be
    std::string_view script = "soak_world";
};

const Unwritable unwritables[] = {
    {.name = "a full disk", .reason = "saved_values.yaml cannot be written: File too large", .fileSizeLimit = 64},
    {.name = "a disk with room for the saved values only",
     .reason = ".png cannot be written: File too large",
     .fileSizeLimit = 4096},
    {.name = "a file in place of the folder",
     .reason = "saved_values.yaml cannot be written: its folder cannot be made: Not a directory",
     .dataUnder = "file",
     .script = "soak_menu"},
    {.name = "a folder in /proc, where nothing can be made",
     .reason = "saved_values.yaml cannot be written: its folder cannot be made",
     .dataUnder = "/proc",
     .script = "soak_menu"},
};

TEST(UnwritableDataFolder, KeepsTheOldValuesReportsTheFailureAndPlaysOn) {
    for (const Unwritable& folder : unwritables) {
        SCOPED_TRACE(folder.name);
        Program game;
        game.WriteContent("scripts/soak_world.txt", worldScript);
        game.WriteContent("scripts/soak_menu.txt", menuScript);
        game.WriteContent("scripts/soak_first.txt", firstScript);
        Program::Arguments arguments{"--script", std::string(folder.script), "--headless"};
        Program::Arguments launcher;
        std::optional<std::string> before;
        if (folder.dataUnder.empty()) {
            ASSERT_TRUE(game.Succeeds({"--script", "soak_first", "--headless"}));
            before = StoreIn(game.dataFolder());
            ASSERT_TRUE(before);
        } else {
            const fs::path file = folder.dataUnder.starts_with("/") ? fs::path(folder.dataUnder)
                                                                    : fs::path(game.ScratchFile(folder.dataUnder));
            if (!fs::exists(file)) File::WriteAllText(file, "not a folder");
            arguments.insert(arguments.end(), {"--data", file / "orvenfold"});
        }
        if (folder.fileSizeLimit > 0) {
            // Writes past the limit fail instead of raising a signal; the log goes through a pipe, which has none.
            launcher = {"bash",
                        "-o",
                        "pipefail",
                        "-c",
                        Format("prlimit --fsize={} \"$@\" 2>&1 | cat >&2", folder.fileSizeLimit),
                        "bash"};
        }

        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const Program::Outcome outcome = game.Run(arguments, launcher);
        std::signal(SIGXFSZ, handler);

        EXPECT_EQ(outcome.status, 1) << outcome.errors;  // neither a success nor a crash
        EXPECT_THAT(outcome.errors, HasSubstr(folder.reason));
        for (const std::string_view line : Split(outcome.errors, '\n')) {
            if (line.starts_with("error: ")) {
                EXPECT_THAT(line, HasSubstr("cannot be written")) << outcome.errors;
            }
        }
        EXPECT_LT(std::ranges::count(outcome.errors, '\n'), 40) << outcome.errors;
        // Each of the two photographs looks for its file before the frame's end and after it, and then gives up.
        const auto looks = std::ranges::count_if(Split(outcome.errors, '\n'), [](std::string_view line) {
            return line.find("file doesn't exist") != std::string_view::npos;
        });
        EXPECT_LE(looks, 4) << outcome.errors;
        const std::optional<std::string> after = StoreIn(game.dataFolder());
        if (after) {
            EXPECT_NO_THROW(ReadSavedValues(*after, PlayerPrefs::fileName)) << *after;
        }
        if (folder.fileSizeLimit == 64) {
            EXPECT_EQ(after, before);
        }
        if (before) {
            EXPECT_FALSE(IsStagingLeftIn(game.dataFolder()));
        }
    }
}

}  // namespace
}  // namespace orvenfold
