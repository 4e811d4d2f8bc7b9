#pragma once

#include "engine/math/color.h"

namespace orvenfold {

/// Immediate drawing with the material of the last `Material::SetPass`. In a camera's `OnPostRender` vertices are in
/// the world; anywhere else they are GUI pixels, with y running down from the picture's top left corner.
struct GL {
    enum class Mode { Lines = 1, Triangles = 4, Quads = 7 };
    static constexpr Mode LINES = Mode::Lines, TRIANGLES = Mode::Triangles, QUADS = Mode::Quads;

    static void Begin(Mode mode);
    /// Of the vertices that follow.
    static void Color(orvenfold::Color color);
    static void Vertex(Vector3 position);
    static void End();

    /// Swaps front and back faces, as a mirrored view needs.
    static bool invertCulling();
    static void SetInvertCulling(bool inverted);
};

}  // namespace orvenfold
