#pragma once

#include "engine/core/ref.h"
#include "engine/core/reflect.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace orvenfold {

class GameObject;
class Texture2D;

/// One of the ground textures that a terrain's alphamaps blend.
struct SplatPrototype {
    Ref<Texture2D> texture;
    Ref<Texture2D> normalMap;  // only stored
    Vector2 tileSize{15, 15};  // metres per repeat
    Vector2 tileOffset;        // metres

    RECORD(SplatPrototype, texture, normalMap, tileSize, tileOffset)
};

/// A kind of tree. The prefab's meshes are drawn in their vertex and material colours; it is never instantiated.
struct TreePrototype {
    Ref<GameObject> prefab;
    float bendFactor = 0;  // how far the wind sways it
};

/// One tree on a terrain.
struct TreeInstance {
    Vector3 position;  // 0 to 1 of the terrain's size on each axis
    float widthScale = 0;
    float heightScale = 0;
    float rotation = 0;     // radians about y
    Color32 color;          // tints it
    Color32 lightmapColor;  // only stored
    int prototypeIndex = 0;

    RECORD(TreeInstance, position, widthScale, heightScale, rotation, color, lightmapColor, prototypeIndex)
};

enum class DetailRenderMode {
    GrassBillboard,  ///< Waves, and a texture turns to face the camera.
    VertexLit,       ///< Stands still and is lit by its own normals: stones.
    Grass,           ///< Waves, and is lit like the ground beneath it.
};

/// A kind of grass or other small thing that covers the ground: an upright texture, or a prefab's meshes.
struct DetailPrototype {
    Ref<GameObject> prototype;
    Ref<Texture2D> prototypeTexture;
    bool usePrototypeMesh = false;
    DetailRenderMode renderMode = DetailRenderMode::Grass;
    float minWidth = 1, maxWidth = 2;  // metres for a texture, factors for a mesh
    float minHeight = 1, maxHeight = 2;
    float noiseSpread = 0.1f;  // healthy and dry patches per metre
    float bendFactor = 0;      // only stored
    Color healthyColor = Color::white;
    Color dryColor{0.8f, 0.76f, 0.53f};
};

}  // namespace orvenfold
