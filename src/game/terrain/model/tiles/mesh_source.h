#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;
class MeshCollider;
class MeshFilter;

/// A mesh of the scene that is scanned in place of a tile.
struct MeshSource {
    Rect footprint;  // world x and z
    bool active = true;
    bool expanded = false;  // for a front end
    Ref<GameObject> sourceObject;
    Ref<Transform> sourceTransform;
    Ref<MeshFilter> meshFilter;
    Ref<Mesh> mesh;
    Ref<MeshCollider> meshCollider;  // optional

    RECORD(MeshSource, footprint, active, expanded, sourceObject, sourceTransform, meshFilter, mesh, meshCollider)
};

/// What the ray cast down on the mesh sources met. A miss clears only `hit`.
struct HeightReference {
    bool hit = false;
    float hitHeight = 0;  // world y
    float steepness = 0;  // 0 on level ground, 2 on a wall
    Vector3 hitNormal;
    Ref<Transform> hitTransform;

    RECORD(HeightReference, hit, hitHeight, steepness, hitNormal, hitTransform)
};

}  // namespace orvenfold
