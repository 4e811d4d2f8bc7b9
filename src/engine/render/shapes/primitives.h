#pragma once

#include "engine/core/ref.h"

namespace orvenfold {

class GameObject;
class Mesh;

/// The cube and the sphere are 1 m across, the capsule and the cylinder 1 m across and 2 m tall. The plane is 10 m
/// square and faces up; the quad is 1 m square and faces -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A new mesh of that type.
Ref<Mesh> BuildPrimitive(PrimitiveType type);
/// The runtime's one mesh of that type, which files name in lower case: `cube`.
Ref<Mesh> PrimitiveMesh(PrimitiveType type);

/// A new root object that shows the primitive in the default material and has a collider to match.
Ref<GameObject> CreatePrimitive(PrimitiveType type);

}  // namespace orvenfold
