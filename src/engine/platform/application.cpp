/*
 * Answers questions about the running program and passes requests on: scenes to the SceneLoader,
 * screenshots to Picture, addresses to SDL. The platform, the frame rate and the quit flag share
 * one global ApplicationState. Quitting only raises that flag, which isQuitting then reports.
 */
#include "engine/platform/application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/picture.h"
#include "engine/scene/register.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::PhonePlayer;
    int targetFrameRate = 60;
    bool quitting = false;

    // Only these two are recorded as settings; quitting is left out and starts as false.
    RECORD(ApplicationState, platform, targetFrameRate)
};

PROJECT_SETTINGS(ApplicationState)

SceneLoader& loader() { return Global<SceneLoader>(); }

// C functions stop at the first NUL, so text that holds one would be checked whole but used cut
// short.
bool HasNul(std::string_view text) { return text.find('\0') != text.npos; }

bool IsWebAddress(std::string_view address) {
    // Lowered for the comparison alone, so a scheme in capitals passes too.
    const std::string lower = ToLower(address);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && !HasNul(address);
}

}  // namespace

RuntimePlatform Application::platform() { return Global<ApplicationState>().platform; }

void Application::LoadLevel(std::string_view name) { loader().Load(name); }
// The index is turned into a name first, so both ways of loading run through the same call.
void Application::LoadLevel(int index) { LoadLevel(loader().NameAt(index)); }
void Application::LoadLevelAdditive(std::string_view name) { loader().Load(name, LoadMode::Additive); }
Shared<AsyncOperation> Application::LoadLevelAsync(std::string_view name) { return loader().LoadInBackground(name); }

int Application::loadedLevel() { return loader().loadedIndex(); }
std::string Application::loadedLevelName() { return loader().loadedName(); }

float Application::GetStreamProgressForLevel(std::string_view name) {
    return Global<Content>().Exists(Format("scenes/{}.yaml", name)) ? 1 : 0;
}

std::string Application::dataPath() {
    const std::vector<std::string>& folders = Global<Content>().folders;
    // The last folder in the list stands for the content folder; with no folders the path is
    // empty.
    return folders.empty() ? "" : folders.back();
}

std::string Application::persistentDataPath() { return Runtime::options().dataFolder; }

std::string Application::PathInDataFolder(std::string_view name) {
    const std::filesystem::path path(name);
    // The test for .. looks at whole components of the path: album/1.png and a..b pass, a/../b
    // does not. A trailing slash leaves no file name and is refused.
    if (!path.has_filename() || path.is_absolute() || HasNul(name) || std::count(path.begin(), path.end(), "..") > 0) {
        throw ArgumentError(Format("'{}' is not the name of a file in the data folder", name));
    }
    return persistentDataPath() / path;
}

// A bad name throws here, before a picture is asked for.
void Application::CaptureScreenshot(std::string_view name) { Picture::SaveAtFrameEnd(PathInDataFolder(name)); }
bool Application::isCapturingScreenshot() { return Picture::isAwaited(); }

int Application::targetFrameRate() { return Global<ApplicationState>().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, without a range check, because 0 and less have a meaning of their own.
    Global<ApplicationState>().targetFrameRate = framesPerSecond;
}

void Application::OpenURL(const std::string& address) {
    if (!IsWebAddress(address))
        return Debug::LogWarning(Format("'{}' is not a web address and is not opened", address));
    Debug::Log(Format("opening {}", address));
    // SDL hands the address to the system's opener as one argument, without a shell.
    if (!Runtime::options().simulatedClock && SDL_OpenURL(address.c_str()) != 0) {
        Debug::LogWarning(Format("{} could not be opened: {}", address, SDL_GetError()));
    }
}

void Application::Quit() { Global<ApplicationState>().quitting = true; }
bool Application::isQuitting() { return Global<ApplicationState>().quitting; }

}  // namespace orvenfold
