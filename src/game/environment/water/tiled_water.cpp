/*
 * Serves water built of many tiles that share one material, one reflector and one quality
 * component. When a camera is about to draw a tile, the tile's hook passes that camera to both:
 * the reflector renders a mirror image at most once per camera and frame and hands it to the
 * material, and the quality component asks the camera for a depth texture. Separately, each frame
 * refreshes the shader's detail level, the depth keyword and the direction of the light.
 */
#include "game/environment/water/tiled_water.h"

#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "game/environment/water/mirror_plane.h"
#include "game/environment/water/waves.h"

namespace orvenfold {
namespace {

constexpr int mirrorDepthBits = 24;

// Values outside the enum fall to the nearer end, so the result is 201, 301 or 501.
int ShaderDetail(WaterDetail detail) {
    if (detail >= WaterDetail::High) return 501;
    return detail <= WaterDetail::Low ? 201 : 301;
}

/// A project that has no water layer loses layer 31 instead.
LayerMask WithoutWater(LayerMask mask) { return mask & ~(1 << (LayerMask::NameToLayer(waterLayerName) & 31)); }

Ref<RenderTexture> createMirrorTexture(const Camera& viewer) {
    // Half of each side makes a quarter of the pixels: 1920 by 1080 gives 960 by 540. Odd sizes
    // round down.
    return New<RenderTexture>(viewer.pixelWidth() / 2, viewer.pixelHeight() / 2, mirrorDepthBits);
}

void resetMirrorCamera(Camera& mirror) {
    mirror.depthTextureMode = DepthTextureMode::None;
    mirror.renderingPath = RenderingPath::Forward;
}

template <class T>
Ref<T> GetOrAdd(GameObject& object) {
    const Ref<T> found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

}  // namespace

REGISTER(WaterQualityBase, WaterQuality, WaterQuality2, PlanarReflectorBase, PlanarReflector, PlanarReflector2,
         WaterTileHookBase, WaterTileHook, WaterTileHook2, SpecularLightDirectionBase, SpecularLightDirection,
         SpecularLightDirection2)

// ---- Quality

void WaterQualityBase::Update() {
    if (surfaceMaterial) applyQuality();
}

void WaterQualityBase::applyQuality() {
    // The limit is set on the shader, not the material, so it reaches other materials that use the
    // same shader.
    surfaceMaterial->shader->maximumLOD = ShaderDetail(detailLevel);
    // This overwrites the public setting itself, so the choice of keyword and `tileRendered` both
    // see the depth texture as off.
    if (!MayUseDepthTexture()) useDepthTexture = false;
    ChooseKeyword(useDepthTexture, depthOnKeyword, depthOffKeyword);
    tileRendered(Camera::main());
}

void WaterQualityBase::tileRendered(const Ref<Camera>& viewer) const {
    // Adding the flag with `|=` keeps the other depth modes that the camera already has.
    if (viewer && useDepthTexture) viewer->depthTextureMode |= DepthTextureMode::Depth;
}

bool WaterQuality::MayUseDepthTexture() const {
    return SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Depth);
}

// ---- Reflector

void PlanarReflectorBase::Start() {
    // The material is taken over once. Without a quality component on this object, the field keeps
    // the value it had.
    if (const Ref<WaterQualityBase> quality = FindQuality()) surfaceMaterial = quality->surfaceMaterial;
}

void PlanarReflectorBase::OnEnable() { ChooseKeyword(true, reflectionKeyword, basicWaterKeyword); }
void PlanarReflectorBase::OnDisable() { ChooseKeyword(false, reflectionKeyword, basicWaterKeyword); }

void PlanarReflectorBase::tileRendered(const Ref<Camera>& viewer) {
    // Of nine tiles seen by one camera, the first causes the render and the other eight return
    // early from this call. The texture is still handed over each time.
    renderForCamera(viewer);
    if (mirrorCamera && surfaceMaterial)
        surfaceMaterial->SetTexture(reflectionTextureProperty, mirrorCamera->targetTexture);
}

void PlanarReflectorBase::renderForCamera(const Ref<Camera>& viewer) {
    // `rendering_` is tested first, so a call made from inside the mirror's own render adds no row
    // to the table.
    if (rendering_ || EntryFor(camerasDoneThisFrame, viewer)) return;
    const RenderUnderWay underWay(rendering_);
    if (!mirrorCamera) mirrorCamera = createMirrorCamera(*viewer);
    renderReflection(*viewer, *mirrorCamera);
    // The row is marked even if `renderReflection` found nothing to do, so the camera isn't tried
    // again until `LateUpdate` clears the table.
    EntryFor(camerasDoneThisFrame, viewer) = true;
}

Ref<Camera> PlanarReflectorBase::createMirrorCamera(const Camera& viewer) const {
    const std::string objectName = Format("{} mirror for {}", name(), viewer.name());
    // An object that already bears this name is used again, along with its camera and texture,
    // instead of adding a second one.
    Ref<GameObject> object = GameObject::Find(objectName);
    if (!object) object = GameObject::Create(objectName);

    Ref<Camera> mirror = GetOrAdd<Camera>(*object);
    prepareMirrorCamera(*mirror);
    mirror->backgroundColor = Color::black;
    mirror->SetEnabled(false);
    if (!mirror->targetTexture) mirror->targetTexture = createMirrorTexture(viewer);
    return mirror;
}

void PlanarReflectorBase::prepareMirrorCamera(Camera& mirror) const {
    mirror.cullingMask = WithoutWater(reflectionMask);
    mirror.clearFlags = mirrorSkybox ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
}

void PlanarReflectorBase::renderReflection(const Camera& viewer, Camera& mirror) const {
    // A material without the texture property could not show the picture, so the render is spared.
    // With no material at all it still goes ahead.
    if (surfaceMaterial && !surfaceMaterial->HasProperty(reflectionTextureProperty)) return;
    resetMirrorCamera(mirror);
    // Applied again before each render, so changes to the mask or to `mirrorSkybox` show without
    // making a new camera.
    prepareMirrorCamera(mirror);
    mirror.backgroundColor = reflectionBackground;
    if (const Ref<Skybox> sky = viewer.GetComponent<Skybox>(); sky && mirrorSkybox)
        GetOrAdd<Skybox>(*mirror.gameObject())->material = sky->material;
    // Built anew each time, so the mirror follows a surface that has moved or tilted.
    MirrorPlane(*transform(), clipOffset, NearPlaneRule::ObliqueProjection).RenderReflection(viewer, mirror);
}

// ---- Tiles and light

void WaterTileHookBase::acquireComponents() {
    // A tile without a parent looks for the components on itself.
    const Transform& water = transform()->parent() ? *transform()->parent() : *transform();
    // Only empty references are filled, so those set beforehand stay and the method can be called
    // again.
    if (!reflector) reflector = FindReflector(water);
    if (!waterQuality) waterQuality = FindQuality(water);
}

void WaterTileHookBase::OnWillRenderObject() {
    if (reflector) reflector->tileRendered(Camera::current());
    if (waterQuality) waterQuality->tileRendered(Camera::current());
}

void SpecularLightDirectionBase::Update() {
    // Tried again in each frame while the reference is empty, so a quality component added after
    // `Start` is still found.
    if (!waterQuality) waterQuality = FindQuality();
    if (lightSource && waterQuality && waterQuality->surfaceMaterial)
        waterQuality->surfaceMaterial->SetVector(lightDirectionName, Vector4(lightSource->forward(), 0));
}

// ---- Who finds whom

Ref<WaterQualityBase> PlanarReflector::FindQuality() const { return GetComponent<WaterQuality>(); }
Ref<WaterQualityBase> PlanarReflector2::FindQuality() const { return GetComponent<WaterQuality2>(); }
Ref<WaterQualityBase> SpecularLightDirection::FindQuality() const { return GetComponent<WaterQuality>(); }
Ref<WaterQualityBase> SpecularLightDirection2::FindQuality() const { return GetComponent<WaterQuality2>(); }

// Searches the object chosen by `acquireComponents`, not the tile itself. If it has no such
// component the reference stays empty, and `OnWillRenderObject` passes it over.
Ref<PlanarReflectorBase> WaterTileHook::FindReflector(const Transform& water) const {
    return water.GetComponent<PlanarReflector>();
}

Ref<PlanarReflectorBase> WaterTileHook2::FindReflector(const Transform& water) const {
    return water.GetComponent<PlanarReflector2>();
}

Ref<WaterQualityBase> WaterTileHook::FindQuality(const Transform& water) const {
    return water.GetComponent<WaterQuality>();
}

Ref<WaterQualityBase> WaterTileHook2::FindQuality(const Transform& water) const {
    return water.GetComponent<WaterQuality2>();
}

}  // namespace orvenfold
