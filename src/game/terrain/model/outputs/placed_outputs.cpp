/*
 * Measures a mesh: 500 vertices against a limit of 63000 give 126 per mesh, and no vertices give 0
 * without dividing.
 */
#include "game/terrain/model/outputs/placed_outputs.h"

#include "engine/render/mesh.h"

namespace orvenfold {

int PlacedEntry::measure(const Ref<Mesh>& mesh, int verticesPerMesh) {
    boundsSize = mesh ? mesh->bounds().size() : Vector3::zero;
    vertexCount = mesh ? mesh->vertexCount() : 0;
    maxPerMesh = vertexCount > 0 ? verticesPerMesh / vertexCount : 0;
    return mesh ? mesh->triangles().size() : 0;
}

}  // namespace orvenfold
