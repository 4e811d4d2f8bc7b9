#pragma once

#include "engine/engine.h"

namespace orvenfold {

class FlyerFlockSpawner;
class PerchGroup;

/// A column of buttons and a slider for trying out a flock and its perches.
class FlockControlPanel : public MonoBehaviour {
public:
    Ref<PerchGroup> perchGroup;
    Ref<FlyerFlockSpawner> flockSpawner;

    REFLECT(FlockControlPanel, MonoBehaviour, perchGroup, flockSpawner)

private:
    void OnGUI();
};

}  // namespace orvenfold
