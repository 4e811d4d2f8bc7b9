/*
 * Takes one camera through its picture. The constructor puts the camera on the stack of those
 * being rendered; `Run` builds a view, splits the renderers into those seen and those whose shadow
 * alone may show, and hands them to a `ViewPainter` between the messages to scripts. Without a GPU
 * context culling, messages and image effects still run, but nothing is drawn.
 */
#include "engine/render/frame/camera_pass.h"

#include "engine/core/global.h"
#include "engine/render/frame/picture_target.h"
#include "engine/render/frame/view_painter.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

CameraPass::CameraPass(Camera& camera) : camera_(camera), world_(Global<RenderWorld>()), gpu_(GpuContext::Active()) {
    // The check comes before the push: if it throws, the destructor does not run, so there must be
    // nothing on the stack for it to pop.
    if (std::ranges::find(world_.rendering, Ref<Camera>(&camera)) != world_.rendering.end()) {
        throw RecursionError("the camera is already rendering");
    }
    world_.rendering.emplace_back(&camera);
}

void CameraPass::Run() {
    std::optional<GpuContext::Scope> scope;
    if (gpu_) scope.emplace(*gpu_);

    // `OnPreCull` comes before the size check and the view, so what it changes on the camera still
    // counts in this pass.
    Tell(&Messages::OnPreCull);
    if (camera_.pixelWidth() < 1 || camera_.pixelHeight() < 1) return;
    View view(camera_, world_.FindSun(), ShadowDistance());
    if (!view.worldToCamera().IsFinite() || !view.projection().IsFinite()) {
        Debug::LogError("nothing is drawn, because its view or projection is not finite", &camera_);
        return;
    }

    Cull(view);
    for (const Renderer* const renderer : seen_) {
        // An earlier message in this loop may have switched off a renderer that culling had let
        // through.
        if (renderer->isActiveAndEnabled())
            renderer->gameObject()->Notify(&Messages::OnWillRenderObject, Audience::Running);
    }
    Tell(&Messages::OnPreRender);
    if (gpu_) Paint(view);
    Tell(&Messages::OnPostRender);
    ApplyImageEffects();
}

void CameraPass::Tell(Message<> message) const { camera_.gameObject()->Notify(message, Audience::Running); }

/// A mirror's picture is small and rippled, so shadows in it are not worth drawing the casters again.
float CameraPass::ShadowDistance() const {
    // This pass is on the stack already, so a second entry means that it was started during
    // another camera's rendering.
    const bool isMirror = world_.rendering.size() > 1;
    return gpu_ && !isMirror ? QualitySettings::shadowDistance() : 0;
}

void CameraPass::Cull(const View& view) {
    world_.renderers.ForEach([&](Renderer& renderer) {
        const int layer = renderer.gameObject()->layer();
        if (!camera_.cullingMask.Contains(layer)) return;
        const Bounds box = renderer.bounds();
        if (!IsWithinLayerDistance(layer, box, view)) return;

        if (view.Sees(box)) {
            // Stays set until `RenderWorld::SettleVisibility` clears it, so it is enough that one
            // camera sees the renderer.
            renderer.seenThisFrame_ = true;
            seen_.push_back(&renderer);
        } else if (renderer.castShadows && view.SeesShadowOf(box)) {
            casters_.push_back(&renderer);
        }
    });
}

// A layer without an entry, or with one of 0 or less, has no limit. Otherwise the box's nearest
// depth decides: centred 50 ahead with extents of 2, and viewed along z, it gives 50 - 2 = 48,
// which passes a limit of 48 but not one of 47.
bool CameraPass::IsWithinLayerDistance(int layer, const Bounds& box, const View& view) const {
    const float limit = layer < camera_.layerCullDistances.size() ? camera_.layerCullDistances[layer] : 0;
    if (limit <= 0) return true;
    const float depth = Vector3::Dot(box.center - view.position(), view.forward());
    return depth - Vector3::Dot(box.extents, Vector3::Abs(view.forward())) <= limit;
}

void CameraPass::Paint(View& view) {
    for (const auto* const renderers : {&seen_, &casters_}) {
        for (Renderer* const renderer : *renderers) {
            if (renderer->isActiveAndEnabled()) Guard(renderer, [&] { renderer->Submit(view); });
        }
    }
    world_.scenery.ForEach([&](Scenery& scenery) {
        if (camera_.cullingMask.Contains(scenery.gameObject()->layer())) Guard(&scenery, [&] { scenery.Submit(view); });
    });
    world_.lights.ForEach([&](Light& light) { Guard(&light, [&] { light.SubmitFlare(view); }); });
    ViewPainter(*gpu_, view).Paint(camera_.targetTexture ? camera_.targetTexture : PictureTarget());
}

/// The effects run in a headless run too, on textures that never get any pixels.
void CameraPass::ApplyImageEffects() {
    List<Ref<Component>> effects = camera_.GetComponents<Component>();
    effects.RemoveAll([](const auto& effect) { return !effect->Handles(&Messages::OnRenderImage, Audience::Running); });
    if (effects.empty()) return;

    const Ref<RenderTexture> target = camera_.targetTexture ? camera_.targetTexture : PictureTarget();
    const PixelBox box = PixelBox::Within(*target, camera_.pixelRect());
    Ref<RenderTexture> source = RenderTexture::GetTemporary(box.width, box.height);
    Ref<RenderTexture> destination = RenderTexture::GetTemporary(box.width, box.height);
    if (gpu_) gpu_->Copy(*target, box, *source, PixelBox::Of(*source));
    for (const Ref<Component>& effect : effects) {
        if (!effect || !effect->isActiveAndEnabled()) continue;
        // An effect that fails before it draws then leaves the picture as it was.
        if (gpu_) gpu_->Copy(*source, PixelBox::Of(*source), *destination, PixelBox::Of(*destination));
        effect->Notify(&Messages::OnRenderImage, Audience::Running, source, destination);
        // The result becomes the next effect's input. A skipped effect does not swap, so after the
        // loop `source` holds the latest picture, even if no effect ran.
        std::swap(source, destination);
    }
    if (gpu_) gpu_->Copy(*source, PixelBox::Of(*source), *target, box);
    RenderTexture::ReleaseTemporary(source);
    RenderTexture::ReleaseTemporary(destination);
}

}  // namespace orvenfold
