#include "game/lightning/emitters/mesh_surface_emitter.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/mesh_renderer.h"
#include "game/lightning/emitters/path_emitters.h"

namespace orvenfold {

REGISTER(MeshSurfaceLightningEmitter)

void MeshSurfaceLightningEmitter::Update() {
    RefreshSampler();
    LightningSpawner::Update();
}

void MeshSurfaceLightningEmitter::RefreshSampler() {
    const Ref<Mesh> mesh = SurfaceMeshFilter ? SurfaceMeshFilter->sharedMesh() : nullptr;
    if (!mesh) {
        sampler.reset();
        sampledMesh = nullptr;
    } else if (mesh != sampledMesh) {
        sampledMesh = mesh;
        sampler.emplace(mesh);
    }
}

void MeshSurfaceLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    if (!sampler) return;
    Generations = Mathf::Clamp(Generations, 1, PathLightningEmitter::mostPathGenerations);
    record->SetGenerations(Generations);

    pathPoints.Clear();
    PopulatePath(pathPoints);
    if (pathPoints.size() < 2) return;
    PathLightningEmitter::LayPath(PathBoltParameters::From(*record), pathPoints, Spline, *this, DistancePerSegment);
    LightningSpawner::SpawnBolt(record);
}

void MeshSurfaceLightningEmitter::PopulatePath(List<Vector3>& points) {
    if (!sampler) return;
    maximumDistanceSquared = MaximumDistance * MaximumDistance;

    Vector3 previous;
    float nearest = 0;
    const auto accept = [&](Vector3 point) {
        points.Add(SurfaceMeshFilter->transform()->TransformPoint(point));
        previous = point;
        nearest = MinimumDistanceRange.Draw();
    };

    int triangle = sampler->PickTriangle();
    accept(RandomPointAbove(triangle));
    int stride = Random::Range(0, 2) == 0 ? 3 : -3;

    // A point uses up a step, and so does turning round at an end of the mesh; passing a point over does not.
    for (int remaining = Random::Range(PathLengthRange.Minimum, PathLengthRange.Maximum); remaining > 0;) {
        if (triangle + stride < 0 || triangle + stride >= sampler->triangles().size()) {
            stride = -stride;
            --remaining;
            continue;
        }
        triangle += stride;
        const Vector3 point = RandomPointAbove(triangle);
        const float gapSquared = (point - previous).sqrMagnitude();
        if (gapSquared > maximumDistanceSquared) return;
        if (gapSquared < nearest * nearest) continue;
        accept(point);
        --remaining;
    }
}

Vector3 MeshSurfaceLightningEmitter::RandomPointAbove(int triangle) const {
    RaycastHit hit;
    sampler->PointOnTriangle(triangle, hit);
    return hit.point + hit.normal * MeshOffsetRange.Draw();
}

}  // namespace orvenfold
