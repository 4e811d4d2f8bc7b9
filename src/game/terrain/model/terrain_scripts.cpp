/*
 * Holds four components that work independently of one another. One maps world points to terrains
 * through rectangles taken at start, one compares terrain bounds with the camera's planes each
 * frame, one moves splat weights on a key press and release, and one turns, steps and then drops
 * its object onto the ground. The first two keep parallel lists in which one index means the same
 * terrain throughout.
 */
#include "game/terrain/model/terrain_scripts.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/terrain/terrain.h"
#include "game/common/input_names.h"

namespace orvenfold {
namespace {

// Gives -1, 0 or 1; holding both keys cancels out to 0.
float KeyAxis(KeyCode less, KeyCode more) {
    return (Input::GetKey(more) ? 1.0f : 0) - (Input::GetKey(less) ? 1.0f : 0);
}

}  // namespace

REGISTER(TerrainHeightSampler, TerrainFrustumCuller, AlphamapKeyToggler, TerrainWalkerCamera)

void TerrainHeightSampler::Start() {
    for (const Ref<Transform>& place : root->GetComponentsInChildren<Transform>()) {
        if (place->GetComponent<Terrain>()) terrains.Add(place);
    }
    // `terrains` may hold places from before the search, so the rectangles are rebuilt from the
    // whole list. That keeps `areas[i]` matched to `terrains[i]`, as `findTerrain` requires.
    areas.Clear();
    for (const Ref<Transform>& place : terrains) {
        const Vector3 corner = place->position(), size = place->GetComponent<Terrain>()->terrainData->size();
        // The rectangle's y is the world's z. A terrain at x 100, z 200 that is 500 metres square
        // covers x 100 to 600 and z 200 to 700. A terrain that moves later is not followed.
        areas.Add({corner.x, corner.z, size.x, size.z});
    }
}

void TerrainHeightSampler::Update() {
    if (!target) return;
    const Vector3 at = target->position();
    Debug::Log(Format("Position ({:.1f}, {:.1f}, {:.1f}), ground height {}", at.x, at.y, at.z, sampleHeight(at)));
}

Ref<Terrain> TerrainHeightSampler::findTerrain(Vector3 point) const {
    for (int i = 0; i < areas.size(); ++i) {
        if (areas[i].Contains({point.x, point.z})) return terrains[i]->GetComponent<Terrain>();
    }
    return nullptr;
}

float TerrainHeightSampler::sampleHeight(Vector3 point) const {
    const Ref<Terrain> terrain = findTerrain(point);
    return terrain ? terrain->SampleHeight(point) : -1;
}

void TerrainFrustumCuller::Start() {
    viewCamera = GetComponent<Camera>();
    terrains = FindObjectsOfType<Terrain>(true);
    // Both lists need their full length before `computeBounds`, which writes to them by index.
    bounds.Resize(terrains.size());
    enabledStates.Resize(terrains.size());
    computeBounds();
}

void TerrainFrustumCuller::Update() {
    // `isVisible` tests against the stored planes, so they must be renewed before the loop or the
    // test would use the last frame's view.
    refreshPlanes();
    for (current = 0; current < terrains.size(); ++current) {
        const bool visible = isVisible(bounds[current]);
        if (visible == enabledStates[current]) continue;
        terrains[current]->SetEnabled(visible);
        enabledStates[current] = visible;
    }
}

void TerrainFrustumCuller::computeBounds() {
    for (boundsIndex = 0; boundsIndex < terrains.size(); ++boundsIndex) {
        const Terrain& terrain = *terrains[boundsIndex];
        const Vector3 size = terrain.terrainData->size();
        // A terrain's position is its lowest corner, while `Bounds` takes a centre, hence the half
        // size. A size of (1000, 600, 1000) at the origin is centred on (500, 300, 500).
        bounds[boundsIndex] = Bounds(terrain.transform()->position() + size / 2, size);
        enabledStates[boundsIndex] = true;
    }
}

void TerrainFrustumCuller::refreshPlanes() { planes = GeometryUtility::CalculateFrustumPlanes(viewCamera); }

void AlphamapKeyToggler::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) moveLayer(*terrain->terrainData, 1, 2);
    if (Input::GetKeyUp(KeyCode::Space)) moveLayer(*terrain->terrainData, 2, 1);
}

void AlphamapKeyToggler::moveLayer(TerrainData& data, int from, int to) {
    Grid<float> weights = data.GetAlphamaps(0, 0, data.alphamapWidth(), data.alphamapHeight());
    for (int row = 0; row < weights.rows(); ++row) {
        for (int column = 0; column < weights.columns(); ++column) {
            // The larger weight must be stored before `from` is cleared on the next line. Weights
            // of 0.3 and 0.6 leave 0.6 in `to` and 0 in `from`.
            weights(row, column, to) = Mathf::Max(weights(row, column, from), weights(row, column, to));
            weights(row, column, from) = 0;
        }
    }
    data.SetAlphamaps(0, 0, weights);
}

void TerrainWalkerCamera::Update() {
    if (Input::GetKeyUp(KeyCode::E)) showNextSwitchable();
    // Turning comes first, so the step taken in `walk` follows this frame's heading.
    look();
    walk();
}

void TerrainWalkerCamera::showNextSwitchable() {
    if (switchables.empty()) return;
    switchables[currentSwitchable]->SetActive(false);
    // Wraps round: after index 2 of three objects comes (2 + 1) % 3 = 0.
    currentSwitchable = (currentSwitchable + 1) % switchables.size();
    switchables[currentSwitchable]->SetActive(true);
}

void TerrainWalkerCamera::look() {
    transform()->Rotate(0, turnSpeed * Input::GetAxis(mouseXAxisName) * Time::deltaTime(), 0);
    // The tilt goes to the pivot and not to the walker itself, so looking up or down does not tilt
    // the `forward()` along which it walks.
    pitchPivot->Rotate(-(turnSpeed * Input::GetAxis(mouseYAxisName) * Time::deltaTime()), 0, 0);
}

void TerrainWalkerCamera::walk() {
    const Ref<Transform> self = transform();
    Vector3 position = self->position();
    position += self->forward() * moveSpeed * Time::deltaTime() * KeyAxis(KeyCode::S, KeyCode::W);
    position += self->right() * moveSpeed * Time::deltaTime() * KeyAxis(KeyCode::A, KeyCode::D);
    self->SetPosition(position);

    // Then onto the ground: a terrain without data fails here, after the step.
    const TerrainData& data = *terrain->terrainData;
    const Vector3 corner = terrain->transform()->position(), size = data.size();
    // The lookup takes fractions of the terrain's size: x 350 on a terrain that starts at 100 and
    // is 500 wide gives 0.5. The height is relative to the terrain, so its own y is added.
    position.y =
        data.GetInterpolatedHeight((position.x - corner.x) / size.x, (position.z - corner.z) / size.z) + corner.y;
    self->SetPosition(position);
}

}  // namespace orvenfold
