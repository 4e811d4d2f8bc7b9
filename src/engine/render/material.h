#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace orvenfold {

/// A shader and values for its properties. Any property can be set; one that neither the material nor its shader has
/// reads as 0.
class Material : public Asset {
public:
    static constexpr std::string_view mainColorName = "color";
    static constexpr std::string_view mainTextureName = "mainTexture";
    static constexpr std::string_view standardShaderName = "shaders/standard";
    /// A texture's scale and offset are the vector property of its name with this added.
    static constexpr std::string_view tilingSuffix = "Tiling";
    static constexpr Vector4 untiled{1, 1, 0, 0};

    Ref<Shader> shader;

    /// With the standard shader.
    Material();
    explicit Material(Ref<Shader> shader) : shader(std::move(shader)) {}
    /// A new material with the shader of that path.
    static Ref<Material> Create(std::string_view shaderName);
    /// What a renderer without a material is drawn with.
    static Ref<Material> Default();
    /// The material file of that name under the content folder, or unset, with nothing logged, when there is none. A
    /// damaged one is reported and gives the placeholder, as `Resources::Load` does.
    static Ref<Material> LoadIfPresent(std::string_view name);

    Color color() const { return GetColor(mainColorName); }
    void SetColor(Color color) { SetColor(mainColorName, color); }
    Ref<Texture> mainTexture() const { return GetTexture(mainTextureName); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(mainTextureName, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(mainTextureName); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(mainTextureName, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(mainTextureName); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(mainTextureName, scale); }

    /// Whether its shader declares the property.
    bool HasProperty(ShaderName name) const;
    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Color GetColor(ShaderName name) const { return Color(GetVector(name)); }
    Vector4 GetVector(ShaderName name) const;
    Matrix4x4 GetMatrix(ShaderName name) const;
    Ref<Texture> GetTexture(ShaderName name) const;
    Vector2 GetTextureOffset(ShaderName name) const;
    Vector2 GetTextureScale(ShaderName name) const;

    void SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(ShaderName name, Color color) { SetVector(name, Vector4(color)); }
    void SetVector(ShaderName name, Vector4 value) { values_.properties.Set(name, value); }
    void SetMatrix(ShaderName name, const Matrix4x4& matrix) { values_.properties.Set(name, matrix); }
    void SetTexture(ShaderName name, Ref<Texture> texture) { values_.properties.Set(name, std::move(texture)); }
    void SetTextureOffset(ShaderName name, Vector2 offset);
    void SetTextureScale(ShaderName name, Vector2 scale);

    /// A property's value from `overrides`, the material or its shader's defaults; null when none has one.
    const PropertyBlock::Value* Find(ShaderName name, const PropertyBlock* overrides = nullptr) const;

    void EnableKeyword(ShaderName keyword) { values_.keywords.Add(keyword); }
    void DisableKeyword(ShaderName keyword) { values_.keywords.Remove(keyword); }
    bool IsKeywordEnabled(ShaderName keyword) const { return values_.keywords.Contains(keyword); }

    /// Its shader's tag; empty when there is none.
    std::string GetTag(std::string_view tag) const;

    int renderQueue() const;
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    /// Makes this the material of the `GL` calls that follow; false when its shader has no such pass.
    bool SetPass(int pass);

    /// `{shader: shaders/unlit, color: [1, 0, 0]}`: any property of the shader, `keywords` and `renderQueue`.
    static Ref<Material> ReadAsset(const Node& node, Reader& reader);
    static Ref<Material> Placeholder();

    REFLECT(Material, Asset, shader, values_, renderQueue_)

    struct Values {
        PropertyBlock properties;
        KeywordSet keywords;
    };

private:
    Vector4 Tiling(ShaderName texture) const;
    void ReadProperty(const Node& entry, Reader& reader);

    Values values_;
    int renderQueue_ = -1;
};

}  // namespace orvenfold
