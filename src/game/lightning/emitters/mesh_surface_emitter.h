#pragma once

#include "game/lightning/emitters/lightning_spawner.h"
#include "game/lightning/emitters/mesh_triangle_sampler.h"

namespace orvenfold {

class MeshCollider;
class MeshFilter;

/// Bolts that crawl over a mesh, along triangles that follow one another in its index list. Lengths are in the mesh's
/// own units.
class MeshSurfaceLightningEmitter : public LightningSpawner {
public:
    Ref<MeshFilter> SurfaceMeshFilter;      // without a mesh there are no bolts
    Ref<MeshCollider> SurfaceMeshCollider;  // only stored
    FloatRange MeshOffsetRange{0.5f, 1};    // above the surface

    IntRange PathLengthRange{3, 6};            // points after the first; the maximum is excluded
    FloatRange MinimumDistanceRange{0.5f, 1};  // a nearer point is passed over
    float MaximumDistance = 2;                 // a farther one ends the path
    bool Spline = false;                       // smooths paths of four points and more
    float DistancePerSegment = 0;              // as for `PathLightningEmitter`

    void SpawnBolt(const Shared<BoltParameters>& record) override;

    REFLECT(MeshSurfaceLightningEmitter, LightningSpawner, SurfaceMeshFilter, SurfaceMeshCollider, MeshOffsetRange,
            PathLengthRange, MinimumDistanceRange, MaximumDistance, maximumDistanceSquared, Spline, DistancePerSegment,
            pathPoints, sampledMesh, sampler)

protected:
    /// Appends a random walk over the surface to `pathPoints`, in world space, whichever list it is handed.
    virtual void PopulatePath(List<Vector3>& points);

    float maximumDistanceSquared = 0;
    List<Vector3> pathPoints;  // of the bolt being built
    Ref<Mesh> sampledMesh;
    Shared<MeshTriangleSampler> sampler;  // while there is a mesh

private:
    void Update();
    Shared<BoltParameters> CreateParameters() const override { return MakeShared<PathBoltParameters>(); }
    void RefreshSampler();
    Vector3 RandomPointAbove(int triangle) const;
};

}  // namespace orvenfold
