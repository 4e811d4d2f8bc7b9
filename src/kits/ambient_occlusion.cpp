/*
 * Darkens a picture in up to three passes of one material: the shade is measured from the source
 * at half size, blurred unless blurring is off, then drawn with the source into the destination.
 * The settings are sent on each call, so a change shows in the next picture.
 */
#include "kits/ambient_occlusion.h"

#include "engine/render/graphics.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr int measuringPass = 0, blurringPass = 1, shadingPass = 2;

}  // namespace

REGISTER(AmbientOcclusion)

void AmbientOcclusion::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!material_) material_ = Material::Create("shaders/ambient_occlusion");
    material_->SetFloat("radius", radius);
    material_->SetFloat("intensity", intensity);
    // Low is 0 and gives 2 pairs, so 4 samples; Highest is 3 and gives 8.
    material_->SetFloat("pairs", 2 * (static_cast<float>(quality) + 1));
    material_->SetFloat("keepEdges", blur == OcclusionBlur::KeepEdges);
    material_->SetFloat("alone", showOcclusionOnly);

    // The shade is soft, so half the picture's size is enough for it.
    const auto drawSmall = [&](const Ref<RenderTexture>& from, int pass) {
        Ref<RenderTexture> small = RenderTexture::GetTemporary(source->width() / 2, source->height() / 2);
        Graphics::Blit(from, small, material_, pass);
        return small;
    };
    Ref<RenderTexture> shade = drawSmall(source, measuringPass);
    // The blur has read the old texture by the time `exchange` hands it back for release.
    if (blur != OcclusionBlur::None)
        RenderTexture::ReleaseTemporary(std::exchange(shade, drawSmall(shade, blurringPass)));

    material_->SetTexture("shade", shade);
    Graphics::Blit(source, destination, material_, shadingPass);
    // The material outlives the temporary texture, so it lets go of it first.
    material_->SetTexture("shade", nullptr);
    RenderTexture::ReleaseTemporary(shade);
}

}  // namespace orvenfold
