#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/math/layer_mask.h"
#include "game/environment/water/mirror_plane.h"
#include "game/environment/water/water_names.h"

// Water made of tiles under one object. That object carries a quality, a reflector and a light direction, and each
// tile a hook. The four come in two sets, plain and with a 2, and each finds only the members of its own set.

namespace orvenfold {

class Camera;
class Material;

enum class WaterDetail { Low, Medium, High };

/// Holds the tiles' material, and keeps its level of detail and the cameras' depth textures as it says.
class WaterQualityBase : public MonoBehaviour {
public:
    Ref<Material> surfaceMaterial;
    WaterDetail detailLevel = WaterDetail::High;
    bool useDepthTexture = true;  // lets the shader see how deep the water is

    void applyQuality();
    void tileRendered(const Ref<Camera>& viewer) const;

    REFLECT(WaterQualityBase, MonoBehaviour, surfaceMaterial, detailLevel, useDepthTexture, applyQuality)

protected:
    WaterQualityBase() = default;

    void Update();

private:
    virtual bool MayUseDepthTexture() const { return true; }
};

/// Renders the mirror image for the tiles' material, once in a frame for each camera that sees a tile.
class PlanarReflectorBase : public MonoBehaviour {
public:
    LayerMask reflectionMask;  // the water's own layer is never drawn
    bool mirrorSkybox = false;
    Color reflectionBackground = Color::gray;  // without the sky
    std::string reflectionTextureProperty{reflectionTextureName};
    float clipOffset = 0.07f;  // metres above the surface

    // ---- State
    Ref<Camera> mirrorCamera;  // its texture keeps half the size that the first viewer had
    Ref<Material> surfaceMaterial;
    ViewerTable<bool> camerasDoneThisFrame;  // whether each camera has had its reflection in this frame

    void tileRendered(const Ref<Camera>& viewer);
    void renderForCamera(const Ref<Camera>& viewer);

    REFLECT(PlanarReflectorBase, MonoBehaviour, reflectionMask, mirrorSkybox, reflectionBackground,
            reflectionTextureProperty, clipOffset, mirrorCamera, surfaceMaterial, camerasDoneThisFrame, renderForCamera)

protected:
    PlanarReflectorBase() = default;

    void Start();
    void OnEnable();
    void OnDisable();
    void LateUpdate() { camerasDoneThisFrame.Clear(); }

private:
    virtual Ref<WaterQualityBase> FindQuality() const = 0;

    Ref<Camera> createMirrorCamera(const Camera& viewer) const;
    void prepareMirrorCamera(Camera& mirror) const;
    void renderReflection(const Camera& viewer, Camera& mirror) const;

    bool rendering_ = false;
};

/// Tells the reflector and the quality of the tile's parent, or of a tile without one, that a camera sees the tile.
class WaterTileHookBase : public MonoBehaviour {
public:
    Ref<PlanarReflectorBase> reflector;
    Ref<WaterQualityBase> waterQuality;

    void acquireComponents();

    REFLECT(WaterTileHookBase, MonoBehaviour, reflector, waterQuality, acquireComponents)

protected:
    WaterTileHookBase() = default;

    void Start() { acquireComponents(); }
    void OnWillRenderObject();

private:
    virtual Ref<PlanarReflectorBase> FindReflector(const Transform& water) const = 0;
    virtual Ref<WaterQualityBase> FindQuality(const Transform& water) const = 0;
};

/// Tells the tiles' material which way the light shines that glitters on them.
class SpecularLightDirectionBase : public MonoBehaviour {
public:
    Ref<Transform> lightSource;  // optional
    Ref<WaterQualityBase> waterQuality;

    REFLECT(SpecularLightDirectionBase, MonoBehaviour, lightSource, waterQuality)

protected:
    SpecularLightDirectionBase() = default;

    void Start() { waterQuality = FindQuality(); }
    void Update();

private:
    virtual Ref<WaterQualityBase> FindQuality() const = 0;
};

// ---- The first set

/// Gives up the depth texture on a device that cannot render one.
class WaterQuality : public WaterQualityBase {
    bool MayUseDepthTexture() const override;

    REFLECT(WaterQuality, WaterQualityBase)
};

class PlanarReflector : public PlanarReflectorBase {
    Ref<WaterQualityBase> FindQuality() const override;

    REFLECT(PlanarReflector, PlanarReflectorBase)
};

class WaterTileHook : public WaterTileHookBase {
    Ref<PlanarReflectorBase> FindReflector(const Transform& water) const override;
    Ref<WaterQualityBase> FindQuality(const Transform& water) const override;

    REFLECT(WaterTileHook, WaterTileHookBase)
};

class SpecularLightDirection : public SpecularLightDirectionBase {
    Ref<WaterQualityBase> FindQuality() const override;

    REFLECT(SpecularLightDirection, SpecularLightDirectionBase)
};

// ---- The second set

class WaterQuality2 : public WaterQualityBase {
    REFLECT(WaterQuality2, WaterQualityBase)
};

class PlanarReflector2 : public PlanarReflectorBase {
    Ref<WaterQualityBase> FindQuality() const override;

    REFLECT(PlanarReflector2, PlanarReflectorBase)
};

class WaterTileHook2 : public WaterTileHookBase {
    Ref<PlanarReflectorBase> FindReflector(const Transform& water) const override;
    Ref<WaterQualityBase> FindQuality(const Transform& water) const override;

    REFLECT(WaterTileHook2, WaterTileHookBase)
};

class SpecularLightDirection2 : public SpecularLightDirectionBase {
    Ref<WaterQualityBase> FindQuality() const override;

    REFLECT(SpecularLightDirection2, SpecularLightDirectionBase)
};

}  // namespace orvenfold
