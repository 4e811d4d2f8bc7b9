/*
 * Bends clones of an object's drawn and collision meshes along its path. `rebuild` limits the
 * copies, measures the path, clones whatever is not cloned yet, and then passes each clone through
 * `Bend`. That lays out the copies if their number has changed, moves every vertex onto the path
 * and, if asked, drops it to the ground. Vertices are always worked out from the source mesh, so
 * bends do not add up from frame to frame.
 */
#include "game/scene_behaviours/meshes/bending/mesh_bender.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"

namespace orvenfold {

REGISTER(MeshBender)

namespace {

constexpr int mostVertices = 65000;
/// Where the object waits while it looks for the ground, so that it does not find itself.
constexpr int hidingLayer = 4;

void RecalculateSurface(Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

}  // namespace

void MeshBender::OnEnable() {
    // `rebuild` clones only where a bent mesh is unset, so clearing both forces new clones.
    bentMesh = bentCollisionMesh = nullptr;
    refresh();
    Show(bentMesh, bentCollisionMesh);
}

void MeshBender::OnDisable() {
    // The sources go back first, so that the filter and the collider are not left holding
    // destroyed clones.
    Show(sourceMesh, sourceCollisionMesh);
    // Switching it on again makes fresh clones, so these would be left behind.
    Destroy(bentMesh);
    Destroy(bentCollisionMesh);
}

void MeshBender::Show(const Ref<Mesh>& drawn, const Ref<Mesh>& solid) const {
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>(); filter && drawn) filter->SetSharedMesh(drawn);
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>(); collider && solid)
        collider->SetSharedMesh(solid);
}

void MeshBender::rebuild(bool refreshCollider) {
    if (bendAxis >= axisX && bendAxis <= axisZ) {
        copyDirection = Vector3::zero;
        copyDirection[bendAxis] = 1;
    }
    LimitCopies();
    MeasurePath();
    FollowClosedSetting();

    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ref<MeshCollider> collider = GetComponent<MeshCollider>();
    if (filter && !bentMesh) CloneSource(*filter, sourceMesh, bentMesh);
    if (collider && !bentCollisionMesh) CloneSource(*collider, sourceCollisionMesh, bentCollisionMesh);

    if (filter && bentMesh && sourceMesh) {
        Bend(*bentMesh, *sourceMesh);
        RecalculateSurface(*bentMesh);
    }
    if (collider && bentCollisionMesh && sourceCollisionMesh) {
        Bend(*bentCollisionMesh, *sourceCollisionMesh);
        // A collider that has been given some other mesh in the meantime is left alone. Ours is
        // assigned again so that the collider takes in the moved vertices.
        if (refreshCollider && collider->sharedMesh() == bentCollisionMesh) {
            RecalculateSurface(*bentCollisionMesh);
            collider->SetSharedMesh(bentCollisionMesh);
        }
    }
}

void MeshBender::LimitCopies() {
    if (const Ref<Mesh>& source = sourceMesh ? sourceMesh : sourceCollisionMesh) {
        // A source of 1000 vertices allows 65 copies. One of 70000 would allow none, which the
        // lower bound below lifts to 1. The lowered number replaces the setting and does not rise
        // again by itself.
        copies = Mathf::Min(copies, Divide(mostVertices, source->vertexCount()));
    }
    copies = Mathf::Max(copies, 1);
}

template <class Holder>
void MeshBender::CloneSource(Holder& holder, Ref<Mesh>& source, Ref<Mesh>& bent) {
    // Has to be read before the holder is given the clone, or the original mesh could not be put
    // back. A source that was set by hand wins over the holder's mesh.
    if (!source) source = holder.sharedMesh();
    if (!source) return;
    if (copyLength < 0) copyLength = source->bounds().size().z;
    bent = Instantiate(source);
    holder.SetSharedMesh(bent);
}

void MeshBender::Bend(Mesh& target, const Mesh& source) const {
    // Only the number of vertices is compared: going from 1 copy to 3 of a 500-vertex source finds
    // 500 instead of 1500 and lays them out anew. Another source with the same count goes
    // unnoticed, and `rebuildCopies` is then needed.
    if (target.vertexCount() != int64_t{source.vertexCount()} * copies) buildCopies(target, source, copies);
    bendVertices(target, source);
    if (conformToGround) conformVerticesToGround(target, source, groundLayer, groundRayLength, groundOffset);
}

void MeshBender::rebuildCopies() {
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>(); bentMesh && filter) {
        buildCopies(*bentMesh, *sourceMesh, copies);
        filter->SetSharedMesh(bentMesh);
        RecalculateSurface(*bentMesh);
    }
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>(); bentCollisionMesh && collider) {
        buildCopies(*bentCollisionMesh, *sourceCollisionMesh, copies);
        collider->SetSharedMesh(bentCollisionMesh);
        RecalculateSurface(*bentCollisionMesh);
    }
}

