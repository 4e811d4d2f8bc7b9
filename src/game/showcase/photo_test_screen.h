#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class Texture2D;

/// Tries out the photo album: one button saves a screenshot into it, another a given image.
class PhotoPluginTestButton : public MonoBehaviour {
public:
    Ref<Texture2D> testImage;

    bool screenshotSaved = false, imageSaved = false;
    bool hideControls = false;

    void onScreenshotSaved(const std::string& path);
    void onImageSaved(const std::string& path);
    /// Keeps the buttons out of the screenshot.
    Routine hideControlsForFrame();

    REFLECT(PhotoPluginTestButton, MonoBehaviour, testImage, screenshotSaved, imageSaved, hideControls,
            onScreenshotSaved, onImageSaved, hideControlsForFrame)

private:
    void Start();
    void OnDestroy();
    void OnGUI();
};

}  // namespace orvenfold
