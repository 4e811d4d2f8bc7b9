#pragma once

#include "engine/engine.h"

// What the builders of flat, round meshes have in common.
namespace orvenfold {

class Mesh;

/// The point of the XY plane at that distance, that many degrees from +y toward +x.
Vector3 SpokePoint(float degrees, float radius);

/// Empties `mesh`, which is first taken from the object's filter if it is unset. A missing filter or renderer is added.
void PrepareOwnMesh(GameObject& object, Ref<Mesh>& mesh);

/// The bounds of a disc in the XY plane.
Bounds DiscBounds(float radius);

}  // namespace orvenfold
