#pragma once

#include "engine/terrain/drawing/plant_model.h"

namespace orvenfold {

/// A flat picture that stands in for a far tree: its colours and normals seen from the side, so that it takes the
/// light as the tree itself does.
struct Portrait {
    Ref<Material> material;
    Vector2 size;  // metres, at scale 1
    float middle;  // the height of its centre over the tree's foot

    static Portrait Of(const PlantModel& model);
};

}  // namespace orvenfold
