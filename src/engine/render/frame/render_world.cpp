/*
 * Runs the cameras' part of a frame. The constructor schedules `RenderFrame`, which blackens the
 * picture, renders the cameras, smooths the finished picture if the quality settings ask for it,
 * and last tells renderers whose visibility has changed. Without a GPU context, clearing and
 * smoothing are left out.
 */
#include "engine/render/frame/render_world.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/render/frame/picture_target.h"
#include "engine/render/graphics.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"

namespace orvenfold {
namespace {

void ClearPicture(GpuContext& gpu) {
    const GpuContext::Scope scope(gpu);
    gpu.SetTarget(PictureTarget());
    gpu.Clear(Color::black);
}

}  // namespace

START_WITH_RUNTIME(RenderWorld)

RenderWorld::RenderWorld() {
    Global<Stages>().Schedule(Stage::Cameras, [this] { RenderFrame(); });
}

const Light* RenderWorld::FindSun() {
    const Light* sun = nullptr;
    lights.ForEach([&](const Light& light) {
        // Of equally bright lights the first stays, since only a brighter one replaces it.
        if (light.type == LightType::Directional && (!sun || light.intensity > sun->intensity)) sun = &light;
    });
    return sun;
}

void RenderWorld::RenderFrame() {
    GpuContext* const gpu = GpuContext::Active();
    if (gpu) ClearPicture(*gpu);
    for (const Ref<Camera>& camera : Camera::allCameras()) {
        // Rendering one camera runs scripts that may destroy or switch off another, hence the test
        // just before each.
        if (camera && camera->isActiveAndEnabled()) Guard(camera.get(), [&] { camera->Render(); });
    }
    if (gpu && !cameras.empty() && QualitySettings::current().antiAliasing) SmoothEdges();
    SettleVisibility();
}

void RenderWorld::SmoothEdges() {
    if (!smoothing_) smoothing_ = Material::Create("shaders/smooth_edges");
    const Ref<RenderTexture> picture = PictureTarget();
    // The blit writes to the picture, so it has to read from a copy.
    const Ref<RenderTexture> jagged = RenderTexture::GetTemporary(picture->width(), picture->height());
    GpuContext::Active()->Copy(*picture, PixelBox::Of(*picture), *jagged, PixelBox::Of(*jagged));
    Graphics::Blit(jagged, picture, smoothing_);
    RenderTexture::ReleaseTemporary(jagged);
}

void RenderWorld::SettleVisibility() {
    renderers.ForEach([](Renderer& renderer) {
        // Must follow the last camera, as it also resets the mark for the next frame. A renderer
        // seen in the last frame but not in this one has `visible_` go from true to false and gets
        // `OnBecameInvisible`; without a change there is no message.
        const bool seen = std::exchange(renderer.seenThisFrame_, false);
        if (std::exchange(renderer.visible_, seen) == seen) return;
        renderer.gameObject()->Notify(seen ? &Messages::OnBecameVisible : &Messages::OnBecameInvisible,
                                      Audience::Awake);
    });
}

}  // namespace orvenfold
