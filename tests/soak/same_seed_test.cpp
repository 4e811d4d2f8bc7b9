#include <algorithm>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/platform/project_folder.h"
#include "support/program.h"

namespace orvenfold {
namespace {

// The scripts' expectations are written for the program's first seed: circling_flock's first descent, for one, does
// not come when it waits for it under 1234.
constexpr int seed = 0;

std::vector<std::string> Scripts() {
    Content content;
    content.folders = {ProjectFolder() / "content"};
    return content.ListFiles("scripts", ".txt");
}

/// Those that go on from what an earlier one saved, after the one that they go on from.
const std::map<std::string, std::string, std::less<>> firstParts = {{"later/menus", "menus"},
                                                                    {"later/unlocks", "unlocks"}};

/// Those from a fresh start, and the later ones that have a first part here.
std::vector<std::string> PlayableScripts() {
    std::vector<std::string> names = Scripts();
    std::erase_if(names,
                  [](const std::string& name) { return name.starts_with("later/") && !firstParts.contains(name); });
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// Empty when the two are the same; else the first lines that differ, with a little of what comes before.
std::string FirstDifference(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = Lines(first), b = Lines(second);
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA == a.end() && inB == b.end()) return "";
    const size_t line = inA - a.begin();
    std::string shown = Format("the dumps part at line {}:\n", line + 1);
    for (size_t i = line >= 3 ? line - 3 : 0; i < line; ++i) shown += Format("    {}\n", a[i]);
    for (size_t i = line; i < std::min(a.size(), line + 5); ++i) shown += Format("  1 {}\n", a[i]);
    for (size_t i = line; i < std::min(b.size(), line + 5); ++i) shown += Format("  2 {}\n", b[i]);
    return shown;
}

/// One play of the scripts in turn on a fresh data folder, each with the seed; gives the last one's dump.
struct Play {
    std::vector<testing::AssertionResult> outcomes;
    std::string dump;
};

Play PlayFromAFreshStart(const std::vector<std::string>& scripts) {
    Program game;
    Play play;
    for (const std::string& script : scripts) {
        const std::string dump = game.ScratchFile("dump.yaml");
        play.outcomes.push_back(
            game.Succeeds({"--script", script, "--headless", "--seed", std::to_string(seed), "--dump", dump}));
        play.dump = ReadWholeFile(dump).value_or("");
    }
    return play;
}

std::string TestName(const testing::TestParamInfo<std::string>& test) {
    std::string name = test.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

class EveryScript : public testing::TestWithParam<std::string> {};

// Each plays to its end twice, side by side, and the two leave the same scene behind.
TEST_P(EveryScript, PlaysToItsEndAlikeTwiceWithOneSeed) {
    std::vector<std::string> scripts = {GetParam()};
    if (const auto first = firstParts.find(GetParam()); first != firstParts.end())
        scripts.insert(scripts.begin(), first->second);
    auto other = std::async(std::launch::async, PlayFromAFreshStart, scripts);
    const Play one = PlayFromAFreshStart(scripts);
    const Play two = other.get();
    for (const auto& outcome : one.outcomes) EXPECT_TRUE(outcome);
    for (const auto& outcome : two.outcomes) EXPECT_TRUE(outcome);
    ASSERT_FALSE(one.dump.empty());
    EXPECT_EQ(FirstDifference(one.dump, two.dump), "") << "with the seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScript, testing::ValuesIn(PlayableScripts()), TestName);

}  // namespace
}  // namespace orvenfold
