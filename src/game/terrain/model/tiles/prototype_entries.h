#pragma once

// The ground textures, trees and grass that a tile's terrain can show. Layers name them by their places in the lists.

#include "engine/engine.h"
#include "engine/terrain/prototypes.h"

namespace orvenfold {

/// What the three kinds share. Each also has `hasSource`: false when there is nothing to make a prototype from.
struct PrototypeEntry {
    bool entrySwitch = false;  // for a front end

    RECORD(PrototypeEntry, entrySwitch)
};

/// A ground texture.
struct SplatPrototypeEntry : PrototypeEntry {
    Ref<Texture2D> texture, normalMap;
    Vector2 tileSize{10, 10};                    // metres per repeat
    Vector2 tileOffset;                          // metres
    Ref<Texture2D> secondTexture, thirdTexture;  // exchanged with the tile's `colourSource`

    // For a front end
    bool entryFlag = true;
    Vector2 vectorA, vectorB{10, 10};
    float factorA = 1, factorB = 1;
    Ref<Texture2D> textureRefD, textureRefE;

    bool hasSource() const { return static_cast<bool>(texture); }

    REFLECT(SplatPrototypeEntry, PrototypeEntry, texture, tileSize, entryFlag, vectorA, tileOffset, vectorB, factorA,
            factorB, secondTexture, normalMap, thirdTexture, textureRefD, textureRefE)
};

/// A kind of tree.
struct TreePrototypeEntry : PrototypeEntry {
    Ref<GameObject> prefab;
    float bendFactor = 0.3f;
    Ref<Object> treeRef;  // for a front end

    bool hasSource() const { return static_cast<bool>(prefab); }

    REFLECT(TreePrototypeEntry, PrototypeEntry, prefab, treeRef, bendFactor, entrySwitch)
};

/// A kind of grass or other ground cover: a texture or a mesh.
struct DetailPrototypeEntry : PrototypeEntry {
    bool usePrototypeMesh = false;
    Ref<GameObject> prototype;
    Ref<Texture2D> prototypeTexture;
    DetailRenderMode renderMode = DetailRenderMode::Grass;
    float minWidth = 1, maxWidth = 2;  // a mesh's prototype gets -1 and the maximum plus 1
    float minHeight = 1, maxHeight = 2;
    float noiseSpread = 0.1f;
    float bendFactor = 0;
    Color healthyColour = Color::white, dryColour{0.8f, 0.76f, 0.53f};
    Ref<Object> detailRefB;  // for a front end

    bool hasSource() const { return prototype || prototypeTexture; }

    REFLECT(DetailPrototypeEntry, PrototypeEntry, prototype, detailRefB, prototypeTexture, minWidth, maxWidth,
            minHeight, maxHeight, noiseSpread, bendFactor, healthyColour, dryColour, renderMode, usePrototypeMesh)
};

}  // namespace orvenfold
