#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Road;
class RoadNetwork;

/// Lays a road as the scene starts, and drives a cube to its end.
class RoadKitRuntimeDemo : public MonoBehaviour {
public:
    float speed = 5;  // metres a second

    Ref<RoadNetwork> roadNetwork;
    Ref<Road> road;
    Ref<GameObject> cube;
    int currentElement = 0;  // where the road found the last position
    float distance = 0;      // metres

    REFLECT(RoadKitRuntimeDemo, MonoBehaviour, speed, roadNetwork, road, cube, currentElement, distance)

private:
    void Start();
    void Update();
    void OnDestroy();
};

}  // namespace orvenfold
