#pragma once

#include <array>

#include "engine/terrain/terrain.h"

namespace orvenfold {

/// Keeps the ground's two materials in step with a terrain's splat layers.
class GroundMaterial {
public:
    static constexpr int mostLayers = 8;

    GroundMaterial();

    const Material& textured() const { return *textured_; }
    /// Has each layer's mean colour in place of its texture.
    const Material& plain() const { return *plain_; }

    void SetLightMap(Ref<Texture2D> lightMap) { lightMap_ = std::move(lightMap); }
    void Follow(const Terrain& terrain);

private:
    /// A texture's mean colour, kept until the texture changes.
    struct Swatch {
        std::pair<int64_t, int> version{-1, 0};
        Color color;

        Color Of(const Ref<Texture2D>& texture);
    };

    Ref<Material> textured_, plain_;
    Ref<Texture2D> lightMap_;
    std::array<Swatch, mostLayers> swatches_;
};

}  // namespace orvenfold
