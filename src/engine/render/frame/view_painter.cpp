/*
 * Turns a view's entries into draws on the GPU. `Paint` sorts them into casters, opaque and
 * transparent things, sets a state with the camera's viewport and the values that shaders share,
 * and draws the lists in a fixed order. `Use` spares a program change when neighbouring draws have
 * equal shading, which sorting by material makes more frequent. The lists are only ever added to,
 * so a painter serves for one `Paint`.
 */
#include "engine/render/frame/view_painter.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"

namespace orvenfold {
namespace {

constexpr float log2OfE = 1.442695f;  // shaders raise 2, not e
constexpr float metresPerShadowBias = 0.2f;

// The camera's own skybox goes before the scene's. If its material has no shader the result is
// null, and the scene's sky is not tried.
const Material* SkyOf(const Camera& camera) {
    const Ref<Skybox> own = camera.GetComponent<Skybox>();
    const Material* const sky =
        own && own->enabled() && own->material ? own->material.get() : RenderSettings::skybox().get();
    return sky && sky->shader ? sky : nullptr;
}

/// A sky may bring its own ambient colours, so that changing the sky changes the light.
Color AmbientUnder(const Material* sky, ShaderName property, Color otherwise) {
    const Color own = sky ? sky->GetColor(property) : Color::clear;
    return own.a > 0 ? own : otherwise;
}

/// Under an open sky the sun lights the fog too, by as much as that sky says.
Color FogGlow(const Camera& camera, const Material* sky, const Light* sun) {
    if (!sky || !sun || camera.clearFlags != CameraClearFlags::Skybox) return Color::clear;
    // An intensity of 0.25 still gives half of the glow, and one above 1 gives no more than 1
    // does.
    return sky->GetColor("fogGlow") * Mathf::Sqrt(Mathf::Clamp01(sun->intensity));
}

// Linear fog is a line through both distances: a start of 10 and an end of 60 give a span of 50
// and the terms -0.02 and 1.2, which make 1 at 10 and 0 at 60. The other modes scale the density
// by log2(e), so that a power of 2 equals the power of e; the squared mode takes the root, because
// its term is squared together with the distance.
Vector4 FogTerms(const Atmosphere& air) {
    const float density = Mathf::Max(air.fogDensity, 0);
    const float span = Mathf::Max(air.fogEndDistance - air.fogStartDistance, 0.001f);
    switch (air.fogMode) {
        case FogMode::Linear: return {0, 0, -1 / span, air.fogEndDistance / span};
        case FogMode::Exponential: return {density * log2OfE, 0, 0, 1};
        default: return {0, density * Mathf::Sqrt(log2OfE), 0, 1};
    }
}

}  // namespace

ViewPainter::ViewPainter(GpuContext& gpu, const View& view)
    : gpu_(gpu), view_(view), camera_(view.camera()), sky_(SkyOf(camera_)) {}

void ViewPainter::Paint(const Ref<RenderTexture>& target) {
    SortEntries();
    // Set before the shadows, because `PaintShadows` works in a scope of its own and the later
    // steps need this state again.
    gpu_.SetState({target, PixelBox::Within(*target, camera_.pixelRect()), DescribeView()});
    if (view_.shadows_) PaintShadows(*view_.shadows_);

    Clear();
    PaintEntries(opaque_);
    if (sky_ && camera_.clearFlags == CameraClearFlags::Skybox) gpu_.Cover({sky_});
    // Taken between the two lists, so that transparent things can read the depth of the opaque
    // ones without finding their own in it.
    if (camera_.depthTextureMode != DepthTextureMode::None && target->depth() > 0) KeepSceneDepth();
    PaintEntries(transparent_);
}

ViewBlock ViewPainter::DescribeView() const {
    ViewBlock block;
    block.worldToCamera = view_.worldToCamera();
    block.projection = view_.projection();
    block.viewProjection = block.projection * block.worldToCamera;
    block.cameraPosition = view_.position();
    block.cameraRight = view_.right();
    block.cameraUp = view_.up();
    block.nearClip = camera_.nearClipPlane;
    block.farClip = camera_.farClipPlane;
    block.orthographic = camera_.orthographic;
    block.time = Time::timeSinceLevelLoad();
    DescribeLight(block);
    DescribeFog(block);
    if (view_.shadows_) DescribeShadows(block);
    return block;
}

void ViewPainter::DescribeLight(ViewBlock& block) const {
    const Atmosphere& air = Global<Atmosphere>();
    block.skyLight = AsLight(AmbientUnder(sky_, "ambientSky", air.ambientSkyColor), air.ambientIntensity);
    block.groundLight = AsLight(AmbientUnder(sky_, "ambientGround", air.ambientGroundColor), air.ambientIntensity);
    if (const Light* const sun = view_.sun_) {
        block.sunDirection = -sun->transform()->forward();
        block.sunLight = AsLight(sun->color, sun->intensity);
    }
}

// Reads `sun_` whenever the view has shadows, so a view with shadows must have a sun.
void ViewPainter::DescribeShadows(ViewBlock& block) const {
    const ShadowVolume& volume = *view_.shadows_;
    const ShadowVolume::Cascade &near = volume.near(), &far = volume.far();
    // Dividing by half the depth turns metres into clip units, since clip depth runs from -1 to 1:
    // a `shadowBias` of 0.05 and a half depth of 100 give 0.05 * 0.2 / 100 = 0.0001.
    const float bias = view_.sun_->shadowBias * metresPerShadowBias / volume.halfDepth();
    block.worldToShadow = Matrix4x4::Translate({0, 0, -bias}) * far.worldToClip;
    // An offset in x and y and a scale in z, which lead from the far cascade's clip coordinates to
    // the near one's. Radii of 80 and 20 give a scale of 4.
    block.nearCascade = (far.centre - near.centre).WithZ(far.radius) / near.radius;
    block.shadowTexel = 1.0f / volume.resolution();
    block.shadowStrength = Mathf::Clamp01(view_.sun_->shadowStrength);
}

void ViewPainter::DescribeFog(ViewBlock& block) const {
    const Atmosphere& air = Global<Atmosphere>();
    block.fogColor = Vector4(air.fogColor + FogGlow(camera_, sky_, view_.sun_)).xyz();
    block.horizonHaze = air.fog || camera_.heightFog;
    if (air.fog) block.fogTerms = FogTerms(air);
    if (camera_.heightFog) {
        block.heightFogTop = camera_.heightFog->top;
        block.heightFogDensity = Mathf::Max(camera_.heightFog->density, 0) * log2OfE;
    }
}

void ViewPainter::SortEntries() {
    for (const Entry& entry : view_.entries_) {
        if (entry.casts) casters_.push_back(&entry);
        if (entry.seen) (entry.queue <= RenderQueue::lastOpaque ? opaque_ : transparent_).push_back(&entry);
    }
    // Near and small things first, so that what they hide is never shaded; within a band of distances, by material.
    std::ranges::stable_sort(opaque_, {}, [](const Entry* entry) {
        // Each band is twice as wide as the one before: a distance of 5 with extents of 1 gives
        // ilogb(8) = 3, which lasts until just under 16. A ground with extents of 500 falls into
        // band 9 even at distance 0, so it is drawn late.
        const int band = std::ilogb(1 + entry->distance + entry->draw.bounds.extents.x + entry->draw.bounds.extents.z);
        return std::tuple(entry->queue, band, entry->draw.material->GetInstanceID());
    });
    std::ranges::stable_sort(transparent_, {}, [](const Entry* entry) {
        // The negated distance puts the farthest first, since blending needs what lies behind to
        // be there already.
        return std::tuple(entry->queue, entry->draw.sortingOrder, -entry->distance);
    });
    std::ranges::stable_sort(casters_, {}, [](const Entry* entry) { return entry->draw.material->GetInstanceID(); });
}

void ViewPainter::PaintShadows(const ShadowVolume& volume) {
    const GpuContext::Scope scope(gpu_);
    for (const int index : {0, 1}) {
        const ShadowVolume::Cascade& cascade = index == 0 ? volume.near() : volume.far();
        const float texel = 2 * cascade.radius / volume.resolution();
        gpu_.BeginShadowCascade(index, volume.resolution(), cascade.worldToClip);
        for (const Entry* const entry : casters_) {
            const Draw& draw = entry->draw;
            // Compares the box's half diagonal with one texel: a radius of 32 at a resolution of
            // 1024 makes texels of 64 / 1024 = 0.0625.
            const bool isTooSmall = draw.bounds.extents.sqrMagnitude() < texel * texel;
            if (isTooSmall || (index == 0 && !draw.nearShadow)) continue;
            if (!GeometryUtility::TestPlanesAABB(cascade.planes, draw.bounds)) continue;
            const Program& program = Use({draw.material, 0, {.shadowCaster = true}, draw.overrides}, draw.owner);
            gpu_.Draw(program, *draw.mesh, draw.subMesh, draw.localToWorld);
        }
    }
}

void ViewPainter::Clear() {
    if (camera_.clearFlags == CameraClearFlags::Nothing) return;
    // With a skybox the background colour is still laid down, and it shows if there turns out to
    // be no sky.
    gpu_.Clear(camera_.clearFlags == CameraClearFlags::Depth ? std::nullopt : std::optional(camera_.backgroundColor));
}

void ViewPainter::PaintEntries(std::span<const Entry* const> entries) {
    // Shadows or the sky may have put another program in force since the last `Use`, so the first
    // draw has to ask for its own again.
    inUse_ = {};
    const bool inverted = GL::invertCulling();
    for (const Entry* const entry : entries) {
        const Draw& draw = entry->draw;
        const PointLights::Choice lights =
            draw.pointLit ? view_.pointLights().ChooseFor(draw.bounds, draw.layer) : PointLights::Choice();
        const Features features = FeaturesFor(draw, lights.count);
        for (int pass = 0; pass < std::ssize(draw.material->shader->passes()); ++pass) {
            const Program& program = Use({draw.material, pass, features, draw.overrides}, draw.owner);
            // The lights are not part of `Shading`, so draws that share a program can still need
            // different ones.
            if (lights.count > 0) program.SetPointLights(lights.places, lights.colors);
            gpu_.Draw(program, *draw.mesh, draw.subMesh, draw.localToWorld, inverted);
        }
    }
}

/// Shaders read a copy, since they cannot read the buffer that they are tested against.
void ViewPainter::KeepSceneDepth() {
    DrawState state = gpu_.state();
    const RenderTexture& target = *state.target;
    Ref<RenderTexture>& copy = camera_.depthTexture_;
    if (!copy || copy->width() != target.width() || copy->height() != target.height()) {
        copy = New<RenderTexture>(target.width(), target.height(), target.depth());
    }
    gpu_.Copy(target, state.viewport, *copy, state.viewport, GL_DEPTH_BUFFER_BIT);
    state.sceneDepth = copy;
    gpu_.SetState(std::move(state));
}

// One light runs the variant for two, and three the one for four; the entry left over is black and
// adds nothing.
Features ViewPainter::FeaturesFor(const Draw& draw, int pointLights) const {
    Features features{.heightFog = camera_.heightFog.has_value(), .dissolve = draw.dissolve};
    features.shadows = draw.receiveShadows && view_.shadows_ && view_.shadows_->Covers(draw.bounds);
    features.softShadows =
        features.shadows && view_.sun_->shadows == LightShadows::Soft && QualitySettings::current().softShadows;
    // Counts are rounded up to even: every variant is a pause when it is first compiled.
    features.pointLights = pointLights + pointLights % 2;
    return features;
}

const Program& ViewPainter::Use(const Shading& shading, const Object* owner) {
    // `inUse_` starts out empty, so the first real shading differs from it and sets `program_`
    // before it is read.
    if (std::exchange(inUse_, shading) != shading) program_ = &gpu_.Use(shading, owner);
    return *program_;
}

}  // namespace orvenfold
