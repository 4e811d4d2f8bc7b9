#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;
struct RaycastHit;

/// Draws points on a mesh as it was at construction, in the mesh's own space. A triangle goes by its address: the
/// place of its first index.
class MeshTriangleSampler {
public:
    MeshTriangleSampler() = default;
    explicit MeshTriangleSampler(const Ref<Mesh>& mesh);

    /// Each triangle is as likely as it is large.
    int PickTriangle() const;
    /// Writes the hit's point and normal.
    void PointOnTriangle(int triangle, RaycastHit& hit) const;
    void RandomPoint(RaycastHit& hit, int& triangle) const;

    const Ref<Mesh>& mesh() const { return mesh_; }
    const List<int>& triangles() const { return triangles_; }
    const List<Vector3>& vertices() const { return vertices_; }
    const List<Vector3>& normals() const { return normals_; }

    RECORD(MeshTriangleSampler, mesh_, triangles_, vertices_, normals_, areaTable)

private:
    float AreaOf(int triangle) const;

    Ref<Mesh> mesh_;
    List<int> triangles_;
    List<Vector3> vertices_, normals_;
    List<float> areaTable;  // for each triangle, the share of the whole area that lies before it
};

}  // namespace orvenfold
