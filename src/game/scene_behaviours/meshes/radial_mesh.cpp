/*
 * Gives flat round meshes their shared geometry and an empty mesh to fill.
 */
#include "game/scene_behaviours/meshes/radial_mesh.h"

#include "game/scene_behaviours/meshes/drawable.h"

namespace orvenfold {

Vector3 SpokePoint(float degrees, float radius) {
    // Turning about -z goes from +y toward +x: 90 degrees at radius 5 give (5, 0, 0).
    return Quaternion::AngleAxis(degrees, Vector3::back) * Vector3(0, radius, 0);
}

void PrepareOwnMesh(GameObject& object, Ref<Mesh>& mesh) {
    MakeDrawable(object);
    if (!mesh) mesh = object.GetComponent<MeshFilter>()->mesh();
    mesh->Clear();
}

Bounds DiscBounds(float radius) {
    constexpr float thickness = 0.1f;
    return Bounds(Vector3::zero, Vector3(2 * radius, 2 * radius, thickness));
}

}  // namespace orvenfold
