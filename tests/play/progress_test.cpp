/*
 * Kills a scripted run once its saved values mention the second stage, then plays two more scripts
 * on the same Program.
 */
#include "engine/core/content.h"
#include "engine/platform/player_prefs.h"
#include "support/program.h"

namespace orvenfold {
namespace {

TEST(Progress, OutlivesAKillUntilANewGameErasesIt) {
    Program game;
    const auto isInSecondStage = [&] {
        // Until the file can be read it counts as empty, so the wait goes on.
        return ReadWholeFile(game.dataFolder() / PlayerPrefs::fileName).value_or("").find("vale.stage") !=
               std::string::npos;
    };
    const Program::Outcome first = game.RunAndKill({"--script", "walkthrough", "--headless"}, isInSecondStage);
    ASSERT_GT(first.status, 128) << first.errors;

    EXPECT_TRUE(game.Succeeds({"--script", "later/continue", "--headless"}));
    EXPECT_TRUE(game.Succeeds({"--script", "later/new_game", "--headless"}));
}

}  // namespace
}  // namespace orvenfold
