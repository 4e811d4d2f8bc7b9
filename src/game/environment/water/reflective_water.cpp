/*
 * Scrolls the waves of a water material each frame and, just before a camera draws the surface,
 * renders the pictures its shader needs. The lesser of what the shader offers and what the
 * component asks for decides whether there is a reflection, a refraction as well, or neither. Each
 * viewer gets offscreen cameras of its own, while the one pair of textures is shared and filled
 * again for each viewer. The cameras and textures are made on demand and destroyed when the
 * component is disabled.
 */
#include "game/environment/water/reflective_water.h"

#include <cmath>

#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "game/environment/water/water_names.h"
#include "game/environment/water/waves.h"

namespace orvenfold {
namespace {

constexpr int waterLayer = 4;
constexpr int targetDepthBits = 16;

// One state for each water class, so a render under way in `ReflectiveWater` doesn't hold up
// `ReflectiveWater2`.
template <class Water>
struct ClassState {
    bool renderingInProgress = false;
};

// A tag that is neither of the two known values counts as basic water, as does a device without
// render textures.
WaterSurfaceMode detectSupportedMode(const Material& material) {
    if (!SystemInfo::supportsRenderTextures()) return WaterSurfaceMode::Basic;
    const std::string offered = material.GetTag(waterModeTag);
    if (offered == refractionTagValue) return WaterSurfaceMode::ReflectionAndRefraction;
    return offered == reflectionTagValue ? WaterSurfaceMode::Reflection : WaterSurfaceMode::Basic;
}

void copyCameraSettings(const Camera& source, Camera& target) {
    target.clearFlags = source.clearFlags;
    target.backgroundColor = source.backgroundColor;
    if (source.clearFlags == CameraClearFlags::Skybox) {
        // The copy is used without a check, as `EnsureCamera` gives each offscreen camera a
        // `Skybox`. It is switched off when the viewer has no sky material of its own.
        const Ref<Skybox> sky = source.GetComponent<Skybox>(), copy = target.GetComponent<Skybox>();
        copy->SetEnabled(sky && sky->material);
        if (copy->enabled()) copy->material = sky->material;
    }
    target.farClipPlane = source.farClipPlane;
    target.nearClipPlane = source.nearClipPlane;
    target.orthographic = source.orthographic;
    target.fieldOfView = source.fieldOfView;
    target.SetAspect(source.aspect());
    target.orthographicSize = source.orthographicSize;
}

void AnnounceMode(WaterSurfaceMode mode) {
    // A mode below the enum's range leaves the keywords as they were. Otherwise one of the three
    // is on and the other two are off.
    if (mode < WaterSurfaceMode::Basic) return;
    SetKeyword(basicWaterKeyword, mode == WaterSurfaceMode::Basic);
    SetKeyword(reflectionKeyword, mode == WaterSurfaceMode::Reflection);
    SetKeyword(refractionKeyword, mode == WaterSurfaceMode::ReflectionAndRefraction);
}

}  // namespace

REGISTER(ReflectiveWaterBase, ReflectiveWater, ReflectiveWater2)

void ReflectiveWaterBase::Update() {
    const Ref<Material> material = SurfaceMaterialOf(*this);
    if (!material) return;

    const float scale = material->GetFloat(waveScaleName);
    // The second layer of waves gets a different scale on each axis: a scale of 0.1 gives (0.1,
    // 0.1, 0.04, 0.045).
    const Vector4 scales{scale, scale, 0.4f * scale, 0.45f * scale};
    const Vector4 rates = Vector4::Scale(material->GetVector(waveSpeedName), scales);
    const double age = static_cast<double>(Time::timeSinceLevelLoad()) / waveTimeUnit;
    Vector4 offset;
    // Whole repeats are dropped, leaving -0.5 to 0.5, so 2.75 becomes -0.25. Working in double
    // until then keeps the fraction exact enough when the level has run for long.
    for (int i = 0; i < 4; ++i) offset[i] = static_cast<float>(std::remainder(rates[i] * age, 1.0));

    material->SetVector(waveOffsetName, offset);
    material->SetVector(waveScaleVectorName, scales);
    WavesScrolled(*material, offset, scales);
}

void ReflectiveWaterBase::OnWillRenderObject() {
    const Ref<Material> material = SurfaceMaterialOf(*this);
    const Ref<Camera> viewer = Camera::current();
    // Rendering a mirror can bring another surface of the same class back into this method, and
    // the shared flag ends that call here.
    if (!material || !GetComponent<Renderer>()->enabled() || !viewer || renderingInProgress()) return;
    const RenderUnderWay underWay(renderingInProgress());

    // This has to come before the cameras are chosen, because `effectiveMode` reads it.
    supportedMode = detectSupportedMode(*material);
    Ref<Camera> mirror, diver;
    ensureOffscreenCameras(viewer, mirror, diver);

    const MirrorPlane plane(*transform(), clipOffset, nearPlaneRule());
    // The light count is a global setting, so it is saved here and put back once both pictures are
    // done.
    const int pixelLights = QualitySettings::pixelLightCount();
    if (suppressPixelLights) QualitySettings::SetPixelLightCount(0);
    if (mirror) {
        Prepare(*mirror, *viewer, reflectionMask, reflectionTarget);
        plane.RenderReflection(*viewer, *mirror);
        // The mirror was left at the reflected position. Only its position returns to the
        // viewer's; its rotation stays mirrored.
        mirror->transform()->SetPosition(viewer->transform()->position());
        material->SetTexture(reflectionTextureName, reflectionTarget);
    }
    if (diver) {
        Prepare(*diver, *viewer, refractionMask, refractionTarget);
        plane.RenderRefraction(*viewer, *diver);
        material->SetTexture(refractionTextureName, refractionTarget);
    }
    if (suppressPixelLights) QualitySettings::SetPixelLightCount(pixelLights);
    AnnounceMode(effectiveMode());
}

void ReflectiveWaterBase::OnDisable() {
    // The fields are emptied as well, so a component that is enabled again builds new textures and
    // cameras at its next render.
    DestroyImmediate(std::exchange(reflectionTarget, nullptr));
    DestroyImmediate(std::exchange(refractionTarget, nullptr));
    for (CameraTable* const table : {&reflectionCameraTable, &refractionCameraTable}) {
        // A camera destroyed from outside is passed over, or the rest would be left behind for good.
        for (const auto& entry : std::exchange(*table, {})) {
            if (entry.value) DestroyImmediate(entry.value->gameObject());
        }
    }
}

void ReflectiveWaterBase::ensureOffscreenCameras(const Ref<Camera>& viewer, Ref<Camera>& mirror, Ref<Camera>& diver) {
    // Both outputs stay null unless the mode calls for them, and the caller skips the picture of a
    // null camera. A shader that offers refraction under a `surfaceMode` of `Reflection` gets the
    // mirror only.
    if (effectiveMode() < WaterSurfaceMode::Reflection) return;
    EnsureTarget(reflectionTarget, reflectionTargetSize, "reflection");
    mirror = EnsureCamera(reflectionCameraTable, viewer, "reflection");

    if (effectiveMode() < WaterSurfaceMode::ReflectionAndRefraction) return;
    EnsureTarget(refractionTarget, refractionTargetSize, "refraction");
    diver = EnsureCamera(refractionCameraTable, viewer, "refraction");
}

void ReflectiveWaterBase::EnsureTarget(Ref<RenderTexture>& target, int& size, std::string_view kind) const {
    // The size is remembered apart from the texture, so changing `offscreenTextureSize` from 256
    // to 512 replaces the texture at the next render.
    if (target && size == offscreenTextureSize) return;
    DestroyImmediate(target);
    target = New<RenderTexture>(offscreenTextureSize, offscreenTextureSize, targetDepthBits);
    target->name = Format("Water {} {}", kind, GetInstanceID());
    size = offscreenTextureSize;
}

Ref<Camera> ReflectiveWaterBase::EnsureCamera(CameraTable& table, const Ref<Camera>& viewer,
                                              std::string_view kind) const {
    // This is a reference into the table, so the assignment below fills the viewer's row. If the
    // camera in it was destroyed, the same row gets a new one.
    Ref<Camera>& camera = EntryFor(table, viewer);
    if (camera) return camera;

    const auto object =
        GameObject::Create(Format("Water {} camera {} for {}", kind, GetInstanceID(), viewer->GetInstanceID()));
    object->transform()->SetPosition(transform()->position());
    object->transform()->SetRotation(transform()->rotation());
    camera = object->AddComponent<Camera>();
    // A disabled camera draws only when `Render` is called on it, not by itself in each frame.
    camera->SetEnabled(false);
    object->AddComponent<Skybox>();
    return camera;
}

void ReflectiveWaterBase::Prepare(Camera& offscreen, const Camera& viewer, LayerMask mask,
                                  const Ref<RenderTexture>& target) const {
    copyCameraSettings(viewer, offscreen);
    // The limits must follow the copy, which would otherwise overwrite the far plane they set.
    LimitOffscreenCamera(offscreen);
    // The mask -1 becomes -17, which is each layer except 4.
    offscreen.cullingMask = mask & ~(1 << waterLayer);
    offscreen.targetTexture = target;
}

bool& ReflectiveWater::renderingInProgress() const { return Global<ClassState<ReflectiveWater>>().renderingInProgress; }

bool& ReflectiveWater2::renderingInProgress() const {
    return Global<ClassState<ReflectiveWater2>>().renderingInProgress;
}

void ReflectiveWater2::LimitOffscreenCamera(Camera& camera) const {
    camera.useOcclusionCulling = false;
    camera.farClipPlane = 128;
}

void ReflectiveWater2::WavesScrolled(Material& material, Vector4 offset, Vector4 scales) const {
    // Turns waves per metre into waves across the whole surface: 50 metres at a scale of 0.1 give
    // 5. The third number of each scale is left at 1.
    const Vector3 size = GetComponent<Renderer>()->bounds().size();
    SetWaveMatrices(material, offset, {size.x * scales.x, size.z * scales.y, 1},
                    {size.x * scales.z, size.z * scales.w, 1});
}

}  // namespace orvenfold
