#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// A flat disc in the local XY plane, seen from -z. It follows its radius and segment count; the texture coordinates
/// show at the next build that one of those causes.
class RadialFanMesh : public MonoBehaviour {
public:
    static constexpr int fewestSegments = 3;

    int segments = 16;
    float radius = 50;
    Vector2 centreUv{0, 0}, rimUv{0, 1};

    // The last build
    int appliedSegments = 0;
    float appliedRadius = 0;
    List<Vector3> vertices;  // the centre, then the rim
    List<Vector2> uvs;
    List<int> triangles;
    Ref<Mesh> mesh;
    bool building = false;

    void buildFan();
    void OnDrawGizmos() const;

    REFLECT(RadialFanMesh, MonoBehaviour, segments, radius, centreUv, rimUv, buildFan)

private:
    void Update();
    void LayFan();
};

}  // namespace orvenfold
