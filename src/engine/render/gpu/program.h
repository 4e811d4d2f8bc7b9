#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu/gl_name.h"
#include "engine/render/property_block.h"

namespace orvenfold {

class Material;

/// One variant of a shader, compiled and linked. It lasts as long as its context.
class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    /// The compiler's complaints; empty for a program that can be used.
    const std::string& errors() const { return errors_; }

    /// Makes it current, with the material's values. Textures that are not set read as `blank`.
    void Use(const Material& material, const PropertyBlock* overrides, GLuint blank) const;
    void SetPlacement(const Matrix4x4& localToWorld) const;
    void SetPointLights(std::span<const Vector4> places, std::span<const Vector4> colors) const;

private:
    struct Uniform {
        enum class Role { Value, Tiling, TextureSize };

        ShaderName property;
        Role role;
        GLint location;
        GLenum type;
        int unit;  // of a sampler
    };

    void Compile(GLenum stage, const std::string& source);
    void FindUniforms();
    void AddUniform(std::string_view name, GLint location, GLenum type);
    static void SetUniform(const Uniform& uniform, const PropertyBlock::Value* value, GLuint blank);

    GLuint name_;
    std::string errors_;
    std::vector<Uniform> uniforms_;  // those that materials fill
    int nextUnit_;
    GLint objectToWorld_ = -1, normalToWorld_ = -1, pointLightPlaces_ = -1, pointLightColors_ = -1;
};

}  // namespace orvenfold
