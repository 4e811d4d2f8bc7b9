#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenfold {

/// The built program, run as a user would run it, with a scratch data folder that lasts from one run to the next.
/// For tests/app and tests/play.
///
///     Program game;
///     EXPECT_TRUE(game.Succeeds({"--script", "walkthrough", "--headless"}));
class Program {
public:
    using Arguments = std::vector<std::string>;

    struct Outcome {
        int status = 0;  // 128 and the signal's number when it was killed
        std::string output, errors;
    };

    Program();
    ~Program();
    Program(const Program&) = delete;

    /// It sees no display, unless a launcher such as {"xvfb-run", "-a"} gives it one.
    Outcome Run(const Arguments& arguments, const Arguments& launcher = {});
    /// Runs it. A failure carries what the program wrote.
    testing::AssertionResult Succeeds(const Arguments& arguments);
    /// Kills the program as soon as the condition holds, unless it ends first.
    Outcome RunAndKill(const Arguments& arguments, const std::function<bool()>& when);
    /// Hands the running program's process to `watch`, which may stop, continue or kill it, and waits for its end.
    Outcome RunWatched(const Arguments& arguments, const std::function<void(pid_t)>& watch,
                       const Arguments& launcher = {});

    /// Puts a file in front of the content folder, and gives its path.
    std::string WriteContent(std::string_view name, std::string_view text);
    std::filesystem::path dataFolder() const { return scratch_ / "orvenfold"; }
    /// For files that the test asks the program to write.
    std::string ScratchFile(std::string_view name) const { return scratch_ / name; }

private:
    pid_t Start(const Arguments& arguments, const Arguments& launcher);
    Outcome Collect(int waitStatus) const;

    std::filesystem::path scratch_;
};

}  // namespace orvenfold
