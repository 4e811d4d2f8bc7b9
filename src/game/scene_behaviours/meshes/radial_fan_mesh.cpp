/*
 * Builds a disc as a fan of triangles round a centre vertex. `Update` starts a build when the
 * radius or segment count differs from the last build's; `buildFan` raises too low a count, has
 * `LayFan` refill the lists and then hands these to the mesh.
 */
#include "game/scene_behaviours/meshes/radial_fan_mesh.h"

#include "engine/render/gizmos.h"
#include "engine/render/mesh.h"
#include "game/scene_behaviours/meshes/radial_mesh.h"

namespace orvenfold {

REGISTER(RadialFanMesh)

void RadialFanMesh::Update() {
    if (radius != appliedRadius || segments != appliedSegments) buildFan();
}

void RadialFanMesh::buildFan() {
    if (building) return;
    building = true;

    appliedRadius = radius;
    appliedSegments = segments;
    if (segments < fewestSegments) {
        Debug::LogWarning("a fan needs at least 3 segments", this);
        segments = fewestSegments;
    }
    LayFan();

    PrepareOwnMesh(*gameObject(), mesh);
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
    mesh->SetTriangles(triangles);
    mesh->SetBounds(DiscBounds(radius));
    building = false;
}

void RadialFanMesh::LayFan() {
    vertices = {Vector3::zero};
    uvs = {centreUv};
    triangles.Clear();
    const float step = 360.0f / static_cast<float>(segments);
    float angle = 0;
    for (int rim = 1; rim <= segments; ++rim, angle += step) {
        vertices.Add(SpokePoint(angle, radius));
        uvs.Add(rimUv);
        // The remainder closes the disc: with 16 segments, the last triangle is 0, 16, 1, back at
        // the first rim vertex.
        for (const int index : {0, rim, rim % segments + 1}) triangles.Add(index);
    }
}

void RadialFanMesh::OnDrawGizmos() const {
    Gizmos::SetColor(Color::yellow);
    Gizmos::DrawWireSphere(transform()->position(), radius);
}

}  // namespace orvenfold
