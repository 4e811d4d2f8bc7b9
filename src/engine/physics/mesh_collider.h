#pragma once

#include "engine/physics/collider.h"

namespace orvenfold {

class Mesh;

/// A collider of a mesh's triangles, which rays meet only from the front. As a trigger, or on a rigid body that is not
/// kinematic, it is always the mesh's convex hull. When it wakes without a mesh it takes that of the `MeshFilter`.
class MeshCollider : public Collider {
public:
    const Ref<Mesh>& sharedMesh() const { return sharedMesh_; }
    /// Later changes to the mesh count once it has been set again.
    void SetSharedMesh(const Ref<Mesh>& mesh);

    REFLECT(MeshCollider, Collider, sharedMesh_, convex_)

private:
    void Awake();
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;

    Ref<Mesh> sharedMesh_;
    bool convex_ = false;
};

}  // namespace orvenfold
