#pragma once

#include <string_view>

namespace orvenfold {

/// The photo album's folder within the data folder.
inline constexpr std::string_view albumFolderName = "album";

}  // namespace orvenfold

/// Copies the picture at a UTF-8 path into the photo album. False when there is no such file or it is no picture; true
/// says nothing of how the copy went.
extern "C" bool save_image_file_to_photo_album(const char* path);
