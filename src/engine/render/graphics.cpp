/*
 * Draws a source texture over a whole target by handing the active context one covering draw for
 * each chosen pass of a material. The short form uses a shared copy material. The source travels
 * in overrides made for the call, so the material keeps its own main texture.
 */
#include "engine/render/graphics.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/render/frame/picture_target.h"

namespace orvenfold {
namespace {

struct CopyMaterial {
    Ref<Material> material = Material::Create("shaders/copy");
};

}  // namespace

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
    Blit(source, destination, Global<CopyMaterial>().material);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int pass) {
    const int passCount = material->shader->passes().size();
    // Checked before the context is looked up, so a bad pass throws even when headless.
    if (pass >= passCount) throw ArgumentError(Format("{} has no pass {}", material->shader->DebugName(), pass));
    if (source && source == destination) throw ArgumentError("a texture cannot be drawn into itself");
    GpuContext* const gpu = GpuContext::Active();
    if (!gpu) return;

    PropertyBlock overrides;
    overrides.Set(Material::mainTextureName, source);
    const GpuContext::Scope scope(*gpu);
    gpu->SetTarget(destination ? destination : PictureTarget());
    // With three passes, pass -1 draws 0, 1 and 2 in order, and pass 1 draws only the second.
    for (int i = 0; i < passCount; ++i) {
        if (pass < 0 || pass == i) gpu->Cover({.material = material.get(), .pass = i, .overrides = &overrides});
    }
}

}  // namespace orvenfold
