#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// A flat disc in the local XY plane, seen from -z. It follows its radius and segment count; the texture coordinates
/// show at the next build that one of those causes.
class RadialFanMesh : public MonoBehaviour {
public:
    static constexpr int fewestSegments = 3;

    // Settings, each beside its value at the last build (a difference makes the next frame build)
    int segments = 16;
    int appliedSegments = 0;
    float radius = 50;  // local units
    float appliedRadius = 0;
    List<Vector3> vertices;  // of the last build: the centre, then the rim
    List<Vector2> uvs;
    List<int> triangles;
    Vector2 centreUv{0, 0}, rimUv{0, 1};
    Ref<Mesh> mesh;         // taken from the object's filter at the first build
    bool building = false;  // while a build runs

    void buildFan();
    void OnDrawGizmos() const;

    REFLECT(RadialFanMesh, MonoBehaviour, segments, appliedSegments, radius, appliedRadius, vertices, uvs, triangles,
            centreUv, rimUv, mesh, building, buildFan)

private:
    void Update();
    void LayFan();
};

}  // namespace orvenfold
