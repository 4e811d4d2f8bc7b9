#pragma once

#include <optional>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/list.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/gpu_copy.h"

namespace orvenfold {

class GpuMesh;
class Mesh;

/// One part of a combined mesh.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

/// Triangles, clockwise seen from the front, in one or more sub-meshes that share their vertices.
///
/// Channels are set in any order and checked when the mesh is used: each is empty or has one entry for each vertex.
/// To edit one, copy it, change the copy and set it.
class Mesh : public Asset {
public:
    int vertexCount() const { return vertices_.size(); }
    const List<Vector3>& vertices() const { return vertices_; }
    const List<Vector3>& normals() const { return normals_; }
    const List<Vector4>& tangents() const { return tangents_; }
    const List<Color32>& colors32() const { return colors_; }
    List<Color> colors() const;
    const List<Vector2>& uv() const { return uv_; }
    const List<Vector2>& uv2() const { return uv2_; }
    const List<Vector2>& uv3() const { return uv3_; }
    const List<Vector2>& uv4() const { return uv4_; }

    void SetVertices(List<Vector3> vertices);
    void SetNormals(List<Vector3> normals) { Replace(normals_, normals); }
    void SetTangents(List<Vector4> tangents) { Replace(tangents_, tangents); }
    void SetColors32(List<Color32> colors) { Replace(colors_, colors); }
    void SetColors(const List<Color>& colors);
    void SetUv(List<Vector2> uv) { Replace(uv_, uv); }
    void SetUv2(List<Vector2> uv) { Replace(uv2_, uv); }
    void SetUv3(List<Vector2> uv) { Replace(uv3_, uv); }
    void SetUv4(List<Vector2> uv) { Replace(uv4_, uv); }

    int subMeshCount() const { return subMeshes_.size(); }
    void SetSubMeshCount(int count);
    /// The indices of all sub-meshes, one after another.
    List<int> triangles() const;
    const List<int>& GetTriangles(int subMesh) const { return subMeshes_[subMesh]; }
    /// Leaves one sub-mesh. Setting triangles has the bounds computed again.
    void SetTriangles(List<int> indices);
    void SetTriangles(List<int> indices, int subMesh);

    Bounds bounds() const;
    void SetBounds(Bounds bounds);
    void RecalculateBounds() { SetBounds(MeasureBounds()); }
    /// Each vertex gets the mean of its triangles' normals, weighted by their areas.
    void RecalculateNormals();

    /// Back to no vertices and one empty sub-mesh.
    void Clear();
    /// Replaces the contents with the parts, whole vertex lists one after another. Unmerged, each is a sub-mesh.
    void CombineMeshes(const List<CombineInstance>& parts, bool mergeSubMeshes = true, bool useMatrices = true);

    /// Changes with every change to the mesh.
    int revision() const { return revision_; }
    /// Why the mesh cannot be used (a bad index, a short channel, a vertex that is not finite); empty when it can.
    const std::string& fault() const;

    /// A primitive's name ("cube"), or a file of shapes; see docs/services/meshes.md.
    static Ref<Mesh> LoadAsset(const std::string& name);
    static Ref<Mesh> ReadAsset(const Node& node, Reader& reader);
    /// A magenta cube.
    static Ref<Mesh> Placeholder();

    REFLECT(Mesh, Asset, vertices_, normals_, tangents_, colors_, uv_, uv2_, uv3_, uv4_, subMeshes_, bounds_)

private:
    friend class GpuMesh;

    template <class T>
    void Replace(T& channel, T& values) {
        channel = std::move(values);
        ++revision_;
    }

    void AppendVertices(const Mesh& part, const Matrix4x4& matrix);
    Bounds MeasureBounds() const;
    std::string FindFault() const;

    List<Vector3> vertices_, normals_;
    List<Vector4> tangents_;
    List<Color32> colors_;
    List<Vector2> uv_, uv2_, uv3_, uv4_;
    List<List<int>> subMeshes_ = List<List<int>>(1);
    mutable std::optional<Bounds> bounds_;  // measured when first asked for

    int revision_ = 0;
    mutable int checkedRevision_ = -1;
    mutable std::string fault_;
    mutable GpuCopy<GpuMesh> gpu_;
};

}  // namespace orvenfold
