#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_loader.h"

namespace orvenfold {

enum class RuntimePlatform { DesktopPlayer = 1, PhonePlayer = 8 };

/// The running program: its scenes, its folders and its dealings with the system.
class Application {
public:
    /// A setting of the project; the phone player unless it says otherwise.
    static RuntimePlatform platform();
    /// There is no editor.
    static constexpr bool isPlaying() { return true; }

    // A scene goes by its name or its place in the project's list. It is loaded at the frame's end; an unknown or
    // broken one is logged and the old one stays.
    static void LoadLevel(std::string_view name);
    static void LoadLevel(int index);
    static void LoadLevelAdditive(std::string_view name);
    static Shared<AsyncOperation> LoadLevelAsync(std::string_view name);
    static int loadedLevel();
    static std::string loadedLevelName();
    /// Nothing is streamed: 1 for a scene that exists and 0 for one that does not.
    static float GetStreamProgressForLevel(std::string_view name);

    /// The content folder.
    static std::string dataPath();
    /// The data folder: saved values, screenshots and the photo album.
    static std::string persistentDataPath();
    /// The full path of a file in the data folder. A name that leads outside it is a script error.
    static std::string PathInDataFolder(std::string_view name);
    /// Writes this frame's finished picture into the data folder, as PNG.
    static void CaptureScreenshot(std::string_view name);
    /// True from `CaptureScreenshot` until the picture has been written, or has failed to be.
    static bool isCapturingScreenshot();

    /// The most frames a second in a window; 0 or less leaves it to the display.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Opens an address that begins with http:// or https:// in the browser; any other text logs a warning.
    /// A run on the fixed clock has nobody to show it to, and only logs "opening" and the address.
    static void OpenURL(const std::string& address);

    /// The program ends after this frame.
    static void Quit();
    static bool isQuitting();
};

}  // namespace orvenfold
