/*
 * The second script runs on the same Program, and only after the first has succeeded.
 */
#include "support/program.h"

namespace orvenfold {
namespace {

TEST(Unlocks, LevelDiscoveryPlaceAndMovedButtonOutlastARestart) {
    Program game;
    ASSERT_TRUE(game.Succeeds({"--script", "unlocks", "--headless"}));
    EXPECT_TRUE(game.Succeeds({"--script", "later/unlocks", "--headless"}));
}

}  // namespace
}  // namespace orvenfold
