/*
 * Chooses, builds and remembers the program for each way a shader is drawn. `ProgramFor` reduces a
 * draw to a `Variant`, and on its first use `Build` turns that into defines and has the context
 * compile them with the shader's source. One source serves both stages, told apart by VERTEX and
 * FRAGMENT. A variant that fails to compile is remembered with the placeholder's program, so it is
 * not tried again at each draw.
 */
#include "engine/render/gpu/gpu_shader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace orvenfold {
namespace {

// GLSL wants the version before anything else, so this goes ahead of the defines.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
// Depth is written without help from the fragment stage, so a solid shadow caster needs no more
// than this.
constexpr std::string_view depthOnly = "void main() {}\n";

// A dissolving draw runs the shader's own main, renamed, inside this one. Its pixels are left out by a 4 by 4 ordered
// dither, which spreads any share of them evenly, in sixteenths.
constexpr std::string_view dissolving = R"(
#undef main
#ifdef VERTEX
flat out float dissolvedShare;
void main() {
    dissolvedShare = vertexUv2.x;
    DissolvingMain();
}
#else
flat in float dissolvedShare;
const float ditherOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                        3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    bool isInShare = (ditherOrder[cell.y * 4 + cell.x] + 0.5) / 16.0 < dissolvedShare;
#ifdef DISSOLVE_OUT
    if (isInShare) discard;
#else
    if (!isInShare) discard;
#endif
    DissolvingMain();
}
#endif
)";

bool Mentions(const std::string& program, std::string_view word) { return program.find(word) != std::string::npos; }

// An absent property is a null pointer, for which `get_if` also gives null, so it ends at the last
// line as false. A null texture or a zero vector counts as unset; any other kind of value counts
// as set by being there.
bool IsSet(const PropertyBlock::Value* value) {
    if (const auto* const texture = std::get_if<Ref<Texture>>(value)) return static_cast<bool>(*texture);
    if (const auto* const vector = std::get_if<Vector4>(value)) return !vector->Equals(Vector4::zero);
    return value != nullptr;
}

// Bit i stands for `names[i]`, so a list can have at most 64 names. `DefineEach` reads the bits
// back in the same order: 5, binary 101, defines the first and third names.
template <class Test>
uint64_t BitsOf(const std::vector<ShaderName>& names, Test isOn) {
    uint64_t bits = 0;
    for (size_t i = 0; i < names.size(); ++i) bits |= uint64_t{isOn(names[i])} << i;
    return bits;
}

std::string DefineEach(const std::vector<ShaderName>& names, uint64_t bits, std::string_view prefix) {
    std::string defines;
    for (size_t i = 0; i < names.size(); ++i) {
        if (bits >> i & 1) defines += Format("#define {}{} 1\n", prefix, names[i].text());
    }
    return defines;
}

const Program& Link(GpuContext& gpu, const std::string& defines, std::string_view vertex, std::string_view fragment) {
    return gpu.FindProgram(Format("{}#define VERTEX 1\n{}{}", preamble, defines, vertex),
                           Format("{}#define FRAGMENT 1\n{}{}", preamble, defines, fragment));
}

}  // namespace

// Looks for plain text, so a mention in a comment counts too. A shader that lacks the words is
// spared variants that would differ in nothing.
GpuShader::GpuShader(const Shader& shader)
    : shader_(shader),
      isLit_(Mentions(shader.program_, "SHADOWS") || Mentions(shader.program_, "POINT_LIGHTS")),
      isFogged_(Mentions(shader.program_, "HEIGHT_FOG")),
      hasLevels_(Mentions(shader.program_, "MAXIMUM_LOD")) {}

const Program& GpuShader::ProgramFor(GpuContext& gpu, const Shading& shading, const Object* owner) {
    const Shader& shader = *shading.material->shader;
    if (!shader.gpu_.uploaded) shader.gpu_.uploaded = std::make_shared<GpuShader>(shader);
    GpuShader& variants = *shader.gpu_.uploaded;

    const Variant variant = variants.VariantFor(shading);
    // Refers to the map's own slot, so the assignment below fills the cache.
    const Program*& program = variants.programs_[variant];
    if (!program) program = &variants.Build(gpu, variant, owner);
    return *program;
}

