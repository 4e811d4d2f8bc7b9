#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace orvenfold {

class View;

/// The direction in which the view looks at a point.
Vector3 SightLine(const View& view, Vector3 point);

/// How a line's or trail's width and colour run from its first point to its last.
struct Ribbon {
    float startWidth = 1, endWidth = 1;  // metres
    Color startColor = Color::white, endColor = Color::white;

    /// The box that holds it from whichever side it is seen.
    Bounds BoundsAlong(std::span<const Vector3> points) const;

    RECORD(Ribbon, startWidth, endWidth, startColor, endColor)
};

/// World-space geometry that faces a camera, and so is built anew for each one.
class EffectMesh {
public:
    /// `right` and `up` reach from the centre to the edges. `extra` is for the shader, as the second uv.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, Vector2 extra = {});
    /// A strip through the points; u runs along it and v across.
    void AddRibbon(const Ribbon& ribbon, std::span<const Vector3> points, const View& view);

    /// Everything added since the last call, as a mesh; null when there is nothing.
    const Mesh* Finish();

private:
    void AddVertex(Vector3 position, Vector2 uv, Color32 color, Vector2 extra = {});
    /// Spans a quad between the last pair of vertices and the pair before it.
    void JoinLastPairs();

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_, extras_;
    std::vector<Color32> colors_;
    std::vector<int> triangles_;
    Ref<Mesh> mesh_;
};

}  // namespace orvenfold
