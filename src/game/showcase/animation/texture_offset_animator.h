#pragma once

#include <optional>

#include "engine/engine.h"

namespace orvenfold {

class Material;

/// Plays its renderer's main texture as a sprite sheet, in reading order.
class TextureOffsetAnimator : public MonoBehaviour {
public:
    /// One or more functions to call in order. It is told from others by its identity.
    using Callback = Shared<Event<>>;

    int columns = 2, rows = 2;

    // The part of a cell that is shown, in texture coordinates. A smaller part stays centred.
    Vector2 cellScaleDivisor{1, 1};
    Vector2 cellOffset;
    Vector2 scaleReduction;

    float framesPerSecond = 10;
    bool playOnce = false;
    bool hideWhenDone = false;
    bool useCallbacks = false;  // read once, on waking: the list is made then or never
    bool playOnStart = true;
    bool instanceMaterial = false;  // so that others with the same material are left alone

    int frame = 0;  // counts the top row as 1 and the bottom row as 0
    Vector2 cellScale;
    Ref<Material> materialInstance;
    // Not listed: a clone would take the original's copy for its own and destroy it on waking.
    bool ownsMaterial = false;
    bool playing = false;

    /// From the first cell, also while it is playing.
    void play();
    void setMaterial(const Ref<Material>& material, bool makeCopy);
    /// For the end of a single pass.
    void addCallback(const Callback& callback);
    void removeCallback(const Callback& callback);

    REFLECT(TextureOffsetAnimator, MonoBehaviour, columns, rows, cellScaleDivisor, cellOffset, scaleReduction,
            framesPerSecond, playOnce, hideWhenDone, useCallbacks, playOnStart, instanceMaterial, frame, cellScale,
            materialInstance, playing, callbacks, play)

private:
    void Awake();
    void Start();
    void OnDestroy() { DropMaterialCopy(); }

    Routine animate();
    void computeCellScale();
    void applyFrame();
    void invokeCallbacks();
    void EndPass();
    void DropMaterialCopy();
    /// Raises `ArgumentError` for a grid that has none, or more than an int counts.
    int CellCount() const;

    std::optional<List<Callback>> callbacks;
    Coroutine animation_;
};

}  // namespace orvenfold
