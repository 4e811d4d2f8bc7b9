#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace orvenfold {

/// Raises `ContentError`, naming the file.
Ref<Texture2D> DecodePng(std::string_view bytes, const std::string& fileName);
List<uint8_t> EncodePng(const Texture2D& texture);

}  // namespace orvenfold
