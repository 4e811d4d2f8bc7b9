#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace orvenfold {

/// Saves pictures into the data folder and, on the phone, into the photo album. The caller starts the routines on a
/// component of its own; an instance exists only to run their waits.
class PhotoAlbumSaver : public MonoBehaviour {
public:
    // Raised with the file's full path when a save that was asked to has finished.
    static Event<std::string>& ScreenshotSaved();
    static Event<std::string>& ImageBytesSaved();

    /// The file is named `name`, the photo's number and the time. The second text is not used.
    static Routine SaveScreenshotToAlbum(std::string name, std::string second, bool raiseEvent);
    /// `name` is without extension. The bytes are written as they are, on every platform.
    static Routine SaveImageBytesToAlbum(List<std::uint8_t> bytes, std::string name, bool raiseEvent);
    /// False while there is no picture at the path.
    static bool NativeSaveImageToAlbum(const std::string& path);

    static int GetPhotoCounter();
    static void SetPhotoCounter(int count);
    /// Ends at time scale 0 too.
    static Routine WaitRealtimeSeconds(float seconds);

    REFLECT(PhotoAlbumSaver, MonoBehaviour)

private:
    /// On the phone, offers the file to the album until it is taken; then raises `saved`, if there is one, and
    /// removes the runner's object. A screenshot that could not be written is given up.
    static Routine HandToAlbum(Ref<PhotoAlbumSaver> runner, std::string path, bool onPhone,
                               const Event<std::string>* saved);
};

}  // namespace orvenfold
