#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace orvenfold {

/// Everything that is switched on and takes part in the picture, and the frame's round of the cameras.
class RenderWorld {
public:
    RenderWorld();

    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Renderer> renderers;
    Roster<Scenery> scenery;
    std::vector<Ref<Camera>> rendering;  ///< Each was called from the one before.

    /// The brightest directional light, or null.
    const Light* FindSun();

private:
    void RenderFrame();
    void SmoothEdges();
    void SettleVisibility();

    Ref<Material> smoothing_;
};

}  // namespace orvenfold
