#pragma once

#include "engine/engine.h"

namespace orvenfold {

class MouseLookRotator;

/// Keeps its object inside a box in the world.
class ClampPosition : public MonoBehaviour {
public:
    float minimumX = 0, maximumX = 2048;
    float minimumY = 0, maximumY = 2048;
    float minimumZ = 0, maximumZ = 2048;

    REFLECT(ClampPosition, MonoBehaviour, minimumX, maximumX, minimumY, maximumY, minimumZ, maximumZ)

private:
    void Update();
};

/// Keeps its object over a square around where it started.
class ClampPosition2 : public MonoBehaviour {
public:
    float range = 128;  // metres to each side

    // Found at start
    Vector3 startPosition;
    float minimumX = 0, maximumX = 0;
    float minimumZ = 0, maximumZ = 0;

    REFLECT(ClampPosition2, MonoBehaviour, range, startPosition, minimumX, maximumX, minimumZ, maximumZ)

private:
    void Start();
    void Update();
};

/// Keeps its object between two heights, and gives the player another set of controls on entering its trigger.
class ControlSwitchZone : public MonoBehaviour {
public:
    // On entering: A, B, G and H are disabled and C to F enabled; E's object also loses its rotation.
    Ref<Behaviour> behaviourA;
    Ref<MouseLookRotator> look1;  // then looks only up and down
    Ref<Behaviour> behaviourB, behaviourC, behaviourD;
    float maximumHeight = 2000, minimumHeight = 13;
    Ref<Behaviour> behaviourE;
    Ref<MouseLookRotator> look2;  // then looks only sideways
    Ref<Behaviour> behaviourF, behaviourG, behaviourH;
    float verticalSensitivityValue = 24;
    float horizontalSensitivityValue = -12;

    REFLECT(ControlSwitchZone, MonoBehaviour, behaviourA, look1, behaviourB, behaviourC, behaviourD, maximumHeight,
            minimumHeight, behaviourE, look2, behaviourF, behaviourG, behaviourH, verticalSensitivityValue,
            horizontalSensitivityValue)

private:
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);
};

}  // namespace orvenfold
