/*
 * Has the subclass build fresh geometry for the given view and adds it there as one draw, or adds
 * nothing when the mesh stays empty. Waking fills in the default material if none is set.
 */
#include "engine/render/effects/effect_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"

namespace orvenfold {

REGISTER(EffectRenderer)

EffectRenderer::EffectRenderer(std::string_view defaultMaterial) : defaultMaterial_(defaultMaterial) {
    castShadows = receiveShadows = false;
}

void EffectRenderer::Awake() {
    if (!sharedMaterial()) SetSharedMaterial(Resources::Load<Material>(defaultMaterial_));
}

void EffectRenderer::Submit(View& view) {
    Build(mesh_, view);
    const Mesh* const mesh = mesh_.Finish();
    if (!mesh) return;
    Draw draw = NewDraw();
    draw.mesh = mesh;
    view.Add(draw);
}

}  // namespace orvenfold
