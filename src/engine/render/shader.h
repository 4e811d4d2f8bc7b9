#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/property_block.h"

namespace orvenfold {

class GpuShader;

/// Lower queues are drawn first. Up to `lastOpaque` they go front to back and cast shadows, later ones back to front.
namespace RenderQueue {
inline constexpr int Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000;
inline constexpr int lastOpaque = 2500;
}  // namespace RenderQueue

enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

enum class CullMode { Off, Front, Back };

/// One run of a shader's program over the triangles.
struct ShaderPass {
    struct BlendFactor {
        BlendMode mode;
        std::optional<ShaderName> property;  ///< When set, the material gives the mode as a number.
    };

    BlendFactor source{BlendMode::One};
    BlendFactor destination{BlendMode::Zero};
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    float depthOffset = 0;  ///< Negative pulls toward the camera: decals and roads.
};

/// A GLSL file under content/shaders whose opening comment declares its properties, keywords, tags and passes.
/// docs/services/render.md describes the form.
class Shader : public Asset {
public:
    /// The highest level of detail that the program may use; it reads it as MAXIMUM_LOD.
    int maximumLOD = 1000;

    /// By its path: "shaders/standard". Unset when there is no such file.
    static Ref<Shader> Find(std::string_view name);

    // Keywords for all materials at once.
    static void EnableKeyword(ShaderName keyword);
    static void DisableKeyword(ShaderName keyword);
    static bool IsKeywordEnabled(ShaderName keyword);

    int renderQueue() const { return renderQueue_; }
    const PropertyBlock& defaults() const { return defaults_; }
    const std::vector<ShaderPass>& passes() const { return passes_; }
    /// Empty when it has no such tag.
    std::string GetTag(std::string_view tag) const;

    static Ref<Shader> LoadAsset(const std::string& name);
    static Ref<Shader> ReadAsset(const Node& node, Reader& reader);
    /// Plain magenta.
    static Ref<Shader> Placeholder();
    bool isPlaceholder() const;

    REFLECT(Shader, Asset)

private:
    friend class GpuShader;
    friend class ShaderFile;

    int renderQueue_ = RenderQueue::Geometry;
    PropertyBlock defaults_;
    std::vector<ShaderPass> passes_{1};
    std::map<std::string, std::string, std::less<>> tags_;
    std::vector<ShaderName> keywords_;
    std::vector<ShaderName> switches_;  // the properties that the program tests as HAS_name
    std::string program_;               // with its includes in place
    std::vector<std::string> files_;    // by the numbers that the program's #line directives give them
    mutable GpuCopy<GpuShader> gpu_;
};

}  // namespace orvenfold
