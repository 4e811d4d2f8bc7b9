/*
 * Passes the camera's picture through the underwater shader, whose phase grows with the seconds
 * since the level loaded.
 */
#include "kits/underwater_ripple.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(UnderwaterRipple)

void UnderwaterRipple::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    // The material is made for the first picture and kept for later ones.
    if (!material_) material_ = Material::Create("shaders/underwater");
    material_->SetFloat("strength", strength);
    material_->SetFloat("phase", Time::timeSinceLevelLoad() * speed);
    Graphics::Blit(source, destination, material_);
}

}  // namespace orvenfold