void MeshBender::buildCopies(Mesh& target, const Mesh& source, int count) {
    const int each = source.vertexCount();
    // Checked before the target is touched, so a failure leaves it as it was.
    if (source.uv().size() != each || source.tangents().size() != each) {
        throw ArgumentError("a mesh to be repeated needs texture coordinates and tangents for all its vertices");
    }

    const List<int> sourceTriangles = source.triangles();
    List<Vector3> vertices;
    List<Vector2> uvs;
    List<Vector4> tangents;
    List<int> triangles;
    for (int copy = 0; copy < count; ++copy) {
        // Must come before this copy's vertices are added, as the size so far is its offset: in
        // the second copy of a 100-vertex mesh, index 5 becomes 105.
        for (const int index : sourceTriangles) triangles.Add(vertices.size() + index);
        vertices.AddRange(source.vertices());
        uvs.AddRange(source.uv());
        tangents.AddRange(source.tangents());
    }

    target.Clear();
    target.SetVertices(std::move(vertices));
    target.SetUv(std::move(uvs));
    // Sized by the target's new vertex count, so it has to follow `SetVertices`.
    target.SetUv2(List<Vector2>(target.vertexCount()));
    target.SetTriangles(std::move(triangles));
    target.SetTangents(std::move(tangents));
    target.RecalculateNormals();
}

// For the x axis (5, 1, 2) becomes (-2, 1, 5). The minus signs make both cases rotations; without
// them the mesh would be mirrored and its faces turned inside out.
Vector3 MeshBender::ToPathAxes(Vector3 point) const {
    if (bendAxis == axisX) return {-point.z, point.y, point.x};
    if (bendAxis == axisY) return {-point.x, point.z, point.y};
    return point;
}

void MeshBender::bendVertices(Mesh& target, const Mesh& source) const {
    List<Vector3> points(target.vertexCount());
    for (int copy = 0, next = 0; copy < copies; ++copy) {
        // Shifted along the source's own axis, before the turn. With a length of 2 the fourth copy
        // starts 6 further on.
        const Vector3 shift = copyDirection * copyLength * static_cast<float>(copy);
        for (const Vector3 vertex : source.vertices().items()) points[next++] = ToPathAxes(vertex + shift);
    }

    // The extent is taken over all copies together, so that the whole row fills the path once.
    // From -1 to 5, a vertex at 2 lands at share 0.5.
    float start = Mathf::Infinity, end = Mathf::NegativeInfinity;
    for (const Vector3 point : points.items()) {
        start = Mathf::Min(start, point.z);
        end = Mathf::Max(end, point.z);
    }

    // A mesh with no extent along the path would have no shares, so all of it goes to the path's
    // start.
    const bool isFlat = Mathf::Approximately(end - start, 0);
    for (Vector3& point : points.items()) {
        point = PointOnPath(isFlat ? 0 : Mathf::InverseLerp(start, end, point.z), point.x, point.y);
    }
    target.SetVertices(std::move(points));
}

void MeshBender::conformVerticesToGround(Mesh& target, const Mesh& source, int layer, float rayLength,
                                         float offset) const {
    List<Vector3> points = target.vertices();
    List<float> heights(points.size());
    for (int copy = 0, next = 0; copy < copies; ++copy) {
        // The copies' shift can be left out here, since it runs along the path and does not change
        // the height.
        for (const Vector3 vertex : source.vertices().items()) heights[next++] = ToPathAxes(vertex).y;
    }

    const Transform& space = *transform();
    const float top = space.position().y + rayLength * 0.5f;
    const int ownLayer = gameObject()->layer();
    // The object's own layer has to come back after the loop, so nothing in between may return
    // early. `layer` must not be the hiding layer, or the rays could hit this object.
    gameObject()->SetLayer(hidingLayer);
    for (int i = 0; i < points.size(); ++i) {
        const Vector3 origin = space.TransformPoint(points[i]).WithY(top);
        if (RaycastHit hit; Physics::Raycast(origin, Vector3::down, hit, rayLength, 1 << (layer & 31))) {
            // The source height is kept above the ground: ground at -3, height 0.5 and offset 0.1
            // give -2.4. A vertex whose ray hits nothing keeps its bent height.
            points[i].y = heights[i] + space.InverseTransformPoint(hit.point).y + offset;
        }
    }
    gameObject()->SetLayer(ownLayer);
    target.SetVertices(std::move(points));
}

}  // namespace orvenfold
