/*
 * Draws random points on a mesh, with larger triangles drawn more often. The constructor turns the
 * areas into a table of running shares, a binary search in that table picks a triangle, and random
 * corner weights then place the point and its normal. The table is built once, and drawing only
 * reads it.
 */
#include "game/lightning/emitters/mesh_triangle_sampler.h"

#include "engine/physics/raycast_hit.h"
#include "engine/render/mesh.h"

namespace orvenfold {

MeshTriangleSampler::MeshTriangleSampler(const Ref<Mesh>& mesh)
    : mesh_(mesh),
      triangles_(mesh->triangles()),
      vertices_(mesh->vertices()),
      normals_(mesh->normals()),
      areaTable(triangles_.size() / 3) {
    const int count = areaTable.size();
    float total = 0;
    for (int i = 0; i < count; ++i) {
        areaTable[i] = total;
        total += AreaOf(3 * i);
    }
    for (int i = 0; i < count; ++i) {
        // Areas of 1 and 3 give the table 0, 0.25. If the total area is zero, the triangles get
        // even shares instead of a division by zero.
        areaTable[i] = total > 0 ? areaTable[i] / total : static_cast<float>(i) / static_cast<float>(count);
    }
}

/// Heron's formula on the squared sides. Rounding can take a sliver below zero.
float MeshTriangleSampler::AreaOf(int triangle) const {
    const auto corner = [&](int i) { return vertices_[triangles_[triangle + i]]; };
    const float a = (corner(0) - corner(1)).sqrMagnitude();
    const float b = (corner(0) - corner(2)).sqrMagnitude();
    const float c = (corner(1) - corner(2)).sqrMagnitude();
    // Sides of 3, 4 and 5 have the squares 9, 16 and 25: 576 * 0.0625 is 36, and the area is 6.
    return Mathf::Sqrt(Mathf::Max((2 * a * b + 2 * b * c + 2 * a * c - a * a - b * b - c * c) * 0.0625f, 0));
}

int MeshTriangleSampler::PickTriangle() const {
    const float share = Random::value();
    if (areaTable.size() < 2) return 0;
    const std::vector<float>& table = areaTable.items();
    // Finds the first triangle that starts beyond the share, then steps back one. With the table
    // 0, 0.25, a share of 0.1 gives address 0 and a share of 0.5 gives 3.
    const auto next = std::upper_bound(table.begin() + 1, table.end(), share);
    return 3 * static_cast<int>(next - table.begin() - 1);
}

void MeshTriangleSampler::PointOnTriangle(int triangle, RaycastHit& hit) const {
    Vector3 weights;
    // The lower limit keeps the sum above zero for the division below.
    for (const int i : {0, 1, 2}) weights[i] = Random::Range(Mathf::Epsilon, 1.0f);
    weights /= weights.x + weights.y + weights.z;

    const int a = triangles_[triangle], b = triangles_[triangle + 1], c = triangles_[triangle + 2];
    const auto blend = [&](const List<Vector3>& values) {
        return values[a] * weights.x + values[b] * weights.y + values[c] * weights.z;
    };
    hit.point = blend(vertices_);
    hit.normal = normals_.empty()
                     ? Vector3::Cross(vertices_[c] - vertices_[b], vertices_[a] - vertices_[b]).normalized()
                     : blend(normals_);
}

void MeshTriangleSampler::RandomPoint(RaycastHit& hit, int& triangle) const {
    triangle = PickTriangle();
    PointOnTriangle(triangle, hit);
}

}  // namespace orvenfold
