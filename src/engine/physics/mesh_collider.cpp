/*
 * Chooses the collision shape for a mesh: a convex hull, or a triangle shape on top of a search
 * tree that colliders share. `BuildShape` reads whatever mesh `SetSharedMesh` or `Awake` left in
 * `sharedMesh_`, and returns null when that mesh cannot serve. The trees live in one global cache
 * that does not own them, so a tree dies with its last user.
 */
#include "engine/physics/mesh_collider.h"

#include <map>

#include "engine/physics/geometry/shape.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// Lets a thousand rocks of one mesh share one search tree.
class TriangleTrees {
public:
    std::shared_ptr<TriangleTree> For(const Mesh& mesh) {
        const std::pair key(mesh.GetInstanceID(), mesh.revision());
        std::shared_ptr<TriangleTree> tree = trees_[key].lock();
        if (tree) return tree;
        // The key includes the revision, so an edited mesh gets a new tree while shapes built
        // earlier keep theirs.
        trees_[key] = tree = MakeTriangleTree(mesh.vertices().items(), mesh.triangles().items());
        // The new entry survives this sweep because `tree` still holds it.
        std::erase_if(trees_, [](const auto& entry) { return entry.second.expired(); });
        return tree;
    }

private:
    std::map<std::pair<int64_t, int>, std::weak_ptr<TriangleTree>> trees_;
};

bool HasTriangles(const Mesh& mesh) {
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        if (!mesh.GetTriangles(subMesh).empty()) return true;
    }
    return false;
}

}  // namespace

REGISTER(MeshCollider)

void MeshCollider::SetSharedMesh(const Ref<Mesh>& mesh) {
    sharedMesh_ = mesh;
    Reshape();
}

void MeshCollider::Awake() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!sharedMesh_ && filter) sharedMesh_ = filter->sharedMesh();
}

std::unique_ptr<Shape> MeshCollider::BuildShape(Vector3 scale, bool mustBeConvex) const {
    if (!sharedMesh_ || !HasTriangles(*sharedMesh_)) return nullptr;
    if (!sharedMesh_->fault().empty()) {
        Debug::LogError("its mesh cannot be used: " + sharedMesh_->fault(), this);
        return nullptr;
    }
    if (convex_ || mustBeConvex) return MakeHull(sharedMesh_->vertices().items(), scale);
    // The scale goes to the shape and not into the tree, so colliders of different sizes can share
    // one.
    return MakeTriangleMesh(Global<TriangleTrees>().For(*sharedMesh_), scale);
}

}  // namespace orvenfold
