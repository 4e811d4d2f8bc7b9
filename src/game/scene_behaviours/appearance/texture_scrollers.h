#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that slide the textures of their own renderer's materials.

class Material;

// The shader properties that they write beside the main texture.
inline constexpr std::string_view secondaryTexture = "secondaryTexture";
inline constexpr std::string_view layerTextureA = "layerTextureA";
inline constexpr std::string_view layerTextureB = "layerTextureB";

/// Scrolls the first material, and the second if there is one, by the game's clock.
class TextureScrollByTime : public MonoBehaviour {
public:
    float speedU1 = 0.015f, speedV1 = 0.015f, speedU2 = 0.015f, speedV2 = 0.015f;  // repeats a second

    REFLECT(TextureScrollByTime, MonoBehaviour, speedU1, speedV1, speedU2, speedV2)

private:
    void Update();
};

/// Scrolls along v by a tenth of its speed a frame, whatever the frame time.
class MaterialOffsetScroller : public MonoBehaviour {
public:
    float speed = 0.2f;
    float offsetV = 0;
    Ref<Material> material;  // the renderer's own first one, taken at start

    REFLECT(MaterialOffsetScroller, MonoBehaviour, speed, offsetV, material)

private:
    void Start();
    void Update();
};

/// The base of those that scroll one chosen material, and put it back when they are switched off.
class UvScroller : public MonoBehaviour {
public:
    int materialIndex = 0;
    float vSpeed = 0.5f, uSpeed = 0;  // repeats a second
    float offsetU = 0, offsetV = 0;   // never wrapped

    void resetOffset();

    REFLECT(UvScroller, MonoBehaviour, materialIndex, vSpeed, uSpeed, offsetU, offsetV, resetOffset)

protected:
    explicit UvScroller(List<std::string_view> textures) : textures_(std::move(textures)) {}

private:
    void Update();
    void OnDisable() { resetOffset(); }
    void Apply(Vector2 offset) const;

    List<std::string_view> textures_;
};

class IndexedMaterialUvScroller : public UvScroller {
public:
    IndexedMaterialUvScroller();

    REFLECT(IndexedMaterialUvScroller, UvScroller)
};

class DualTextureUvScroller : public UvScroller {
public:
    DualTextureUvScroller() : UvScroller({layerTextureA, layerTextureB}) {}

    REFLECT(DualTextureUvScroller, UvScroller)
};

}  // namespace orvenfold
