/*
 * Collects a box's vertices, triangles and texture data in lists and writes them to a mesh in one
 * go.
 */
#include "game/scene_behaviours/meshes/box/box_mesh_data.h"

#include "engine/render/mesh.h"

namespace orvenfold {

void BoxMeshData::loadTriangles(const Mesh& mesh) {
    setSubMeshCount(mesh.subMeshCount());
    for (int i = 0; i < subMeshCount(); ++i) subMeshTriangles[i] = mesh.GetTriangles(i);
}

void BoxMeshData::addQuadTriangles() {
    // With 8 vertices so far, the quad starts at 4 and gives 4, 5, 6 and 4, 6, 7, so its corners
    // must have been added in order round the edge.
    const int first = vertices.size() - 4;
    for (const int corner : {0, 1, 2, 0, 2, 3}) addTriangleIndex(first + corner, 0);
}

void BoxMeshData::addTriangleIndex(int vertexIndex, int subMesh) {
    if (subMesh == 0 && subMeshCount() == 0) setSubMeshCount(1);
    if (subMesh >= subMeshCount()) return Debug::LogError("BoxMeshData: no such sub-mesh");
    subMeshTriangles[subMesh].Add(vertexIndex);
}

void BoxMeshData::WriteTo(Mesh& mesh) const {
    // The count and the vertices go in before the triangles that refer to them.
    mesh.SetSubMeshCount(subMeshCount());
    mesh.SetVertices(vertices);
    for (int i = 0; i < subMeshCount(); ++i) mesh.SetTriangles(subMeshTriangles[i], i);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetUv(uvs);
    if (mesh.colors32().size() != vertices.size()) mesh.SetColors32({});
    if (mesh.uv2().size() != vertices.size()) mesh.SetUv2({});
}

}  // namespace orvenfold
