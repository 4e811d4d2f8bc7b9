/*
 * Stores geometry as parallel vertex channels and index lists, and derives bounds, normals,
 * combined meshes and fault reports from them. Setters accept channels that do not match yet and
 * raise a revision; the fault check runs again only when that revision has moved. Bounds are
 * measured on demand and dropped when triangles are set, so moving the vertices of a filled mesh
 * keeps the old ones. Combining appends each part's vertices and shifts its indices by the count
 * so far.
 */
#include "engine/render/mesh.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// Appends a part's channel to a combined one. Where only some parts have the channel, the others get `filler`.
template <class T, class Convert = std::identity>
void AppendChannel(List<T>& combined, int firstVertex, const List<T>& channel, int vertexCount, T filler,
                   Convert convert = {}) {
    // A channel that no part has brought yet stays empty. The first part that has it makes the
    // next line pad all earlier vertices: after 4 vertices without normals, a part with 3 gives 4
    // fillers and then its 3 normals.
    if (channel.empty() && combined.empty()) return;
    combined.items().resize(firstVertex, filler);
    for (const T& value : channel.items()) combined.Add(convert(value));
    // Fills up for a part that lacks the channel or has too few entries, and cuts off surplus
    // ones, so the channel stays in step with the vertices.
    combined.items().resize(firstVertex + vertexCount, filler);
}

}  // namespace

REGISTER(Mesh)

List<Color> Mesh::colors() const { return std::vector<Color>(colors_.items().begin(), colors_.items().end()); }

void Mesh::SetColors(const List<Color>& colors) {
    SetColors32(std::vector<Color32>(colors.items().begin(), colors.items().end()));
}

void Mesh::SetVertices(List<Vector3> vertices) {
    // Bounds taken or set while there were no vertices do not describe the new ones. Later
    // replacements keep the bounds, so a changed shape needs RecalculateBounds or new triangles.
    if (vertices_.empty()) bounds_.reset();
    Replace(vertices_, vertices);
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.Resize(count);
    ++revision_;
}

List<int> Mesh::triangles() const {
    List<int> all;
    for (const List<int>& indices : subMeshes_) all.AddRange(indices);
    return all;
}

void Mesh::SetTriangles(List<int> indices) {
    // Drops the other sub-meshes and makes sure that sub-mesh 0 exists for the next call.
    SetSubMeshCount(1);
    SetTriangles(std::move(indices), 0);
}

void Mesh::SetTriangles(List<int> indices, int subMesh) {
    Replace(subMeshes_[subMesh], indices);
    bounds_.reset();
}

Bounds Mesh::bounds() const {
    if (!bounds_) bounds_ = MeasureBounds();
    return *bounds_;
}

void Mesh::SetBounds(Bounds bounds) {
    // These hold until triangles are next set, which discards them.
    bounds_ = bounds;
    ++revision_;
}

Bounds Mesh::MeasureBounds() const {
    if (vertices_.empty()) return {};
    Vector3 low = vertices_[0], high = low;
    for (const Vector3 vertex : vertices_.items()) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    return Bounds::MinMax(low, high);
}

void Mesh::RecalculateNormals() {
    List<Vector3> normals(vertexCount());
    for (const List<int>& indices : subMeshes_) {
        for (int i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // The cross product is twice as long as the triangle's area, so adding it up without
            // normalizing gives the weighting: a right triangle with legs 2 and 3 adds a vector of
            // length 6, one with legs 1 and 1 a vector of length 1.
            const Vector3 area = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            for (const int corner : {a, b, c}) normals[corner] += area;
        }
    }
    // Not normalized(), which takes the sum over a few tiny triangles for no direction at all.
    for (Vector3& normal : normals.items()) {
        const float length = normal.magnitude();
        // A vertex that no triangle uses, or whose sum is zero, gets up instead of a division by
        // zero.
        normal = length > 0 ? normal / length : Vector3::up;
    }
    SetNormals(std::move(normals));
}

