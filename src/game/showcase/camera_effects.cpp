/*
 * Sets a camera's depth texture mode, and filters its picture through a material. OnRenderImage
 * chains one to three blits, each reading what the one before it wrote, with the last going to the
 * destination. The pictures in between are pooled textures, handed back when the method returns.
 */
#include "game/showcase/camera_effects.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace orvenfold {
namespace {

/// A render texture of the screen's size, on loan from the pool.
struct ScratchPicture {
    ScratchPicture() = default;
    // A copy would hand the same texture back to the pool twice.
    ScratchPicture(const ScratchPicture&) = delete;
    ~ScratchPicture() { RenderTexture::ReleaseTemporary(texture); }

    const Ref<RenderTexture> texture = RenderTexture::GetTemporary(Screen::width(), Screen::height());
};

}  // namespace

REGISTER(CameraDepthTextureSwitch, MaterialPassEffectBase, MaterialPassEffect, MaterialPassEffect2)

void CameraDepthTextureSwitch::OnEnable() { GetComponent<Camera>()->depthTextureMode = DepthTextureMode::Depth; }

void CameraDepthTextureSwitch::OnDisable() { GetComponent<Camera>()->depthTextureMode = DepthTextureMode::None; }

void MaterialPassEffectBase::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!effectEnabled) {
        Graphics::Blit(source, destination);
        return;
    }
    const ScratchPicture first, second;
    Ref<RenderTexture> input = source;
    const auto passInto = [&](const Ref<RenderTexture>& output) {
        Graphics::Blit(input, output, effectMaterial);
        input = output;
    };
    // Mode 0 goes source, first, second, destination; mode 1 goes source, first, destination; mode
    // 2 goes straight from source to destination.
    if (passMode == 0 || passMode == 1) passInto(first.texture);
    if (passMode == 0) passInto(second.texture);
    passInto(destination);
}

void MaterialPassEffect2::setStrength(float value) { effectMaterial->SetFloat("strength", value); }

}  // namespace orvenfold
