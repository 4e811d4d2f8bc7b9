#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/shared.h"
#include "engine/scene/coroutine.h"

namespace orvenfold {

struct Node;

/// A load in the background. A routine waits for it with `co_await operation->Finished()`.
struct AsyncOperation : std::enable_shared_from_this<AsyncOperation> {
    /// From 0 to 0.9 while loading, where it rests until activation is allowed; 1 when done.
    float progress = 0;
    /// Also set when the load has failed.
    bool isDone = false;
    bool allowSceneActivation = true;

    Routine Finished();
};

enum class LoadMode { Replace, Additive };

/// Loads scenes at the frame's end. The scene "title" is the content file scenes/title.yaml, and its index is its place
/// in the project's `scenes` list. An unknown or broken scene is logged and the old one stays.
/// Components go through `Application`; it is `Global<SceneLoader>()`.
class SceneLoader {
public:
    void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
    Shared<AsyncOperation> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// The name at a place in the project's list; outside it, one that no scene has.
    std::string NameAt(int index) const;

    /// For the program and tests, between frames: false when it failed.
    bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// Likewise, a file anywhere on disk. The scene is named after it.
    bool LoadFileNow(const std::string& path);

    const std::string& loadedName() const { return loadedName_; }
    /// -1 for a scene that is not in the project's list.
    int loadedIndex() const;
    int sceneCount() const;
    /// Every scene in the content folder, listed or not.
    static std::vector<std::string> SceneNames();

    /// The frame's call.
    void RunRequests();

private:
    struct Request {
        std::string name;
        LoadMode mode;
        Shared<AsyncOperation> background;
    };

    void Activate(const Node& file, std::string_view name, LoadMode mode);

    std::vector<Request> requests_;
    std::string loadedName_;
    std::string loadedFile_;  // set when the scene came from outside the content folder, so that it can be reloaded
};

/// The live scene in the form of a scene file, with every listed field.
std::string DumpScene();

}  // namespace orvenfold
