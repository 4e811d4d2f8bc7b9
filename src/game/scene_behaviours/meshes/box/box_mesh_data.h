#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// A box's mesh while it is being put together.
struct BoxMeshData {
    List<Vector3> vertices, normals;
    List<List<int>> subMeshTriangles = List<List<int>>(1);
    List<Vector2> uvs;
    List<Vector4> tangents;  // may be fewer than the vertices

    int subMeshCount() const { return subMeshTriangles.size(); }
    void setSubMeshCount(int count) { subMeshTriangles.Resize(count); }

    void setVertices(List<Vector3> values) { vertices = std::move(values); }
    void setNormals(List<Vector3> values) { normals = std::move(values); }
    void setTangents(List<Vector4> values) { tangents = std::move(values); }
    void setFirstSubMeshTriangles(List<int> indices) { subMeshTriangles[0] = std::move(indices); }
    void loadTriangles(const Mesh& mesh);

    void addVertex(Vector3 vertex) { vertices.Add(vertex); }
    void addNormal(Vector3 normal) { normals.Add(normal); }
    void addTangent(Vector4 tangent) { tangents.Add(tangent); }
    void addUv(Vector2 uv) { uvs.Add(uv); }
    void addUvs(List<Vector2> values) { uvs.AddRange(std::move(values)); }
    /// Joins the last four vertices, in the first sub-mesh.
    void addQuadTriangles();
    /// A sub-mesh beyond the last is refused with a logged error.
    void addTriangleIndex(int vertexIndex, int subMesh);

    /// Replaces the mesh's contents. Colours and a second texture set that no longer fit the vertices are dropped.
    void WriteTo(Mesh& mesh) const;

    RECORD(BoxMeshData, vertices, normals, subMeshTriangles, uvs, tangents)
};

}  // namespace orvenfold
