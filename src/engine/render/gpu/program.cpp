/*
 * Compiles and links a pair of shader sources and feeds the program its uniforms. Linking sorts
 * the active uniforms once: the engine's own are kept as locations or tied to fixed texture units,
 * and the rest are listed with the material property that fills them. `Use` sets the listed ones
 * from a material. It must come before `SetPlacement` and `SetPointLights`, which write to the
 * program in use.
 */
#include "engine/render/gpu/program.h"

#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/material.h"

namespace orvenfold {
namespace {

constexpr std::string_view sizeSuffix = "Size";

// Never returns an empty text, because an empty `errors_` is what marks a program as usable. Logs
// beyond the buffer are cut short.
template <class GetLog>
std::string ReadLog(GLuint object, GetLog getLog) {
    std::string log(2048, '\0');
    GLsizei length = 0;
    getLog(object, log.size(), &length, log.data());
    log.resize(length);
    return log.empty() ? "the driver gave no reason" : log;
}

// Null for an absent property, another kind of value and an empty texture reference alike.
const Texture* AsTexture(const PropertyBlock::Value* value) {
    const auto* const texture = std::get_if<Ref<Texture>>(value);
    return texture ? texture->get() : nullptr;
}

// A texture of 200 by 100 gives (0.005, 0.01, 200, 100).
Vector4 SizeOf(const Texture& texture) {
    const float width = texture.width(), height = texture.height();
    return {1 / width, 1 / height, width, height};
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()), nextUnit_(firstMaterialUnit) {
    Compile(GL_VERTEX_SHADER, vertexSource);
    // Skipped after a failed vertex stage, whose errors would otherwise be overwritten.
    if (errors_.empty()) Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!errors_.empty()) return;

    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
    } else {
        errors_ = ReadLog(name_, glGetProgramInfoLog);
    }
}

void Program::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) errors_ = ReadLog(shader, glGetShaderInfoLog);
    glAttachShader(name_, shader);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

void Program::FindUniforms() {
    // `AddUniform` sets sampler units, which goes to the program in use.
    glUseProgram(name_);
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, sizeof name, nullptr, &length, &type, name);
        const GLint location = glGetUniformLocation(name_, name);
        // Members of a uniform block have no location. Their values come from the buffer that
        // `GpuContext` uploads.
        const bool isInViewBlock = location < 0;
        if (!isInViewBlock) AddUniform(name, location, type);
    }
}

void Program::AddUniform(std::string_view name, GLint location, GLenum type) {
    using Role = Uniform::Role;
    if (name == "objectToWorld") {
        objectToWorld_ = location;
    } else if (name == "normalToWorld") {
        normalToWorld_ = location;
    } else if (name == "pointLightPlaces[0]") {
        // GL reports an array under the name of its first element.
        pointLightPlaces_ = location;
    } else if (name == "pointLightColors[0]") {
        pointLightColors_ = location;
    } else if (name == "shadowMap") {
        // A sampler's unit stays with the program, so setting it at link time is enough.
        glUniform1i(location, shadowMapUnit);
    } else if (name == "cameraDepthTexture") {
        glUniform1i(location, sceneDepthUnit);
    } else if (type == GL_SAMPLER_2D) {
        glUniform1i(location, nextUnit_);
        uniforms_.push_back({name, Role::Value, location, type, nextUnit_++});
    } else if (name.ends_with("TextureSize")) {
        // The property is the texture itself: "mainTextureSize" loses its last 4 letters and looks
        // up "mainTexture".
        uniforms_.push_back({name.substr(0, name.size() - sizeSuffix.size()), Role::TextureSize, location, type});
    } else {
        uniforms_.push_back(
            {name, name.ends_with(Material::tilingSuffix) ? Role::Tiling : Role::Value, location, type});
    }
}

void Program::Use(const Material& material, const PropertyBlock* overrides, GLuint blank) const {
    glUseProgram(name_);
    // Sets properties that the material lacks as well, so no value lingers from the material drawn
    // before.
    for (const Uniform& uniform : uniforms_) SetUniform(uniform, material.Find(uniform.property, overrides), blank);
}

void Program::SetUniform(const Uniform& uniform, const PropertyBlock::Value* value, GLuint blank) {
    // The fallback for a missing value: no tiling for a tiling uniform, zeros for other vectors
    // and numbers.
    Vector4 vector = uniform.role == Uniform::Role::Tiling ? Material::untiled : Vector4::zero;
    if (const auto* const given = std::get_if<Vector4>(value)) vector = *given;
    const Texture* const texture = AsTexture(value);
    if (texture && uniform.role == Uniform::Role::TextureSize) vector = SizeOf(*texture);

    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, vector.x);
        case GL_INT: return glUniform1i(uniform.location, ToInt(vector.x));
        case GL_FLOAT_VEC2: return glUniform2f(uniform.location, vector.x, vector.y);
        case GL_FLOAT_VEC3: return glUniform3f(uniform.location, vector.x, vector.y, vector.z);
        case GL_FLOAT_VEC4: return glUniform4f(uniform.location, vector.x, vector.y, vector.z, vector.w);
        // The texture is brought up to date before its unit is made active, as an upload switches
        // to `uploadUnit`.
        case GL_SAMPLER_2D: return BindTexture(uniform.unit, texture ? GpuTexture::Of(*texture).color() : blank);
        case GL_FLOAT_MAT4: {
            const auto* const matrix = std::get_if<Matrix4x4>(value);
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, (matrix ? *matrix : Matrix4x4::identity).m);
        }
    }
}

void Program::SetPlacement(const Matrix4x4& localToWorld) const {
    glUniformMatrix4fv(objectToWorld_, 1, GL_FALSE, localToWorld.m);
    // The shader does not use normals, so the work below can be skipped.
    if (normalToWorld_ < 0) return;

    // The cofactors are the inverse transpose but for a factor, and exist for a flattened object too.
    const float* const m = localToWorld.m;
    const Vector3 x{m[0], m[1], m[2]}, y{m[4], m[5], m[6]}, z{m[8], m[9], m[10]};
    Vector3 columns[] = {Vector3::Cross(y, z), Vector3::Cross(z, x), Vector3::Cross(x, y)};
    // The lower limit avoids a division by zero when all three products vanish.
    const float longest = Mathf::Max(columns[0].magnitude(), columns[1].magnitude(), columns[2].magnitude(), 1e-20f);
    // The dot product is the determinant, whose sign the cofactors carry. Scaling by (-1, 1, 1)
    // gives cofactors of (1, -1, -1), and the factor -1 turns them into (-1, 1, 1), so normals are
    // not flipped. Scaling by (2, 1, 1) gives (1, 2, 2) and, divided by 2, (0.5, 1, 1).
    const float factor = Mathf::Sign(Vector3::Dot(x, columns[0])) / longest;
    for (Vector3& column : columns) column *= factor;
    glUniformMatrix3fv(normalToWorld_, 1, GL_FALSE, &columns[0].x);
}

// Neither span may be empty, since the address of its first element is taken.
void Program::SetPointLights(std::span<const Vector4> places, std::span<const Vector4> colors) const {
    glUniform4fv(pointLightPlaces_, places.size(), &places[0].x);
    glUniform4fv(pointLightColors_, colors.size(), &colors[0].x);
}

}  // namespace orvenfold
