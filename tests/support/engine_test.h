#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/input/key_code.h"
#include "engine/scene/runtime.h"
#include "support/matchers.h"

namespace orvenfold {

/// A fresh, headless runtime on the real content folder, with an empty scene and an empty data folder.
/// An error in the log that the test did not expect fails it.
class EngineTest : public testing::Test {
protected:
    /// A fixture that needs other options passes a function that changes them.
    explicit EngineTest(std::function<void(RuntimeOptions&)> configure = {});
    ~EngineTest() override;

    Ref<GameObject> MakeObject(std::string_view name = "Object", Vector3 position = {});
    Ref<GameObject> MakeChild(const Ref<GameObject>& parent, std::string_view name = "Child");
    /// A component on a new object. `setUp` gives it its settings before it wakes.
    template <class T, class SetUp = void (*)(T&)>
    Ref<T> Make(SetUp setUp = [](T&) {}) {
        const Ref<GameObject> object = MakeObject(T::listedName);
        object->SetActive(false);
        Ref<T> component = object->AddComponent<T>();
        setUp(*component);
        object->SetActive(true);
        return component;
    }

    /// Adds to the scene. The text is a scene file, or just its list of objects, and may be indented.
    void AddObjects(std::string_view yaml);
    /// Replaces the scene by one of the content folder, at once.
    void LoadScene(std::string_view name);
    /// Puts a file in front of the content folder: `WriteContent("prefabs/spark.yaml", "...")`.
    void WriteContent(std::string_view name, std::string_view text);
    /// Takes a file that `WriteContent` put there away again, so that the content folder's own is read.
    void RemoveContent(std::string_view name);

    /// The object, active or not, at a path from the roots ("Mill/Sails"), or its component. It must exist.
    Ref<GameObject> At(std::string_view path);
    template <class T>
    Ref<T> At(std::string_view path) {
        Ref<T> component = At(path)->GetComponent<T>();
        if (!component) throw ScriptError(Format("'{}' has no {}", path, TypeName(typeid(T))));
        return component;
    }

    void RunFrames(int count = 1, float frameSeconds = Runtime::fixedFrameSeconds);
    /// At sixty frames a second.
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when `limitSeconds` went by first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    /// Ends the runtime, if one runs, and starts another on the same data folder, as when the player comes back later.
    void Restart();
    /// Ends the runtime, as the program does as it quits. What the components log as they go is in the log as usual;
    /// nothing else may be asked of the engine until `Restart`.
    void EndRuntime();

    // Each of these runs the one frame that sees the input. Points are pixels from the bottom left. For several things
    // in one frame, call `InputFeed` and then `RunFrames`.
    void TouchDown(Vector2 point, int finger = 0);
    void TouchMove(Vector2 point, int finger = 0);
    void TouchUp(int finger = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Tilt(Vector3 acceleration);

    /// Down for a frame, up for a frame, and a third in which the finger is gone.
    void Tap(Vector2 point, int finger = 0);
    /// Down, `frames` even steps, and up as in `Tap`.
    void Drag(Vector2 from, Vector2 to, int frames = 10, int finger = 0);
    /// Down for a frame and up for a frame.
    void PressKey(KeyCode key);

    /// Checks that an error with this text in it has been logged, and forgives all such errors so far.
    void ExpectError(std::string_view text);
    void ExpectWarning(std::string_view text);
    /// Forgives the errors so far and gives them.
    std::vector<std::string> TakeErrors();
    /// Everything that has been logged, of any severity.
    const std::vector<std::string>& logLines() const { return lines_; }

    const std::string& dataFolder() const { return options_.dataFolder; }

private:
    void StartRuntime();
    /// Gives the lines held back as repeats to the log, so that the counts are in it too.
    void FlushRepeats();

    std::string scratchFolder_;
    RuntimeOptions options_;
    std::vector<std::string> lines_, warnings_, errors_;
    std::unique_ptr<Runtime> runtime_;
    int addedScenes_ = 0;
};

}  // namespace orvenfold
