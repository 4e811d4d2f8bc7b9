/*
 * Looks up the first terrain whose extent in x and z holds the object, moves the object straight
 * up or down to the ground there, then leans it as far as `tilt` asks.
 */
#include "engine/terrain/stand_on_ground.h"

#include "engine/scene/register.h"
#include "engine/terrain/terrain.h"

namespace orvenfold {
namespace {

/// Terrains that are not awake yet count too, so the order of a scene's objects does not matter.
Ref<Terrain> TerrainAt(Vector3 position) {
    for (const Ref<Terrain>& terrain : FindObjectsOfType<Terrain>()) {
        if (!terrain->terrainData) continue;
        // A side of zero length divides by zero here; the infinity or NaN fails the test below, so
        // such a terrain is passed over.
        const Vector2 share = terrain->ShareAt(position);
        if (share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1) return terrain;
    }
    return nullptr;
}

}  // namespace

REGISTER(StandOnGround)

void StandOnGround::Stand() {
    const Vector3 position = transform()->position();
    const Ref<Terrain> terrain = TerrainAt(position);
    if (!terrain) return Debug::LogWarning("there is no terrain here to stand on", this);
    transform()->SetPosition(
        position.WithY(terrain->transform()->position().y + terrain->SampleHeight(position) + offset));
    if (tilt == 0) return;

    const Vector2 share = terrain->ShareAt(position);
    const Vector3 up = Vector3::Lerp(Vector3::up, terrain->terrainData->GetInterpolatedNormal(share.x, share.y), tilt);
    // Turns from the present up direction, so a repeat on the same slope adds no further lean.
    transform()->SetRotation(Quaternion::FromToRotation(transform()->up(), up) * transform()->rotation());
}

}  // namespace orvenfold
