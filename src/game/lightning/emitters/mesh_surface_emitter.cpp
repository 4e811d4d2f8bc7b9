/*
 * Runs bolts over a mesh's surface by a random walk along its triangle list. Update renews the
 * sampler before the spawner's turn, since that may emit at once. Each spawn draws a fresh path,
 * lays it into the record through the shared path code and queues the record. Neighbours in the
 * list need not touch on the mesh, so a walk ends at too wide a gap.
 */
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
        sampler = nullptr;
        // Forgotten too, so that setting the same mesh again builds a new sampler.
        sampledMesh = nullptr;
    } else if (mesh != sampledMesh) {
        sampledMesh = mesh;
        sampler = MakeShared<MeshTriangleSampler>(mesh);
    }
}

void MeshSurfaceLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    if (!sampler) return;
    // The limited value is stored in the emitter's own setting, not just in the record.
    Generations = Mathf::Clamp(Generations, 1, PathLightningEmitter::mostPathGenerations);
    record->SetGenerations(Generations);

    pathPoints.Clear();
    PopulatePath(pathPoints);
    if (pathPoints.size() < 2) return;
    PathLightningEmitter::LayPath(PathBoltParameters::From(*record), pathPoints, Spline, *this, DistancePerSegment);
    LightningSpawner::SpawnBolt(record);
}

void MeshSurfaceLightningEmitter::PopulatePath(List<Vector3>& /*points*/) {
    if (!sampler) return;
    maximumDistanceSquared = MaximumDistance * MaximumDistance;

    Vector3 previous;
    float nearestSquared = 0;
    const auto accept = [&](Vector3 point) {
        pathPoints.Add(SurfaceMeshFilter->transform()->TransformPoint(point));
        // The path gets the world position, but the untransformed point is kept for measuring, so
        // the distance limits are in the mesh's own units.
        previous = point;
        const float nearest = MinimumDistanceRange.Draw();
        nearestSquared = nearest * nearest;
    };

    int triangle = sampler->PickTriangle();
    accept(RandomPointAbove(triangle));
    int stride = Random::Range(0, 2) == 0 ? 3 : -3;

    // Each step takes one from `remaining`, and so does turning round at an end of the mesh; a point passed over
    // gives its step back. A negative length runs until an end of the mesh or a gap too wide.
    int remaining = Random::Range(PathLengthRange.Minimum, PathLengthRange.Maximum);
    const auto beyondTheMesh = [&] {
        // A triangle takes three indices. With 4 triangles, 12 indices, a step of 3 from 9 reaches
        // 12 and turns back towards 6.
        return triangle + stride < 0 || triangle + stride >= sampler->triangles().size();
    };
    while (remaining != 0) {
        --remaining;
        while (beyondTheMesh()) {
            stride = -stride;
            // On a mesh of one triangle both directions lead out, and only this count ends the
            // loop.
            if (--remaining < 0) return;
        }
        const Vector3 point = RandomPointAbove(triangle + stride);
        const float gapSquared = (point - previous).sqrMagnitude();
        if (gapSquared > maximumDistanceSquared) return;
        // The walk moves on even when the point is then passed over as too near; the next gap is
        // still measured from the last accepted point.
        triangle += stride;
        if (gapSquared < nearestSquared) {
            ++remaining;
            continue;
        }
        accept(point);
    }
}

Vector3 MeshSurfaceLightningEmitter::RandomPointAbove(int triangle) const {
    RaycastHit hit;
    sampler->PointOnTriangle(triangle, hit);
    return hit.point + hit.normal * MeshOffsetRange.Draw();
}

}  // namespace orvenfold
