/*
 * Gathers overlay triangles into batches and paints them onto one render texture of the screen's
 * size, which screenshots then read back. DrawOverlay appends to the pending batch while texture
 * and clip stay the same; a change of either, or a request for the target, draws what is pending
 * first, so the order of the calls is kept. At Stage::Present the rest is flushed and the
 * screenshots that were asked for are written. Without an active GPU context nothing is batched
 * and captures come out black.
 */
#include "engine/render/picture.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/platform/file.h"
#include "engine/platform/screen.h"
#include "engine/render/frame/picture_target.h"
#include "engine/render/material.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

/// Overlay triangles that share a texture and a clip rectangle, waiting to be drawn together.
struct OverlayBatch {
    Ref<Texture> texture;
    std::optional<Rect> clip;
    List<Vector3> positions;
    List<Vector2> uv;
    List<Color32> colors;
    List<int> triangles;
};

class PictureState {
public:
    PictureState() {
        Global<Stages>().Schedule(Stage::Present, [this] { FinishFrame(); });
    }

    Ref<RenderTexture> Target();
    OverlayBatch& BatchFor(const Ref<Texture>& texture, std::optional<Rect> clip);

    std::vector<std::string> screenshotPaths;

private:
    void DrawBatch();
    void FinishFrame();

    Ref<RenderTexture> target_;
    OverlayBatch batch_;
    Ref<Mesh> mesh_ = New<Mesh>();
    Ref<Material> material_;
};

// Flushes the pending batch before handing the target out, so whatever the caller draws next lies
// over the overlay so far, and whatever it reads includes it.
Ref<RenderTexture> PictureState::Target() {
    if (!target_ || target_->width() != Screen::width() || target_->height() != Screen::height()) {
        target_ = New<RenderTexture>(Screen::width(), Screen::height(), 24);
    }
    // The target has to be in place by now, because DrawBatch draws into target_ without checking
    // it.
    if (!batch_.triangles.empty()) DrawBatch();
    return target_;
}

OverlayBatch& PictureState::BatchFor(const Ref<Texture>& texture, std::optional<Rect> clip) {
    if (texture != batch_.texture || clip != batch_.clip) {
        // Called for its flush: the pending triangles still need the old texture and clip, which
        // the next line replaces.
        Target();
        batch_ = {texture, clip};
    }
    return batch_;
}

void PictureState::DrawBatch() {
    // Taking the batch out leaves batch_ empty, so the same triangles cannot be drawn twice.
    OverlayBatch batch = std::exchange(batch_, {});
    mesh_->SetVertices(std::move(batch.positions));
    mesh_->SetUv(std::move(batch.uv));
    mesh_->SetColors32(std::move(batch.colors));
    mesh_->SetTriangles(std::move(batch.triangles));
    if (!material_) material_ = Material::Create("shaders/overlay");
    material_->SetMainTexture(batch.texture);

    GpuContext& gpu = *GpuContext::Active();
    const GpuContext::Scope scope(gpu);
    gpu.SetState(PixelSpace(target_, false));
    if (batch.clip) gpu.Clip(PixelBox::Within(*target_, *batch.clip));
    gpu.Draw(gpu.Use({material_.get()}), *mesh_, 0, Matrix4x4::identity);
    material_->SetMainTexture(nullptr);  // else it keeps the last texture drawn, and a scene's letters, for good
}

void PictureState::FinishFrame() {
    // Without a GPU context, paths stay queued for a later frame, except in a headless run, which
    // writes its black picture now.
    if (!Picture::isDrawn() && !Runtime::options().headless) return;
    if (Picture::isDrawn()) Target();
    // The queue is emptied before saving, so a path that fails is not tried again on the next
    // frame.
    for (const std::string& path : std::exchange(screenshotPaths, {})) Picture::Save(path);
}

}  // namespace

START_WITH_RUNTIME(PictureState)

Ref<RenderTexture> PictureTarget() { return Global<PictureState>().Target(); }

// Maps one unit to one pixel. In a picture 600 high, y = 0 is the bottom edge, or the top edge
// when yRunsDown swaps the two.
DrawState PixelSpace(const Ref<RenderTexture>& picture, bool yRunsDown) {
    const float width = picture->width(), height = picture->height();
    DrawState state{picture, PixelBox::Of(*picture)};
    state.view.projection = Matrix4x4::Ortho(0, width, yRunsDown ? height : 0, yRunsDown ? 0 : height, -1, 1);
    state.view.viewProjection = state.view.projection;
    state.view.time = Time::timeSinceLevelLoad();
    return state;
}

bool Picture::isDrawn() { return GpuContext::Active() != nullptr; }

void Picture::DrawOverlay(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                          const Ref<Texture>& texture, std::optional<Rect> clip) {
    if (!isDrawn()) return;
    for (const int index : triangles) CheckIndex(index, vertices.size());
    const auto isFinite = [](const OverlayVertex& vertex) { return Vector3(vertex.position).IsFinite(); };
    // One corner that is NaN or infinite drops the whole call, before anything of it reaches the
    // shared batch.
    if (!std::ranges::all_of(vertices, isFinite)) return;

    OverlayBatch& batch = Global<PictureState>().BatchFor(texture, clip);
    // Indices count from this call's first vertex, so they shift by the vertices already batched:
    // with 4 there, index 2 becomes 6. Adding the vertices first would spoil that base.
    for (const int index : triangles) batch.triangles.Add(batch.positions.size() + index);
    for (const OverlayVertex& vertex : vertices) {
        batch.positions.Add(vertex.position);
        batch.uv.Add(vertex.uv);
        batch.colors.Add(vertex.color);
    }
}

Ref<Texture2D> Picture::Capture() {
    const Ref<Texture2D> pixels = PictureTarget()->ReadPixels();
    // RGB24 has no alpha, so what blending left in the target's alpha cannot make the screenshot
    // see-through.
    Ref<Texture2D> opaque = New<Texture2D>(pixels->width(), pixels->height(), TextureFormat::RGB24, false);
    opaque->SetPixels32(pixels->GetPixels32());
    return opaque;
}

bool Picture::Save(const std::string& path) {
    return Guard(nullptr, [&] { File::WriteAllBytes(path, Capture()->EncodeToPNG().items()); });
}

void Picture::SaveAtFrameEnd(std::string path) { Global<PictureState>().screenshotPaths.push_back(std::move(path)); }

bool Picture::isAwaited() { return !Global<PictureState>().screenshotPaths.empty(); }

}  // namespace orvenfold
