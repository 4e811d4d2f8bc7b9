#include "game/showcase/animation/texture_offset_animator.h"

#include <climits>

#include "engine/render/renderer.h"

namespace orvenfold {

REGISTER(TextureOffsetAnimator)

void TextureOffsetAnimator::play() {
    if (playing) {
        // Stopped by its handle: it was started from its iterator, so a stop by name would leave it running beside
        // the new pass.
        StopCoroutine(animation_);
        playing = false;
    }
    GetComponent<Renderer>()->SetEnabled(true);
    // From `columns` the first cell shown is the top-left one. A single row starts on its own first cell: from
    // `columns`, a single pass would end before it showed one.
    frame = rows == 1 ? 0 : columns;
    animation_ = StartCoroutine(animate());
}

void TextureOffsetAnimator::setMaterial(const Ref<Material>& material, bool makeCopy) {
    DropMaterialCopy();
    if (makeCopy) {
        materialInstance = New<Material>(*material);
        ownsMaterial = true;
    }
    const Ref<Material>& shown = makeCopy ? materialInstance : material;
    GetComponent<Renderer>()->SetSharedMaterial(shown);
    computeCellScale();
    shown->SetMainTextureScale(cellScale);
}

void TextureOffsetAnimator::addCallback(const Callback& callback) {
    if (callbacks) {
        callbacks->Add(callback);
    } else {
        Debug::LogWarning("cannot add a callback: useCallbacks was off when it awoke", this);
    }
}

void TextureOffsetAnimator::removeCallback(const Callback& callback) {
    if (callbacks) {
        callbacks->Remove(callback);
    } else {
        Debug::LogWarning("cannot remove a callback: useCallbacks was off when it awoke", this);
    }
}

void TextureOffsetAnimator::Awake() {
    if (useCallbacks) callbacks.emplace();
    setMaterial(GetComponent<Renderer>()->sharedMaterial(), instanceMaterial);
}

void TextureOffsetAnimator::Start() {
    computeCellScale();
    if (playOnStart) play();
}

Routine TextureOffsetAnimator::animate() {
    // A grid without cells is refused before the pass counts as playing.
    int limit = CellCount();
    playing = true;
    while (true) {
        if (frame >= limit) {
            frame = 0;
            if (playOnce && limit == columns) break;
            if (playOnce) limit = columns;  // only the bottom row is still to come
        }
        applyFrame();
        ++frame;
        co_await WaitForSeconds(1 / framesPerSecond);
    }
    EndPass();
}

void TextureOffsetAnimator::computeCellScale() {
    cellScale = {1 / static_cast<float>(columns) / cellScaleDivisor.x - scaleReduction.x,
                 1 / static_cast<float>(rows) / cellScaleDivisor.y - scaleReduction.y};
}

void TextureOffsetAnimator::applyFrame() {
    // Without rows every offset would be NaN.
    if (rows == 0) throw ArgumentError(Format("a sprite sheet of {} columns cannot have no rows", columns));
    const Vector2 grid{static_cast<float>(columns), static_cast<float>(rows)};
    const float row = static_cast<float>(Divide(frame, columns));
    const float top = 1 - row / grid.y;
    const Vector2 corner{static_cast<float>(frame) / grid.x - row, top == 1 ? 0 : top};
    const Vector2 margin = (Vector2(1 / grid.x, 1 / grid.y) - cellScale) * 0.5f;
    GetComponent<Renderer>()->sharedMaterial()->SetMainTextureOffset(corner + margin + cellOffset);
}

void TextureOffsetAnimator::invokeCallbacks() {
    // By value, since a callback may remove itself.
    for (Callback callback : *callbacks) callback->Invoke();  // NOLINT(performance-for-range-copy)
}

void TextureOffsetAnimator::EndPass() {
    if (callbacks) invokeCallbacks();
    if (hideWhenDone) GetComponent<Renderer>()->SetEnabled(false);
    playing = false;
}

void TextureOffsetAnimator::DropMaterialCopy() {
    if (ownsMaterial) Destroy(materialInstance);
    ownsMaterial = false;
}

int TextureOffsetAnimator::CellCount() const {
    if (columns < 1 || rows < 1 || columns > INT_MAX / rows) {
        throw ArgumentError(Format("a sprite sheet cannot have {} columns and {} rows", columns, rows));
    }
    return columns * rows;
}

}  // namespace orvenfold
