/*
 * Copies a picture into the album folder under the application's data folder. The source must
 * exist, be readable and decode as PNG before anything is written. The result reports those
 * checks, not the write.
 */
#include "game/player/photo/photo_album.h"

#include <filesystem>

#include "engine/core/content.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/render/files/png.h"

namespace orvenfold {
namespace {

// Decodes the whole picture just to see whether it can be, and drops the result. Only a
// ContentError counts as a no; other exceptions pass through.
bool IsPicture(std::string_view bytes, const std::string& fileName) {
    try {
        DecodePng(bytes, fileName);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

bool CopyIntoAlbum(const std::filesystem::path& photo) {
    Debug::Log(Format("###### This is the file path being passed: {}", photo.string()));
    if (!File::Exists(photo)) {
        Debug::Log("###### Early exit - file doesn't exist");
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(photo);
    if (!bytes || !IsPicture(*bytes, photo)) return false;

    Debug::Log("###### Trying to write image");
    try {
        // Only the file name is kept, so photos of the same name from different folders share one
        // target path.
        File::WriteAllText(Application::PathInDataFolder((albumFolderName / photo.filename()).string()), *bytes);
    } catch (const FileError&) {
        // The phone's album takes the picture in the background and tells no one how that went; nor does this.
    }
    return true;
}

}  // namespace
}  // namespace orvenfold

// The pointer becomes a filesystem path here, so it must point to a null-terminated string.
bool save_image_file_to_photo_album(const char* path) { return orvenfold::CopyIntoAlbum(path); }
