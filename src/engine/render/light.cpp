/*
 * Keeps the light listed in the shared render world while it is enabled, and submits its flare to
 * a view on request.
 */
#include "engine/render/light.h"

#include "engine/render/frame/render_world.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Light)

void Light::SubmitFlare(View& view) {
    if (!flare) return;
    // Intensity becomes the tint's alpha, held to 0..1: 0.4 stays 0.4, and 3 gives 1.
    const Color tint = color.WithAlpha(Mathf::Clamp01(intensity));
    flarePainter_.Submit(view, *flare, *this, type == LightType::Directional, tint);
}

void Light::OnEnable() { Global<RenderWorld>().lights.Add(*this); }

void Light::OnDisable() { Global<RenderWorld>().lights.Remove(*this); }

}  // namespace orvenfold
