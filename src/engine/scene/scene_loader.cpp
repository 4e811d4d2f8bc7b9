/*
 * Queues scene loads and carries them out when the frame calls RunRequests. Load and
 * LoadInBackground only add a request; LoadNow finds the file for a name, LoadFileNow reads one
 * from a path, and both end in Activate. Activate reads and builds everything first, and only then
 * swaps scenes and settings. Faults are thrown inside a Guard, which turns them into a false
 * result.
 */
#include "engine/scene/scene_loader.h"

#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"

namespace orvenfold {
namespace {

constexpr float loadedProgress = 0.9f;
constexpr float progressPerFrame = 0.25f;  // a few frames, so that a loading screen is drawn before the work is done

struct SceneList {
    List<std::string> scenes;

    RECORD(SceneList, scenes)
};

PROJECT_SETTINGS(SceneList)

const List<std::string>& ListedScenes() { return Global<SceneList>().scenes; }

// The operation is taken by value, so the coroutine keeps it alive even if the caller drops its
// own handle.
Routine WaitUntilDone(Shared<AsyncOperation> operation) {
    while (!operation->isDone) co_await NextFrame();
}

/// True once the scene may be activated.
bool Advance(AsyncOperation& operation) {
    // From 0, four calls give 0.25, 0.5, 0.75 and 0.9, and the fifth is the first that can return
    // true. Comparing floats for equality works because std::min stores loadedProgress itself.
    if (operation.progress == loadedProgress) return operation.allowSceneActivation;
    operation.progress = std::min(operation.progress + progressPerFrame, loadedProgress);
    return false;
}

}  // namespace

// shared_from_this needs an operation that is already owned by a shared handle, as those from
// LoadInBackground are.
Routine AsyncOperation::Finished() { return WaitUntilDone(shared_from_this()); }

void SceneLoader::Load(std::string_view name, LoadMode mode) { requests_.push_back({std::string(name), mode}); }

Shared<AsyncOperation> SceneLoader::LoadInBackground(std::string_view name, LoadMode mode) {
    return requests_.emplace_back(Request{std::string(name), mode, MakeShared<AsyncOperation>()}).background;
}

void SceneLoader::RunRequests() {
    // The list is taken out first, so requests made during a load, and those put back below, wait
    // for the next call.
    for (Request& request : std::exchange(requests_, {})) {
        if (request.background && !Advance(*request.background)) {
            requests_.push_back(std::move(request));
            continue;
        }
        LoadNow(request.name, request.mode);
        if (request.background) {
            // Set whether or not LoadNow succeeded; otherwise a routine in Finished() would wait
            // forever after a failure.
            request.background->progress = 1;
            request.background->isDone = true;
        }
    }
}

bool SceneLoader::LoadNow(std::string_view name, LoadMode mode) {
    if (!loadedFile_.empty() && name == loadedName_ && mode == LoadMode::Replace) {
        // The copy matters: Activate clears loadedFile_, and LoadFileNow then assigns its path
        // back to it. A reference to the member itself would be empty by then.
        return LoadFileNow(std::string(loadedFile_));
    }
    return Guard(nullptr, [&] {
        const std::string fileName = Format("scenes/{}.yaml", name);
        if (!Global<Content>().Exists(fileName)) {
            const std::vector<std::string> known = SceneNames();
            throw ContentError(UnknownName("scene", name, {known.begin(), known.end()}));
        }
        Activate(*Global<Content>().ReadYaml(fileName), name, mode);
    });
}

bool SceneLoader::LoadFileNow(const std::string& path) {
    return Guard(nullptr, [&] {
        const std::optional<std::string> text = ReadWholeFile(path);
        if (!text) throw ContentError(Format("{}: the file cannot be read", path));
        Activate(Node::Parse(*text, path), std::filesystem::path(path).stem().string(), LoadMode::Replace);
        // Must follow Activate, which clears the member. A throw skips this line.
        loadedFile_ = path;
    });
}

// The new scene is built whole before the old one is touched, so a fault in it leaves the old one running.
void SceneLoader::Activate(const Node& file, std::string_view name, LoadMode mode) {
    Scene& scene = Global<Scene>();
    file.AllowKeys({"settings", "objects"});
    if (mode == LoadMode::Replace) Resources::BeginScene();
    SceneBuilder builder(mode == LoadMode::Additive ? scene.Roots() : std::vector<GameObject*>());
    for (const Node& object : file.Require("objects").AsSequence()) builder.AddRoot(object);
    builder.ReadFields();
    const Node* const settingsNode = file.Find("settings");
    // An additive load checks its settings here too, so an unknown key fails it, but it returns
    // before Install and the values are dropped.
    PendingSettings settings(SettingsScope::Scene, settingsNode ? *settingsNode : Node(), builder);

    // An additive load leaves the loaded name, the settings and the clock as they are, and sends
    // no level message.
    if (mode == LoadMode::Additive) return scene.Place(builder.Release());

    scene.Unload();
    scene.FreeDestroyed();
    settings.Install();
    // Set before the message at the end, because loadedIndex() looks this name up in the project's
    // list.
    loadedName_ = name;
    loadedFile_.clear();
    Global<Clock>().SceneLoaded();
    Global<Stages>().Run(Stage::SceneChange);
    if (scene.firstRoot()) {
        Resources::UnloadUnusedAssets();  // what survived the load may still use any prefab
    } else {
        Resources::UnloadBetweenScenes();
    }
    scene.Place(builder.Release());
    // Sent after Place, when the new objects are already part of the scene.
    scene.NotifyAll(&Messages::OnLevelWasLoaded, loadedIndex());
}

std::string SceneLoader::NameAt(int index) const {
    // With three scenes listed, index 3 gives "number 3", which then goes through the same lookup
    // as any other name.
    return index >= 0 && index < sceneCount() ? ListedScenes()[index] : Format("number {}", index);
}

int SceneLoader::loadedIndex() const { return ListedScenes().IndexOf(loadedName_); }
int SceneLoader::sceneCount() const { return ListedScenes().size(); }

std::vector<std::string> SceneLoader::SceneNames() { return Global<Content>().ListFiles("scenes", ".yaml"); }

}  // namespace orvenfold
