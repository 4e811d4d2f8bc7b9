#include "game/scene_behaviours/meshes/curve_vertex_animators.h"

#include "engine/render/mesh_renderer.h"

namespace orvenfold {

REGISTER(TopSurfaceAnimator, CurveVertexAnimator, CurveVertexAnimatorCopy)

void TopSurfaceAnimator::PickTopVertices() {
    if (!meshFilter) meshFilter = GetComponentInChildren<MeshFilter>();
    if (!meshFilter) {
        Debug::LogWarning("there is no mesh to animate on " + name(), this);
        animating = false;
        return;
    }

    const List<Vector3>& vertices = meshFilter->mesh()->vertices();
    topHeight = maxX = 0;
    minX = std::numeric_limits<float>::max();
    for (const Vector3 vertex : vertices) {
        topHeight = Mathf::Max(vertex.y, topHeight);
        maxX = Mathf::Max(vertex.x, maxX);
        minX = Mathf::Min(vertex.x, minX);
    }
    List<int> top;  // a new choice, also for a clone that brought its original's
    for (int i = 0; i < vertices.size(); ++i) {
        if (Mathf::Abs(vertices[i].y - topHeight) <= tolerance) top.Add(i);
    }
    topVertices = std::move(top);
}

void TopSurfaceAnimator::Update() {
    if (!animating) return;
    const Ref<Mesh> mesh = meshFilter->mesh();
    List<Vector3> vertices = mesh->vertices();
    for (const int index : topVertices) {
        // Adding the left edge is right for a mesh about its origin; for one further right it only shifts the wave.
        const float across = (vertices[index].x + Mathf::Abs(minX)) / curveSpan * 2 - 1;
        vertices[index].y = topHeight + curve.Evaluate(across + Time::time());
    }
    mesh->SetVertices(std::move(vertices));
    if (recalculateNormals) mesh->RecalculateNormals();
}

void CurveVertexAnimatorCopy::Start() {
    PickTopVertices();
    curveSpan = maxX - minX;
}

}  // namespace orvenfold
