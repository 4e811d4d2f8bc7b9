#include "game/player/photo/photo_album_saver.h"

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/file.h"
#include "engine/platform/player_prefs.h"
#include "game/common/progress_keys.h"
#include "game/player/photo/photo_album.h"

namespace orvenfold {
namespace {

constexpr std::string_view photoCarrierName = "Photo Saver";
constexpr const char* photoTimestampFormat = "%Y-%m-%d_%H-%M-%S";
constexpr std::string_view photoNameSeparator = "_";
constexpr std::string_view photoFileExtension = ".png";
constexpr std::string_view screenshotLogPrefix = "Saving the screenshot ";
constexpr std::string_view photoPathSeparator = "/";
constexpr std::string_view imageBytesLogPrefix = "Saving the picture ";
constexpr float pollSeconds = 0.5f;

struct PhotoEvents {
    Event<std::string> screenshotSaved, imageBytesSaved;
};

/// The empty object whose saver runs one save's waits.
Ref<PhotoAlbumSaver> MakeRunner() { return GameObject::Create(photoCarrierName)->AddComponent<PhotoAlbumSaver>(); }

bool IsOnPhone() { return Application::platform() == RuntimePlatform::PhonePlayer; }

/// The data folder, the separator and the name. A name that would lead out of the folder is a script error.
std::string PhotoPath(std::string_view fileName) {
    Application::PathInDataFolder(fileName);  // only for its check of the name
    return Format("{}{}{}", Application::persistentDataPath(), photoPathSeparator, fileName);
}

}  // namespace

Event<std::string>& PhotoAlbumSaver::ScreenshotSaved() { return Global<PhotoEvents>().screenshotSaved; }
Event<std::string>& PhotoAlbumSaver::ImageBytesSaved() { return Global<PhotoEvents>().imageBytesSaved; }

Routine PhotoAlbumSaver::SaveScreenshotToAlbum(std::string name, std::string /*second*/, bool raiseEvent) {
    const Ref<PhotoAlbumSaver> runner = MakeRunner();
    const std::string timestamp = DateTime::Now().ToString(photoTimestampFormat);
    SetPhotoCounter(ToInt(GetPhotoCounter() + 1.0));
    const std::string fileName =
        Format("{0}{1}{2}{1}{3}{4}", name, photoNameSeparator, GetPhotoCounter(), timestamp, photoFileExtension);
    Debug::Log(Format("{}{}", screenshotLogPrefix, fileName));
    const std::string path = PhotoPath(fileName);
    const bool onPhone = IsOnPhone();
    // The file appears at the frame's end: too late for the first poll and, off the phone, for the event.
    Application::CaptureScreenshot(fileName);
    co_await HandToAlbum(runner, path, onPhone, raiseEvent ? &ScreenshotSaved() : nullptr);
}

Routine PhotoAlbumSaver::SaveImageBytesToAlbum(List<std::uint8_t> bytes, std::string name, bool raiseEvent) {
    const Ref<PhotoAlbumSaver> runner = MakeRunner();
    Debug::Log(Format("{}{}", imageBytesLogPrefix, name));
    const std::string path = PhotoPath(name.append(photoFileExtension));
    const bool onPhone = IsOnPhone();
    // Written on every platform: only the album is the phone's.
    File::WriteAllBytes(path, bytes.items());
    co_await HandToAlbum(runner, path, onPhone, raiseEvent ? &ImageBytesSaved() : nullptr);
}

Routine PhotoAlbumSaver::HandToAlbum(Ref<PhotoAlbumSaver> runner, std::string path, bool onPhone,
                                     const Event<std::string>* saved) {
    const Ref<GameObject> carrier = runner->gameObject();
    // There is no limit while the file may still come: the polling ends at the latest with the caller's coroutine.
    bool done = !onPhone;
    while (!done) {
        done = NativeSaveImageToAlbum(path);
        // A screenshot that could not be written never comes, and its failure is in the log already.
        if (!done && !Application::isCapturingScreenshot() && !File::Exists(path)) break;
        co_await runner->StartCoroutine(WaitRealtimeSeconds(pollSeconds));
    }
    if (done && saved) saved->Invoke(path);
    Destroy(carrier);
}

bool PhotoAlbumSaver::NativeSaveImageToAlbum(const std::string& path) {
    return save_image_file_to_photo_album(path.c_str());
}

int PhotoAlbumSaver::GetPhotoCounter() { return PlayerPrefs::GetInt(photoCounterKey); }
void PhotoAlbumSaver::SetPhotoCounter(int count) { PlayerPrefs::SetInt(photoCounterKey, count); }

Routine PhotoAlbumSaver::WaitRealtimeSeconds(float seconds) {
    const float endTime = Time::realtimeSinceStartup() + seconds;
    while (Time::realtimeSinceStartup() < endTime) co_await NextFrame();
}

REGISTER(PhotoAlbumSaver)

}  // namespace orvenfold
