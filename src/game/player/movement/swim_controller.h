#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CharacterController;
class TouchThumbstick;

/// Swims by the thumbstick in a steady current, and thins the fog while the swimmer is in the water.
class SwimController : public MonoBehaviour {
public:
    Ref<Transform> swimFrame;  // the stick's right is this one's forward
    Ref<Transform> ownTransform;
    Ref<CharacterController> character;
    Vector3 drift;  // metres a second
    Ref<TouchThumbstick> swimStick;
    float currentSwimSpeed = 0;
    float swimSpeed = 5;  // metres a second
    float swimSpeedFactor = 1;

    Ref<GameObject> waterFollower, waterAnchor;  // the first is brought over or under the second on entering
    Ref<GameObject> dryObject1, dryObject2;      // hidden in the water
    float savedFogDensity = 0;

    void SetHeight(float y) { ownTransform->SetPosition(ownTransform->position().WithY(y)); }
    /// Entering twice without leaving saves the thinned fog.
    void EnterWater();
    void ExitWater();

    REFLECT(SwimController, MonoBehaviour, swimFrame, ownTransform, character, drift, swimStick, currentSwimSpeed,
            swimSpeed, swimSpeedFactor, waterFollower, waterAnchor, dryObject1, dryObject2, savedFogDensity, SetHeight,
            EnterWater, ExitWater)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
