#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Material;

/// Has its camera keep the scene's depth for shaders while it is enabled.
class CameraDepthTextureSwitch : public MonoBehaviour {
    void OnEnable();
    void OnDisable();

    REFLECT(CameraDepthTextureSwitch, MonoBehaviour)
};

/// Runs its camera's picture through one material, up to three times over.
class MaterialPassEffectBase : public MonoBehaviour {
public:
    Ref<Material> effectMaterial;
    int passMode = 0;  // 0 is three times, 1 twice, anything else once
    bool effectEnabled = true;

    REFLECT(MaterialPassEffectBase, MonoBehaviour, effectMaterial, passMode, effectEnabled)

protected:
    MaterialPassEffectBase() = default;

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);
};

class MaterialPassEffect : public MaterialPassEffectBase {
    REFLECT(MaterialPassEffect, MaterialPassEffectBase)
};

/// The same with operations for a scene's controls.
class MaterialPassEffect2 : public MaterialPassEffectBase {
public:
    /// Sets the material's `strength`.
    void setStrength(float value);
    void setPassMode(int mode) { passMode = mode == 0 || mode == 1 ? mode : 2; }

    REFLECT(MaterialPassEffect2, MaterialPassEffectBase, setStrength, setPassMode)
};

}  // namespace orvenfold
