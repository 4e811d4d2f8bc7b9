#include "engine/terrain/drawing/ground_material.h"

#include "engine/core/text.h"

namespace orvenfold {
namespace {

constexpr std::string_view shaderName = "shaders/terrain";
constexpr Color bareColor{0.62f, 0.6f, 0.55f};

/// The scale and offset from metres to a map whose outer pixels lie on the terrain's borders.
Vector4 MapSpan(int resolution, Vector3 size) {
    const float span = (resolution - 1.0f) / resolution, margin = 0.5f / resolution;
    return {span / size.x, span / size.z, margin, margin};
}

struct LayerNames {
    ShaderName color, splat, span;
};

LayerNames NamesOf(int layer) { return {Format("color{}", layer), Format("splat{}", layer), Format("span{}", layer)}; }

Vector4 TileSpan(const SplatPrototype& splat) {
    const auto perMetre = [](float tile) { return tile == 0 ? 0 : 1 / tile; };
    const Vector2 scale(perMetre(splat.tileSize.x), perMetre(splat.tileSize.y));
    return {scale.x, scale.y, splat.tileOffset.x * scale.x, splat.tileOffset.y * scale.y};
}

}  // namespace

GroundMaterial::GroundMaterial() : plain_(Material::Create(shaderName)) {
    // Last of all that is opaque, after the alpha-tested grass and far trees too: what stands on the ground then hides
    // the ground behind it before that is shaded. The shader keeps its own queue, which makes its shadow depth only.
    plain_->SetRenderQueue(RenderQueue::lastOpaque);
}

const Material& GroundMaterial::textured(uint8_t layers) {
    Ref<Material>& material = textured_[layers];
    if (!material) {
        material = Material::Create(shaderName);
        material->SetRenderQueue(RenderQueue::lastOpaque);
        Fill(*material, layers, /*isTextured=*/true);
    }
    return *material;
}

void GroundMaterial::Follow(const Terrain& terrain) {
    const TerrainData& data = *terrain.terrainData;
    splats_ = data.splatPrototypes();
    alphamaps_ = data.alphamapTextures();
    alphamapResolution_ = data.alphamapResolution();
    size_ = data.size();
    if (splats_.size() > mostLayers) {
        Debug::LogWarning(Format("only the first {} splat layers are drawn", mostLayers), &terrain);
    }
    for (int layer = 0; layer < mostLayers; ++layer) {
        const Ref<Texture2D> texture = layer < splats_.size() ? splats_[layer].texture : nullptr;
        // Alpha tells the shader whether there is such a layer.
        colors_[layer] = swatches_[layer].Of(texture).WithAlpha(layer < splats_.size() ? 1 : 0);
    }
    cover_.Follow(data);

    Fill(*plain_, SplatCover::allLayers, /*isTextured=*/false);
    for (const auto& [layers, material] : textured_) Fill(*material, layers, /*isTextured=*/true);
}

void GroundMaterial::Fill(Material& material, uint8_t layers, bool isTextured) const {
    constexpr uint8_t secondMapLayers = 0xf0;
    material.SetTexture("lightMap", lightMap_);
    material.SetVector("lightMapSpan", MapSpan(lightMap_->width(), size_));
    material.SetTexture("weights0", splats_.size() > 1 ? alphamaps_[0] : nullptr);
    material.SetTexture("weights1", alphamaps_.size() > 1 && (layers & secondMapLayers) ? alphamaps_[1] : nullptr);
    material.SetVector("weightsSpan", MapSpan(alphamapResolution_, size_));
    static const std::array<LayerNames, mostLayers> names = {NamesOf(0), NamesOf(1), NamesOf(2), NamesOf(3),
                                                             NamesOf(4), NamesOf(5), NamesOf(6), NamesOf(7)};
    for (int layer = 0; layer < mostLayers; ++layer) {
        material.SetColor(names[layer].color, colors_[layer]);
        if (!isTextured) continue;
        const SplatPrototype splat = layer < splats_.size() ? splats_[layer] : SplatPrototype();
        material.SetTexture(names[layer].splat, layers >> layer & 1 ? splat.texture : nullptr);
        material.SetVector(names[layer].span, TileSpan(splat));
    }
}

Color GroundMaterial::Swatch::Of(const Ref<Texture2D>& texture) {
    if (!texture) return bareColor;
    const std::pair present(texture.id(), texture->revision());
    if (std::exchange(version, present) == present) return color;
    color = Color::clear;
    for (const Color pixel : texture->GetPixels32()) color += pixel / texture->GetPixels32().size();
    return color;
}

}  // namespace orvenfold
