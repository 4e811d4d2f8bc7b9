#pragma once

#include "engine/render/texture.h"

namespace orvenfold {

/// The texture that a map of layers describes: gradients, noise, checks and shapes. Raises `ContentError`.
Ref<Texture2D> PaintTexture(const Node& node, Reader& reader);

/// A texture's `size`: one number for a square, or width and height. Raises `ContentError`.
std::pair<int, int> ReadTextureSize(const Node& node, Reader& reader);

}  // namespace orvenfold
