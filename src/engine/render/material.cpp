/*
 * Resolves a material's properties in layers and reads materials from files. A lookup tries the
 * caller's overrides, then the material's own values, then the shader's defaults, and the typed
 * getters turn a missing or differently typed value into a zero, unset or untiled one. A texture's
 * scale and offset share one vector property under a derived name. Reading a file settles the
 * shader first, because the shader decides which property entries are allowed and how each is
 * parsed.
 */
#include "engine/render/material.h"

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/render/files/shader_file.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"

namespace orvenfold {
namespace {

struct DefaultMaterial {
    Ref<Material> material;
};

// "mainTexture" gives "mainTextureTiling".
ShaderName TilingOf(ShaderName texture) { return texture.text() + std::string(Material::tilingSuffix); }

template <class T>
T ValueOr(const PropertyBlock::Value* value, T otherwise) {
    // get_if gives null for a null pointer as well as for a value of another type, so both end in
    // the fallback.
    const T* const held = std::get_if<T>(value);
    return held ? *held : otherwise;
}

/// The properties that a material's file may set: the shader's, and a tiling for each of its textures.
PropertyBlock SettableProperties(const Shader& shader) {
    PropertyBlock settable = shader.defaults();
    // Walks the shader's own block, not the copy, because the copy can grow inside the loop.
    for (const auto& [name, value] : shader.defaults().entries()) {
        if (std::holds_alternative<Ref<Texture>>(value)) settable.Set(TilingOf(name), Material::untiled);
    }
    return settable;
}

}  // namespace

/// The values are listed only so that a copy keeps them; a material's file has a form of its own.
template <>
struct Codec<Material::Values> {
    static void Read(Material::Values&, const Node& node, Reader&) { node.Fail("this cannot be set in a file"); }
    static Node Write(const Material::Values&, const Writer&) { return {}; }
};

REGISTER(Material)

Material::Material() : Material(Resources::Load<Shader>(standardShaderName)) {}

Ref<Material> Material::Create(std::string_view shaderName) {
    return New<Material>(Resources::Load<Shader>(shaderName));
}

Ref<Material> Material::LoadIfPresent(std::string_view name) {
    return Global<Content>().Exists(std::string(name) + ".yaml") ? Resources::Load<Material>(name) : nullptr;
}

Ref<Material> Material::Default() {
    Ref<Material>& material = Global<DefaultMaterial>().material;
    // Made on first use and then shared, so a change to it shows on everything drawn with the
    // default.
    if (!material) material = New<Material>();
    return material;
}

const PropertyBlock::Value* Material::Find(ShaderName name, const PropertyBlock* overrides) const {
    if (const auto* const value = overrides ? overrides->Find(name) : nullptr) return value;
    if (const auto* const value = values_.properties.Find(name)) return value;
    return shader ? shader->defaults().Find(name) : nullptr;
}

// Asks the shader alone: a value set on the material for an undeclared property does not count.
bool Material::HasProperty(ShaderName name) const { return shader && shader->defaults().Find(name); }

Vector4 Material::GetVector(ShaderName name) const { return ValueOr(Find(name), Vector4::zero); }

Matrix4x4 Material::GetMatrix(ShaderName name) const { return ValueOr(Find(name), Matrix4x4::zero); }

Ref<Texture> Material::GetTexture(ShaderName name) const { return ValueOr(Find(name), Ref<Texture>()); }

Vector4 Material::Tiling(ShaderName texture) const { return ValueOr(Find(TilingOf(texture)), untiled); }

Vector2 Material::GetTextureScale(ShaderName name) const { return Tiling(name).xyz().xy(); }

Vector2 Material::GetTextureOffset(ShaderName name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(ShaderName name, Vector2 scale) {
    // Starts from the current vector so that the offset in z and w survives: (1, 1, 0.5, 0) with a
    // scale of (2, 3) becomes (2, 3, 0.5, 0). The result is stored on the material even when the
    // old tiling came from the shader.
    SetVector(TilingOf(name), Tiling(name).WithX(scale.x).WithY(scale.y));
}

void Material::SetTextureOffset(ShaderName name, Vector2 offset) {
    SetVector(TilingOf(name), Tiling(name).WithZ(offset.x).WithW(offset.y));
}

std::string Material::GetTag(std::string_view tag) const { return shader ? shader->GetTag(tag) : ""; }

int Material::renderQueue() const {
    // Every negative value counts as unset, not only -1, while 0 is a queue of its own.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader ? shader->renderQueue() : RenderQueue::Geometry;
}

Ref<Material> Material::ReadAsset(const Node& node, Reader& reader) {
    const Node* const shader = node.Find("shader");
    Ref<Material> material = shader ? New<Material>(reader.Read<Ref<Shader>>(*shader)) : New<Material>();
    if (!material->shader) (shader ? *shader : node).Fail("a material needs a shader");
    // A placeholder shader cannot tell which properties the real one has, so the remaining entries
    // are left unread instead of being refused as unknown.
    if (material->shader->isPlaceholder()) return material;

    // The shader entry was read above and is recognised by its address. Whatever is neither that,
    // keywords nor renderQueue has to be a property.
    for (const Node& entry : node.AsMap()) {
        if (entry.key == "keywords") {
            for (const Node& keyword : entry.AsSequence()) material->EnableKeyword(keyword.AsText());
        } else if (entry.key == "renderQueue") {
            material->SetRenderQueue(reader.Read<int>(entry));
        } else if (&entry != shader) {
            material->ReadProperty(entry, reader);
        }
    }
    return material;
}

void Material::ReadProperty(const Node& entry, Reader& reader) {
    const PropertyBlock settable = SettableProperties(*shader);
    const PropertyBlock::Value* const kind = settable.Find(entry.key);
    if (!kind) {
        std::vector<std::string_view> known{"shader", "keywords", "renderQueue"};
        for (const auto& property : settable.entries()) known.push_back(property.name.text());
        entry.Fail(UnknownName("property", entry.key, known));
    }
    // The type of the shader's default picks the parser, so a file cannot change a property's
    // type.
    if (std::holds_alternative<Ref<Texture>>(*kind)) {
        SetTexture(entry.key, reader.Read<Ref<Texture>>(entry));
    } else if (std::holds_alternative<Matrix4x4>(*kind)) {
        SetMatrix(entry.key, reader.Read<Matrix4x4>(entry));
    } else {
        // Floats and colours belong here too, since the setters store both as vectors.
        SetVector(entry.key, ReadShaderVector(entry, reader));
    }
}

Ref<Material> Material::Placeholder() { return New<Material>(Shader::Placeholder()); }

}  // namespace orvenfold
