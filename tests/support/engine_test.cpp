/*
 * Gives each test its own runtime over a scratch folder and turns logged errors into test
 * failures. The constructor makes the folder and starts the runtime, whose log then feeds lists
 * held by the fixture. Those lists outlive the runtime, so errors from before a restart still
 * count after it. Expectations take lines out of the lists, and whatever is left in the error list
 * when the fixture is destroyed fails the test. Content written by a test goes to the scratch
 * folder and is loaded through the engine's own scene loader.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/content.h"
#include "engine/platform/project_folder.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

std::string MakeScratchFolder() {
    // mkdtemp replaces the six X's in place, so the same string afterwards holds the path of the
    // new folder.
    std::string pattern = fs::temp_directory_path() / "orvenfold-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder could be made");
    return pattern;
}

// Erases every line with the text, not just the first, so one expectation covers an error logged
// several times. Without a match the check fails but the test goes on.
void ExpectAmong(std::vector<std::string>& lines, std::string_view text) {
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(std::string(text))));
    std::erase_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace

EngineTest::EngineTest(std::function<void(RuntimeOptions&)> configure) : scratchFolder_(MakeScratchFolder()) {
    options_.contentFolders = {scratchFolder_ + "/content", ProjectFolder() / "content"};
    options_.dataFolder = scratchFolder_ + "/data";
    fs::create_directory(options_.dataFolder);
    // Runs after the defaults are set, so that a fixture can override them, and before the runtime
    // reads them.
    if (configure) configure(options_);
    StartRuntime();
}

EngineTest::~EngineTest() {
    // Ended before the errors are reported, so that those logged during the shutdown are reported
    // too.
    runtime_.reset();
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error in the log: " << error;
    std::error_code ignored;
    fs::remove_all(scratchFolder_, ignored);
}

void EngineTest::StartRuntime() {
    runtime_ = std::make_unique<Runtime>(options_);
    // The sink is not set until the runtime exists, so errors from its construction show only in
    // this count, and ExpectError cannot forgive them.
    EXPECT_EQ(Global<Log>().errorCount(), 0) << "the runtime logged an error as it started";
    Global<Log>().sink = [this](Severity severity, const std::string& line) {
        lines_.push_back(line);
        if (severity == Severity::Warning) warnings_.push_back(line);
        if (severity == Severity::Error) errors_.push_back(line);
    };
}

void EngineTest::Restart() {
    EndRuntime();
    StartRuntime();
}

// The log goes with the runtime, and gives its held repeats to the sink as it goes.
void EngineTest::EndRuntime() { runtime_.reset(); }

void EngineTest::FlushRepeats() {
    if (runtime_) Global<Log>().FlushRepeats();
}

Ref<GameObject> EngineTest::MakeObject(std::string_view name, Vector3 position) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
}

Ref<GameObject> EngineTest::MakeChild(const Ref<GameObject>& parent, std::string_view name) {
    Ref<GameObject> child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

void EngineTest::AddObjects(std::string_view yaml) {
    const bool isList = Node::Parse(yaml, "the test's objects").isSequence();
    const std::string name = Format("test_{}", ++addedScenes_);
    WriteContent(Format("scenes/{}.yaml", name), Format("{}{}",
                                                        !isList                 ? ""
                                                        : yaml.starts_with('[') ? "objects: "
                                                                                : "objects:\n",
                                                        yaml));
    // Only a scene that replaces the old one brings its settings, which makes no difference while there is none.
    const bool isFirst = !isList && !Global<Scene>().firstRoot();
    // A failed load throws with the logged errors as its text. Taking them empties the list, so a
    // test that expects the exception does not fail again at its end.
    if (!Global<SceneLoader>().LoadNow(name, isFirst ? LoadMode::Replace : LoadMode::Additive)) {
        throw ContentError(testing::PrintToString(TakeErrors()));
    }
}

void EngineTest::LoadScene(std::string_view name) {
    if (!Global<SceneLoader>().LoadNow(name)) throw ContentError(testing::PrintToString(TakeErrors()));
}

void EngineTest::WriteContent(std::string_view name, std::string_view text) {
    const fs::path file = fs::path(scratchFolder_) / "content" / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    Global<Content>().ForgetParsedFiles();
}

void EngineTest::RemoveContent(std::string_view name) {
    fs::remove(fs::path(scratchFolder_) / "content" / name);
    // With the runtime ended there is no parsed content to forget, so a file can be removed before
    // Restart.
    if (runtime_) Global<Content>().ForgetParsedFiles();
}

Ref<GameObject> EngineTest::At(std::string_view path) {
    return &FollowPath(nullptr, Global<Scene>().Roots(), path, Node::Scalar(std::string(path)));
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) runtime_->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(Mathf::RoundToInt(seconds / Runtime::fixedFrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before each frame and once after the last: a limit of 10 seconds at
    // sixty frames a second gives up to 600 frames and 601 checks. If it holds at the start, no
    // frame runs.
    for (int frames = Mathf::RoundToInt(limitSeconds / Runtime::fixedFrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::ExpectError(std::string_view text) {
    ExpectAmong(errors_, text);
    FlushRepeats();
}
void EngineTest::ExpectWarning(std::string_view text) {
    ExpectAmong(warnings_, text);
    FlushRepeats();
}

std::vector<std::string> EngineTest::TakeErrors() {
    FlushRepeats();
    return std::exchange(errors_, {});
}

}  // namespace orvenfold
