/*
 * Moves the camera aside just before it draws and back right after. Update ages the running shakes
 * and drops the spent ones, OnPreCull sums the rest into one offset, and PutBack restores the pose
 * kept in `rest_`.
 */
#include "kits/camera_shake.h"

#include "engine/core/time.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(CameraShake)

void CameraShake::ShakeAll() {
    for (const Ref<CameraShake>& shake : FindObjectsOfType<CameraShake>()) {
        if (shake->enabled()) shake->Shake();
    }
}

void CameraShake::Update() {
    for (float& age : ages_) age += Time::deltaTime();
    // At a decay of 1.5, a shake ends after two thirds of a second.
    ages_.RemoveAll([this](float age) { return age * decay >= 1; });
}

void CameraShake::OnPreCull() {
    // A filled `rest_` means that the camera is displaced already; saving again would make the
    // shaken pose the one to return to.
    if (ages_.empty() || rest_) return;

    Vector3 swing;
    for (const float age : ages_) {
        // Each axis has a pace of its own, so that the camera does not go to and fro along one line.
        const float phase = 2 * Mathf::PI * speed * age, strength = 1 - age * decay;
        swing += Vector3(Mathf::Sin(phase), Mathf::Sin(phase * 1.31f), Mathf::Sin(phase * 0.77f)) * strength * strength;
    }
    rest_ = {transform()->localPosition(), transform()->localRotation()};
    transform()->Translate(Vector3::Scale(swing, amplitude));
    transform()->Rotate(Vector3::Scale(swing, tilt));
}

void CameraShake::OnDisable() {
    ages_.Clear();
    PutBack();
}

void CameraShake::PutBack() {
    if (!rest_) return;
    transform()->SetLocalPosition(rest_->position);
    transform()->SetLocalRotation(rest_->rotation);
    rest_.reset();
}

}  // namespace orvenfold
