#pragma once

#include "engine/render/gpu/gpu_context.h"

namespace orvenfold {

/// The texture that holds the picture, with every waiting overlay triangle drawn into it.
Ref<RenderTexture> PictureTarget();

/// The state for drawing into the picture in pixels, counted from its top left or its bottom left corner.
DrawState PixelSpace(const Ref<RenderTexture>& picture, bool yRunsDown);

}  // namespace orvenfold
