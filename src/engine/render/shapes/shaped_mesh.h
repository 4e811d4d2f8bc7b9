#pragma once

#include "engine/core/ref.h"
#include "engine/render/shapes/mesh_shape.h"

namespace orvenfold {

class Mesh;

/// One mesh of all the shapes, with normals, texture coordinates and vertex colours.
Ref<Mesh> BuildMesh(const List<MeshShape>& shapes);

}  // namespace orvenfold
