/*
 * Connects pointer, toggles and buttons to the lightning emitters. One demo fires a batch in every
 * frame while the button is held; the other collects points and resends the whole path when one is
 * added.
 */
#include "game/lightning/demos/emitter_demos.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/event_system.h"
#include "engine/ui/controls/toggle.h"
#include "game/lightning/demos/demo_behaviours.h"
#include "game/lightning/emitters/path_emitters.h"

namespace orvenfold {
namespace {

constexpr float pointSpacing = 8;  // metres

/// Taken at depth 0, so it is of use only under an orthographic camera.
Vector3 PointerInWorld() { return Camera::main()->ScreenToWorldPoint(Input::mousePosition()); }

}  // namespace

REGISTER(SpawnerDemoControls, PathDrawingDemo)

Ref<LightningSpawner> SpawnerDemoControls::spawner() const { return target->GetComponent<LightningSpawner>(); }

void SpawnerDemoControls::Update() {
    // The converted point has the camera's depth, so it is moved to the plane at z 0.
    if (Input::GetMouseButton(0)) spawner()->EmitBatch(std::nullopt, PointerInWorld().WithZ(0));
}

void SpawnerDemoControls::OnAutomaticToggleChanged() { spawner()->ManualMode = !automaticToggle->isOn(); }

void SpawnerDemoControls::OnTriggerButton() { spawner()->Trigger(); }

void PathDrawingDemo::Start() { pathEmitter->ManualMode = true; }

void PathDrawingDemo::Update() {
    // Escape is tested first, so it works whether or not the button is held. Presses over the
    // interface draw nothing.
    if (LeaveOnEscape() || !Input::GetMouseButton(0) || EventSystem::IsPointerOverGameObject()) return;
    Vector3 point = PointerInWorld();
    if (Camera::main()->orthographic) point.z = 0;
    // A pointer at rest, or moved by 8 metres or less, adds no point and sends no bolt. The first
    // point has no predecessor to be measured against.
    if (!points.empty() && Vector3::Distance(points.Last(), point) <= pointSpacing) return;
    points.Add(point);
    pathEmitter->TriggerPath(points, splineToggle->isOn());
}

}  // namespace orvenfold
