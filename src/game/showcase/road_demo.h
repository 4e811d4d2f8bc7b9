#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Road;
class RoadNetwork;

/// Lays a road as the scene starts, and drives a cube to its end.
class RoadKitRuntimeDemo : public MonoBehaviour {
public:
    Ref<RoadNetwork> roadNetwork;
    Ref<Road> road;
    Ref<GameObject> cube;    // driven along the road
    int currentElement = 0;  // where the road found the last position
    float distance = 0;      // metres from the road's start
    float speed = 5;         // metres a second

    REFLECT(RoadKitRuntimeDemo, MonoBehaviour, roadNetwork, road, cube, currentElement, distance, speed)

private:
    void Start();
    void Update();
    void OnDestroy();
};

}  // namespace orvenfold
