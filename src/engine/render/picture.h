#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace orvenfold {

/// A corner of what the interface paints over the finished picture.
struct OverlayVertex {
    Vector2 position;  ///< Pixels from the picture's bottom left corner.
    Vector2 uv;
    Color32 color;
};

/// The frame's image, of the size that `Screen` gives: what the cameras drew and what was drawn over it.
struct Picture {
    /// False in a headless run, where building anything only to draw it is wasted.
    static bool isDrawn();

    /// Blends triangles of either winding over the picture, in the order of the calls: vertex colour times texture
    /// (white when unset), cut to `clip` (pixels from the bottom left). Calls in a row that share texture and clip are
    /// one draw. For the `Canvas` and `Gui` stages.
    static void DrawOverlay(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                            const Ref<Texture>& texture, std::optional<Rect> clip = {});

    /// The picture as it stands, which between frames is the finished one; black when headless.
    static Ref<Texture2D> Capture();
    /// Writes it as a PNG file now. A failure is logged and gives false.
    static bool Save(const std::string& path);
    /// Saves it once this frame is finished.
    static void SaveAtFrameEnd(std::string path);
    /// True while a screenshot waits for a frame that is drawn.
    static bool isAwaited();
};

}  // namespace orvenfold
