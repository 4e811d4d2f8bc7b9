#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// A flat ring, or an arc of one, in the local XY plane. Seen along +z it starts at the top and runs clockwise. It
/// follows its angles, inner radius and pulses; other settings show at the next build that one of those causes.
class SectorMeshBuilder : public MonoBehaviour {
public:
    // Settings, with the memory of the builds between them (the "applied" values decide whether a build is skipped)
    int segments = 60;              // in a full turn
    float startAngle = 0;           // degrees
    float appliedStartAngle = -1;   // of the last build; a negative start counts as 0
    float arcAngle = 360;           // degrees from the top, not from the start; on a health ring, the health
    float appliedArcAngle = -1;     // of the last build, at most 360
    float innerRadius = 50;         // local units
    float appliedInnerRadius = 50;  // of the last build that changed the mesh
    float ringWidth = 10;           // local units
    List<Vector3> vertices;         // each spoke's inner end, then its outer one
    List<Vector2> uvs;
    List<int> triangles;
    Vector2 innerUv{0, 0}, outerUv{0, 1};
    Ref<Mesh> mesh;                                  // taken from the object's filter at the first rebuild
    bool closed = true;                              // whether the last build was a whole ring
    bool appliedClosed = false;                      // of the last build that changed the mesh
    int spokeCount = 0;                              // of the last build
    int appliedSpokeCount = -1;                      // of the last build that changed the mesh
    bool building = false;                           // while a build runs
    float innerPulseSpeed = 0, outerPulseSpeed = 0;  // radians a second; 0 holds the edge still

    /// Hides a ring of fewer than two spokes. Unless forced, it keeps a mesh that has the right number of spokes, even
    /// when the start angle has moved.
    void buildMesh(bool force, Vector2 innerTexCoord, Vector2 outerTexCoord);
    void rebuild() { buildMesh(false, innerUv, outerUv); }
    Routine buildWhenIdle();
    void OnDrawGizmos() const;

    REFLECT(SectorMeshBuilder, MonoBehaviour, segments, startAngle, appliedStartAngle, arcAngle, appliedArcAngle,
            innerRadius, appliedInnerRadius, ringWidth, vertices, uvs, triangles, innerUv, outerUv, mesh, closed,
            appliedClosed, spokeCount, appliedSpokeCount, building, innerPulseSpeed, outerPulseSpeed, rebuild)

private:
    void Start() { StartCoroutine(buildWhenIdle()); }
    void Update();

    float step() const { return 360.0f / static_cast<float>(segments); }
    int CountSpokes() const;
    bool MeshIsCurrent() const;
    void Reshape(Vector2 innerTexCoord, Vector2 outerTexCoord);
    void LaySpokes(float inner, float outer, Vector2 innerTexCoord, Vector2 outerTexCoord);
    void JoinSpokes();
};

}  // namespace orvenfold
