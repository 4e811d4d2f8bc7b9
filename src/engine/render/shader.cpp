/*
 * Finds shaders by path, keeps the keywords that apply to all materials, and supplies a built-in
 * magenta shader. Parsing is left to ShaderFile, which LoadAsset calls with the extension added to
 * the name.
 */
#include "engine/render/shader.h"

#include "engine/core/content.h"
#include "engine/render/files/shader_file.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"

namespace orvenfold {
namespace {

constexpr const char* extension = ".glsl";

// It needs no file, so it works whatever is wrong with the content folder.
constexpr const char* magentaProgram = R"(
#ifdef VERTEX
layout(std140) uniform View { mat4 viewProjection; };
uniform mat4 objectToWorld;
layout(location = 0) in vec3 vertexPosition;
void main() { gl_Position = viewProjection * objectToWorld * vec4(vertexPosition, 1.0); }
#else
out vec4 fragmentColor;
void main() { fragmentColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// A type of its own, so that Global keeps this set apart from any other KeywordSet.
struct GlobalKeywords : KeywordSet {};

}  // namespace

REGISTER(Shader)

Ref<Shader> Shader::Find(std::string_view name) {
    // The file is looked for first, so a missing one gives null and never reaches the loader.
    return Global<Content>().Exists(std::string(name) + extension) ? Resources::Load<Shader>(name) : nullptr;
}

void Shader::EnableKeyword(ShaderName keyword) { Global<GlobalKeywords>().Add(keyword); }

void Shader::DisableKeyword(ShaderName keyword) { Global<GlobalKeywords>().Remove(keyword); }

bool Shader::IsKeywordEnabled(ShaderName keyword) { return Global<GlobalKeywords>().Contains(keyword); }

std::string Shader::GetTag(std::string_view tag) const {
    const auto found = tags_.find(tag);
    return found == tags_.end() ? "" : found->second;
}

Ref<Shader> Shader::LoadAsset(const std::string& name) { return ShaderFile::Read(name + extension); }

Ref<Shader> Shader::ReadAsset(const Node& node, Reader&) {
    // Shaders cannot be written inline as a node, so this reports the form that is expected.
    node.Fail("a shader is named by its file, such as shaders/unlit");
}

// Each call makes a new shader, which keeps the default single pass and Geometry queue.
Ref<Shader> Shader::Placeholder() {
    Ref<Shader> shader = New<Shader>();
    shader->program_ = magentaProgram;
    shader->files_ = {"the placeholder shader"};
    return shader;
}

// Compares the program's text, not the object, so every shader that Placeholder made is
// recognised.
bool Shader::isPlaceholder() const { return program_ == magentaProgram; }

}  // namespace orvenfold
