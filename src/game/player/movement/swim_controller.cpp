/*
 * Moves the swimmer by the stick plus a constant drift, and swaps the scene's fog and objects on
 * entering and leaving the water. ExitWater puts back what EnterWater saved, so the two calls
 * belong in pairs.
 */
#include "game/player/movement/swim_controller.h"

#include "engine/physics/character_controller.h"
#include "engine/render/render_settings.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

void SwimController::Start() {
    ownTransform = transform();
    character = GetComponent<CharacterController>();
}

void SwimController::EnterWater() {
    constexpr float waterFogDensity = 0.0015f;
    savedFogDensity = RenderSettings::fogDensity();
    RenderSettings::SetFogDensity(waterFogDensity);

    Transform& follower = *waterFollower->transform();
    // Only x and z come from the anchor; the follower keeps its own height.
    follower.SetPosition(waterAnchor->transform()->position().WithY(follower.position().y));
    dryObject1->SetActive(false);
    dryObject2->SetActive(false);
}

void SwimController::ExitWater() {
    RenderSettings::SetFogDensity(savedFogDensity);
    dryObject1->SetActive(true);
    dryObject2->SetActive(true);
}

void SwimController::Update() {
    // A quarter turn from the other controls.
    const Vector2 stick = swimStick->direction();
    // Stick right (1, 0) becomes the frame's forward (0, 0, 1), and stick up (0, 1) its left (-1,
    // 0, 0).
    const Vector3 heading = swimFrame->TransformDirection({-stick.y, 0, stick.x}).normalized();
    currentSwimSpeed = swimSpeed;
    // The drift stands outside the stick's product, so it carries the swimmer even with the stick
    // at rest.
    character->Move((heading * swimSpeed * swimStick->magnitude * swimSpeedFactor + drift) * Time::deltaTime());
}

REGISTER(SwimController)

}  // namespace orvenfold
