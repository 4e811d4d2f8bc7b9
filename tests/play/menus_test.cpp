/*
 * Plays two scripts in order on one Program, the second only if the first succeeds.
 */
#include "support/program.h"

namespace orvenfold {
namespace {

TEST(MenusPlayTest, MovedButtonOutlastsARestartButNotANewGame) {
    Program game;
    ASSERT_TRUE(game.Succeeds({"--script", "menus", "--headless"}));
    EXPECT_TRUE(game.Succeeds({"--script", "later/menus", "--headless"}));
}

}  // namespace
}  // namespace orvenfold
