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

Vector4 TileSpan(const SplatPrototype& splat) {
    const auto perMetre = [](float tile) { return tile == 0 ? 0 : 1 / tile; };
    const Vector2 scale(perMetre(splat.tileSize.x), perMetre(splat.tileSize.y));
    return {scale.x, scale.y, splat.tileOffset.x * scale.x, splat.tileOffset.y * scale.y};
}

}  // namespace

GroundMaterial::GroundMaterial() : textured_(Material::Create(shaderName)), plain_(Material::Create(shaderName)) {
    // Last of all that is opaque, after the alpha-tested grass and far trees too: what stands on the ground then hides
    // the ground behind it before that is shaded. The shader keeps its own queue, which makes its shadow depth only.
    textured_->SetRenderQueue(RenderQueue::lastOpaque);
    plain_->SetRenderQueue(RenderQueue::lastOpaque);
}

void GroundMaterial::Follow(const Terrain& terrain) {
    const TerrainData& data = *terrain.terrainData;
    const List<SplatPrototype> splats = data.splatPrototypes();
    const List<Ref<Texture2D>> alphamaps = data.alphamapTextures();
    if (splats.size() > mostLayers) {
        Debug::LogWarning(Format("only the first {} splat layers are drawn", mostLayers), &terrain);
    }

    for (const Ref<Material>& material : {textured_, plain_}) {
        material->SetTexture("lightMap", lightMap_);
        material->SetVector("lightMapSpan", MapSpan(lightMap_->width(), data.size()));
        material->SetTexture("weights0", splats.size() > 1 ? alphamaps[0] : nullptr);
        material->SetTexture("weights1", alphamaps.size() > 1 ? alphamaps[1] : nullptr);
        material->SetVector("weightsSpan", MapSpan(data.alphamapResolution(), data.size()));
    }
    for (int layer = 0; layer < mostLayers; ++layer) {
        const SplatPrototype splat = layer < splats.size() ? splats[layer] : SplatPrototype();
        const ShaderName colorName = Format("color{}", layer);
        // Alpha tells the shader whether there is such a layer.
        const Color color = swatches_[layer].Of(splat.texture).WithAlpha(layer < splats.size() ? 1 : 0);
        plain_->SetColor(colorName, color);
        textured_->SetColor(colorName, color);
        textured_->SetTexture(Format("splat{}", layer), splat.texture);
        textured_->SetVector(Format("span{}", layer), TileSpan(splat));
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
