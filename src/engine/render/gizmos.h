#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"

namespace orvenfold {

/// Debugging figures. The game never shows them; a tool or a test that calls a component's gizmo operation finds what
/// it drew in `Take`.
struct Gizmos {
    enum class Shape { Line, WireSphere, WireCube };

    struct Figure {
        Shape shape;
        Vector3 position;  ///< A line's start, a frustum's apex, otherwise the centre.
        Vector3 extent;    ///< A line's end, a cube's size, a sphere's radius thrice, a frustum's angle, far and near.
        Color color;
        Matrix4x4 matrix;
    };

    static void SetColor(Color color);
    static void SetMatrix(const Matrix4x4& matrix);

    static void DrawLine(Vector3 from, Vector3 to) { Add(Shape::Line, from, to); }
    static void DrawWireSphere(Vector3 centre, float radius) { Add(Shape::WireSphere, centre, Vector3::one * radius); }
    static void DrawWireCube(Vector3 centre, Vector3 size) { Add(Shape::WireCube, centre, size); }

    /// The figures drawn in this frame since the last call.
    static std::vector<Figure> Take();

private:
    static void Add(Shape shape, Vector3 position, Vector3 extent);
};

}  // namespace orvenfold
