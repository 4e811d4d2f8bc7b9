/*
 * Remembers the collider under the pointer when button 0 goes down, so that drag and release reach
 * it even after the pointer has moved off it.
 */
#include "engine/physics/simulation/mouse_picker.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/contact_messages.h"
#include "engine/render/camera.h"

namespace orvenfold {
namespace {

/// As seen by the foremost camera that shows anything there.
Ref<Collider> ColliderUnder(Vector3 pointer) {
    List<Ref<Camera>> cameras = Camera::allCameras();
    cameras.Reverse();
    for (const Ref<Camera>& camera : cameras) {
        // A camera whose ray hits nothing does not end the search; the next one behind it is
        // tried.
        if (camera->targetTexture || !camera->pixelRect().Contains(pointer.xy())) continue;
        RaycastHit hit;
        if (Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->farClipPlane,
                             camera->cullingMask & Physics::DefaultRaycastLayers)) {
            return hit.collider;
        }
    }
    return nullptr;
}

}  // namespace

void MousePicker::Update() {
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = ColliderUnder(Input::mousePosition());
        NotifyOwners(pressed_, &Messages::OnMouseDown);
    } else if (Input::GetMouseButton(0)) {
        NotifyOwners(pressed_, &Messages::OnMouseDrag);
    } else {
        // Runs in every frame with the button up. Emptying pressed_ makes the release go out once,
        // as NotifyOwners ignores null.
        NotifyOwners(std::exchange(pressed_, nullptr), &Messages::OnMouseUp);
    }
}

}  // namespace orvenfold
