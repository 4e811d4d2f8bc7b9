/*
 * Draws two save buttons and reports each save once the album's events come back. A press only
 * starts a coroutine; the listeners added at the start set the flags that the GUI then reads. The
 * flags are not cleared here, so a confirmation stays after its first save.
 */
#include "game/showcase/photo_test_screen.h"

#include "engine/render/texture.h"
#include "engine/ui/immediate/gui_layout.h"
#include "game/player/photo/photo_album_saver.h"

namespace orvenfold {
namespace {

constexpr GUILayoutOptions largeButton{.width = 200, .height = 80};

}  // namespace

REGISTER(PhotoPluginTestButton)

void PhotoPluginTestButton::onScreenshotSaved(const std::string& path) {
    Debug::Log("Screenshot saved to " + path);
    screenshotSaved = true;
}

void PhotoPluginTestButton::onImageSaved(const std::string& path) {
    Debug::Log(Format("{} saved to {}", testImage->name, path));
    imageSaved = true;
}

// The flag must span a wait: set and cleared in one go, no GUI call would see it.
Routine PhotoPluginTestButton::hideControlsForFrame() {
    hideControls = true;
    co_await WaitForEndOfFrame();
    hideControls = false;
}

void PhotoPluginTestButton::Start() {
    PhotoAlbumSaver::ScreenshotSaved().AddListener(this, &PhotoPluginTestButton::onScreenshotSaved);
    PhotoAlbumSaver::ImageBytesSaved().AddListener(this, &PhotoPluginTestButton::onImageSaved);
}

// The album's events are reached through static calls and do not belong to this object, so its
// listeners are taken off as it goes.
void PhotoPluginTestButton::OnDestroy() {
    PhotoAlbumSaver::ScreenshotSaved().RemoveListeners(this);
    PhotoAlbumSaver::ImageBytesSaved().RemoveListeners(this);
}

void PhotoPluginTestButton::OnGUI() {
    GUILayout::Label("Photo test");
    // The heading above is still drawn while the controls are hidden.
    if (hideControls) return;

    if (GUILayout::Button("Save a screenshot", largeButton)) {
        StartCoroutine(PhotoAlbumSaver::SaveScreenshotToAlbum("TestScreenshot", "Orvenfold", true));
        StartCoroutine(hideControlsForFrame());
    }
    if (screenshotSaved) GUILayout::Label("The screenshot is in the album");

    GUILayout::Space(40);
    // From here on the image must be set, since its name is read at each GUI call.
    GUILayout::Label(testImage);
    if (GUILayout::Button("Save " + testImage->name, largeButton)) {
        StartCoroutine(PhotoAlbumSaver::SaveImageBytesToAlbum(testImage->EncodeToPNG(), "TestImage", true));
    }
    if (imageSaved) GUILayout::Label(testImage->name + " is in the album");
}

}  // namespace orvenfold