void Mesh::Clear() {
    SetVertices({});
    SetNormals({});
    SetTangents({});
    SetColors32({});
    // Clearing in place does not raise the revision; the setters around this line do.
    for (List<Vector2>* const channel : {&uv_, &uv2_, &uv3_, &uv4_}) channel->Clear();
    SetTriangles({});
}

void Mesh::CombineMeshes(const List<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
    const auto isThis = [this](const CombineInstance& part) { return part.mesh == this; };
    // Has to come before Clear, which would empty the part along with the result.
    if (std::ranges::any_of(parts.items(), isThis)) throw ArgumentError("a mesh cannot be combined into itself");

    // Also raises the revision and drops the bounds, which the direct appends below do not do
    // themselves.
    Clear();
    if (!mergeSubMeshes) SetSubMeshCount(parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        const CombineInstance& part = parts[i];
        // Unmerged, a part without a mesh still keeps its empty sub-mesh, so sub-mesh numbers
        // match part numbers.
        if (!part.mesh) continue;
        for (const int index : part.mesh->GetTriangles(part.subMeshIndex).items()) {
            // Runs before the part's vertices are appended, while vertexCount() is still the
            // number of its first vertex: after 8 vertices, index 2 becomes 10.
            subMeshes_[mergeSubMeshes ? 0 : i].Add(vertexCount() + index);
        }
        AppendVertices(*part.mesh, useMatrices ? part.transform : Matrix4x4::identity);
    }
}

void Mesh::AppendVertices(const Mesh& part, const Matrix4x4& matrix) {
    // Both are read first because appending to vertices_ changes vertexCount().
    const int first = vertexCount(), count = part.vertexCount();
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) turns toward (0.5, 1, 0), not (2, 1, 0).
    const Matrix4x4 forNormals = matrix.inverse().transpose();
    AppendChannel(vertices_, first, part.vertices_, count, {}, [&](Vector3 v) { return matrix.MultiplyPoint3x4(v); });
    AppendChannel(normals_, first, part.normals_, count, Vector3::up,
                  [&](Vector3 normal) { return forNormals.MultiplyVector(normal).normalized(); });
    AppendChannel(tangents_, first, part.tangents_, count, {1, 0, 0, 1}, [&](Vector4 tangent) {
        return Vector4(matrix.MultiplyVector(tangent.xyz()).normalized(), tangent.w);
    });
    AppendChannel(colors_, first, part.colors_, count, Color32(Color::white));
    for (const auto channel : {&Mesh::uv_, &Mesh::uv2_, &Mesh::uv3_, &Mesh::uv4_}) {
        AppendChannel(this->*channel, first, part.*channel, count, {});
    }
}

const std::string& Mesh::fault() const {
    // exchange stores the current revision and returns the one checked before. That starts at -1
    // and revisions at 0, so a new mesh is checked on the first call.
    if (std::exchange(checkedRevision_, revision_) != revision_) fault_ = FindFault();
    return fault_;
}

std::string Mesh::FindFault() const {
    const std::pair<const char*, int> channels[] = {
        {"normals", normals_.size()}, {"tangents", tangents_.size()}, {"colours", colors_.size()}, {"uv", uv_.size()},
        {"uv2", uv2_.size()},         {"uv3", uv3_.size()},           {"uv4", uv4_.size()},
    };
    for (const auto& [channel, size] : channels) {
        if (size != 0 && size != vertexCount())
            return Format("it has {} {} for {} vertices", size, channel, vertexCount());
    }
    if (!std::ranges::all_of(vertices_.items(), &Vector3::IsFinite)) return "a vertex is not finite";
    for (const List<int>& indices : subMeshes_) {
        if (indices.size() % 3 != 0) return Format("{} indices are no whole number of triangles", indices.size());
        for (const int index : indices.items()) {
            if (index < 0 || index >= vertexCount())
                return Format("index {} is outside its {} vertices", index, vertexCount());
        }
    }
    return {};
}

}  // namespace orvenfold
