#pragma once

#include "engine/render/material.h"

namespace orvenfold {

/// Whole-picture drawing, for `OnRenderImage`. An unset destination is the picture. Headless, nothing is drawn.
struct Graphics {
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination);
    /// The source becomes the material's main texture for the draw. Pass -1 runs every pass.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                     int pass = -1);
};

}  // namespace orvenfold
