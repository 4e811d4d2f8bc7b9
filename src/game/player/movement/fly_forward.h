#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Moves an object steadily until it is `travelLimit` from its start along any one axis, then switches itself off.
class FlyForward : public MonoBehaviour {
public:
    Ref<GameObject> movedObject;
    float travelLimit = 0;                              // metres
    float velocityX = 0, velocityY = 1, velocityZ = 0;  // metres a second, along the object's own axes
    float startX = 0, startY = 0, startZ = 0;

    REFLECT(FlyForward, MonoBehaviour, movedObject, travelLimit, velocityX, velocityY, velocityZ, startX, startY,
            startZ)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