GpuShader::Variant GpuShader::VariantFor(const Shading& shading) const {
    const Material& material = *shading.material;
    // Keeps only what the shader can tell apart: an unlit shader drawn with three point lights
    // shares its variant with a draw that has none. Fog and dissolving are settled separately
    // below, as unlit shaders can have them too.
    Features features = isLit_ ? shading.features : Features{.shadowCaster = shading.features.shadowCaster};
    features.heightFog = isFogged_ && shading.features.heightFog;
    // A dissolving object casts its whole shadow.
    features.dissolve = shading.features.shadowCaster ? Dissolve::None : shading.features.dissolve;

    const auto isEnabled = [&](ShaderName name) {
        return material.IsKeywordEnabled(name) || Shader::IsKeywordEnabled(name);
    };
    const auto isSet = [&](ShaderName name) { return IsSet(material.Find(name, shading.overrides)); };
    // The LOD limit is read at each draw, so a change selects another variant, but only where the
    // shader mentions it.
    return {shading.pass, features, BitsOf(shader_.keywords_, isEnabled), BitsOf(shader_.switches_, isSet),
            hasLevels_ ? shader_.maximumLOD : 0};
}

std::string GpuShader::Defines(const Variant& variant) const {
    const Features& features = variant.features;
    std::string defines = Format("#define PASS {}\n#define MAXIMUM_LOD {}\n", variant.pass, variant.maximumLOD);
    if (features.shadowCaster) defines += "#define SHADOW_CASTER 1\n";
    if (features.shadows) defines += "#define SHADOWS 1\n";
    if (features.softShadows) defines += "#define SOFT_SHADOWS 1\n";
    if (features.heightFog) defines += "#define HEIGHT_FOG 1\n";
    if (features.pointLights > 0) defines += Format("#define POINT_LIGHTS {}\n", features.pointLights);
    // Renames the shader's main so that the appended text can define the real one, after undoing
    // this define.
    if (features.dissolve != Dissolve::None) defines += "#define main DissolvingMain\n";
    // Draws going out and coming in with the same share complement each other. A share of 0.25
    // takes in orders 0 to 3, as 3.5 / 16 is below it and 4.5 / 16 is not: 4 of 16 pixels are
    // dropped by one draw and kept by the other.
    if (features.dissolve == Dissolve::Out) defines += "#define DISSOLVE_OUT 1\n";
    return defines + DefineEach(shader_.keywords_, variant.keywords, "") +
           DefineEach(shader_.switches_, variant.switches, "HAS_");
}

const Program& GpuShader::Build(GpuContext& gpu, const Variant& variant, const Object* owner) {
    // From this queue on a shader may discard pixels, so its shadow needs the real fragment code
    // to show the holes.
    const bool hasHoles = shader_.renderQueue() >= RenderQueue::AlphaTest;
    const std::string source =
        variant.features.dissolve == Dissolve::None ? shader_.program_ : shader_.program_ + std::string(dissolving);
    const std::string_view fragment = variant.features.shadowCaster && !hasHoles ? depthOnly : source;
    const Program& program = Link(gpu, Defines(variant), source, fragment);
    if (program.errors().empty()) return program;

    // One report for each shader, however many of its variants fail.
    if (!std::exchange(reported_, true)) {
        Debug::LogError(Format("{} does not compile: {}", shader_.files_.front(), WithFileNames(program.errors())),
                        owner);
    }
    const Ref<Shader> magenta = Shader::Placeholder();
    // Without defines, the sources do not depend on the variant that failed, so failing variants
    // can share a cached program.
    return Link(gpu, "", magenta->program_, magenta->program_);
}

/// Drivers begin a complaint with the file's number: "2:14(5): error".
std::string GpuShader::WithFileNames(const std::string& errors) const {
    std::string named;
    for (const std::string_view line : Split(Trim(errors), '\n')) {
        const size_t colon = line.find(':');
        // Text that is no number becomes -1, the largest `size_t`, which the range check below
        // turns down. If file 2 is "lit.glsl", "2:14(5): error" becomes "lit.glsl:14(5): error".
        const size_t file = ParseInt(line.substr(0, colon)).value_or(-1);
        const bool hasFile = colon != std::string_view::npos && file < shader_.files_.size();
        if (!named.empty()) named += "; ";
        named += hasFile ? shader_.files_[file] + std::string(line.substr(colon)) : std::string(line);
    }
    return named;
}

}  // namespace orvenfold
