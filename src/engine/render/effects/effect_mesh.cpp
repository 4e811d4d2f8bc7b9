/*
 * Collects quads and ribbons as vertices and triangles, and `Finish` moves them into one mesh that
 * is reused. `AddVertex` adds one entry to each of the four vertex lists, which keeps them equally
 * long. `JoinLastPairs` makes two triangles from the last four vertices, so vertices have to be
 * added in pairs, one pair for each side of a piece.
 */
#include "engine/render/effects/effect_mesh.h"

#include "engine/render/camera.h"
#include "engine/render/view.h"

namespace orvenfold {
namespace {

/// Hands the contents over but keeps the storage for the next frame.
template <class T>
List<T> Drain(std::vector<T>& items) {
    // Copied and not moved, because a move would give the vector's storage away.
    List<T> copy(items);
    items.clear();
    return copy;
}

float LengthOf(std::span<const Vector3> points) {
    float length = 0;
    // No points or a single one give 0, which `AddRibbon` takes as nothing to draw.
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

Vector3 SightLine(const View& view, Vector3 point) {
    // Under perspective the line differs from point to point; an orthographic view has the same
    // one everywhere.
    return view.camera().orthographic ? view.forward() : (point - view.position()).normalized();
}

Bounds Ribbon::BoundsAlong(std::span<const Vector3> points) const {
    if (points.empty()) return {};
    Bounds box(points.front(), Vector3::zero);
    for (const Vector3 point : points) box.Encapsulate(point);
    // Widths may be negative, so their size decides: -2 and 1 expand the box by 2.
    box.Expand(Mathf::Max(Mathf::Abs(startWidth), Mathf::Abs(endWidth)));
    return box;
}

// `right` and `up` reach from the centre to the edges, so the quad is twice as wide and high as
// they are long.
void EffectMesh::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, Vector2 extra) {
    const Color32 tint = color;
    AddVertex(center - right - up, {0, 0}, tint, extra);
    AddVertex(center - right + up, {0, 1}, tint, extra);
    AddVertex(center + right - up, {1, 0}, tint, extra);
    AddVertex(center + right + up, {1, 1}, tint, extra);
    JoinLastPairs();
}

void EffectMesh::AddRibbon(const Ribbon& ribbon, std::span<const Vector3> points, const View& view) {
    const float length = LengthOf(points);
    // Also keeps the division by `length` below from dividing by zero when the points coincide.
    if (length == 0) return;

    float travelled = 0;
    Vector3 across = view.up();
    for (size_t i = 0; i < points.size(); ++i) {
        // At either end one of the two differences is a point minus itself, so the only segment
        // there sets the direction. Elsewhere the two unit vectors count equally, however long
        // their segments are.
        const Vector3 arriving = points[i] - points[i == 0 ? i : i - 1];
        const Vector3 leaving = points[std::min(i + 1, points.size() - 1)] - points[i];
        const Vector3 along = arriving.normalized() + leaving.normalized();
        // Where it runs straight at the eye or doubles back, it keeps the side that it had.
        const Vector3 side = Vector3::Cross(SightLine(view, points[i]), along).normalized();
        if (side != Vector3::zero) across = side;

        travelled += arriving.magnitude();
        // Measured by distance and not by index: segments of 1 and 3 metres give 0, 0.25 and 1.
        const float u = travelled / length;
        const Vector3 reach = across * (Mathf::Lerp(ribbon.startWidth, ribbon.endWidth, u) / 2);
        const Color color = Color::Lerp(ribbon.startColor, ribbon.endColor, u);
        AddVertex(points[i] - reach, {u, 0}, color);
        AddVertex(points[i] + reach, {u, 1}, color);
        if (i > 0) JoinLastPairs();
    }
}

const Mesh* EffectMesh::Finish() {
    // The mesh keeps its former contents in this case, so callers must go by the null.
    if (vertices_.empty()) return nullptr;
    if (!mesh_) mesh_ = New<Mesh>();
    mesh_->SetVertices(Drain(vertices_));
    mesh_->SetUv(Drain(uv_));
    mesh_->SetUv2(Drain(extras_));
    mesh_->SetColors32(Drain(colors_));
    mesh_->SetTriangles(Drain(triangles_));
    // The mesh stays this object's own, and the next `Finish` with new vertices overwrites it.
    return mesh_.get();
}

void EffectMesh::AddVertex(Vector3 position, Vector2 uv, Color32 color, Vector2 extra) {
    vertices_.push_back(position);
    uv_.push_back(uv);
    colors_.push_back(color);
    extras_.push_back(extra);
}

void EffectMesh::JoinLastPairs() {
    // With eight vertices `first` is 4, which gives the triangles 4 5 6 and 6 5 7. Neighbouring
    // pieces of a ribbon share the pair between them.
    const int first = static_cast<int>(vertices_.size()) - 4;
    for (const int corner : {0, 1, 2, 2, 1, 3}) triangles_.push_back(first + corner);
}

}  // namespace orvenfold
