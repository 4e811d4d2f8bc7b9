#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>

namespace orvenfold {

class GpuContext;
class Material;
class Object;
class Program;
class PropertyBlock;
class Shader;
enum class Dissolve : uint8_t;

/// What the engine compiles into a shader for one draw.
struct Features {
    bool shadowCaster = false;
    bool shadows = false;
    bool softShadows = false;
    bool heightFog = false;
    int pointLights = 0;
    Dissolve dissolve{};

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted ordering for a pointer
    auto operator<=>(const Features&) const = default;
};

/// One pass of a material, as one draw needs it.
struct Shading {
    const Material* material = nullptr;
    int pass = 0;
    Features features;
    const PropertyBlock* overrides = nullptr;

    bool operator==(const Shading&) const = default;
};

/// The variants of a shader that have been asked for.
class GpuShader {
public:
    /// The material must have a shader. One that does not compile is reported against `owner`, and drawn magenta.
    static const Program& ProgramFor(GpuContext& gpu, const Shading& shading, const Object* owner);

    explicit GpuShader(const Shader& shader);

private:
    struct Variant {
        int pass;
        Features features;
        uint64_t keywords, switches;  // one bit for each that the shader lists
        int maximumLOD;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted ordering for a pointer
        auto operator<=>(const Variant&) const = default;
    };

    Variant VariantFor(const Shading& shading) const;
    std::string Defines(const Variant& variant) const;
    const Program& Build(GpuContext& gpu, const Variant& variant, const Object* owner);
    std::string WithFileNames(const std::string& errors) const;

    const Shader& shader_;
    bool isLit_, isFogged_, hasLevels_;
    bool reported_ = false;
    std::map<Variant, const Program*> programs_;
};

}  // namespace orvenfold
