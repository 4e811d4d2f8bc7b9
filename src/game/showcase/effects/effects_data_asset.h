#pragma once

#include "engine/core/asset.h"

namespace orvenfold {

/// Figures that a collection of effects keeps for its authors. The game reads none of them.
class EffectsDataAsset : public Asset {
public:
    float smallSize = 1, mediumSize = 5, largeSize = 10;
    int particleCount = 25, variantCount = 6;

    REFLECT(EffectsDataAsset, Asset, smallSize, mediumSize, largeSize, particleCount, variantCount)
};

}  // namespace orvenfold
