#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// One sub-mesh, and where it goes in a merged mesh.
struct MeshMergeInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 matrix;

    RECORD(MeshMergeInstance, mesh, subMeshIndex, matrix)
};

struct MeshMergeUtility {
    /// A new mesh with all the vertices of each instance and the triangles of its sub-mesh. A channel that an instance
    /// lacks is zero in its range. Meshes are drawn as triangle lists, so `joinAsStrips` makes no difference.
    static Ref<Mesh> combine(const List<MeshMergeInstance>& instances, bool joinAsStrips);
};

/// Saves draws: at the start it hides the meshes on and below its object and shows one merged mesh for each material,
/// on the object itself when there is just one, else on new children.
class CombineChildrenByMaterial : public MonoBehaviour {
public:
    bool joinAsStrips = true;

    REFLECT(CombineChildrenByMaterial, MonoBehaviour, joinAsStrips)

private:
    void Start();
    Ref<GameObject> NewPart() const;
};

}  // namespace orvenfold
