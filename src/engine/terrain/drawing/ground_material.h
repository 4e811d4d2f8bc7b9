#pragma once

#include <array>
#include <map>

#include "engine/terrain/drawing/splat_cover.h"
#include "engine/terrain/terrain.h"

namespace orvenfold {

/// Keeps the ground's materials in step with a terrain's splat layers.
class GroundMaterial {
public:
    static constexpr int mostLayers = 8;

    GroundMaterial();

    /// For ground on which only the given layers lie, one bit each: it reads no other layer's texture, and draws just
    /// as the one for all layers does there.
    const Material& textured(uint8_t layers = SplatCover::allLayers);
    /// Has each layer's mean colour in place of its texture.
    const Material& plain() const { return *plain_; }
    /// Which layers lie within a box, in metres from the terrain's corner.
    uint8_t LayersWithin(const Bounds& box) const { return cover_.LayersWithin(box); }

    void SetLightMap(Ref<Texture2D> lightMap) { lightMap_ = std::move(lightMap); }
    void Follow(const Terrain& terrain);

private:
    /// A texture's mean colour, kept until the texture changes.
    struct Swatch {
        std::pair<int64_t, int> version{-1, 0};
        Color color;

        Color Of(const Ref<Texture2D>& texture);
    };

    /// Gives a material all that the terrain says, with the textures of those layers only.
    void Fill(Material& material, uint8_t layers, bool isTextured) const;

    Ref<Material> plain_;
    std::map<uint8_t, Ref<Material>> textured_;
    Ref<Texture2D> lightMap_;
    std::array<Swatch, mostLayers> swatches_;
    SplatCover cover_;

    // What the terrain said when last followed.
    List<SplatPrototype> splats_;
    List<Ref<Texture2D>> alphamaps_;
    int alphamapResolution_ = 0;
    Vector3 size_;
    std::array<Color, mostLayers> colors_;
};

}  // namespace orvenfold
