/*
 * Builds a Shader from a source file that may open with a block of settings inside a comment. Read
 * takes the settings first, then puts together one program text from the shared declarations and
 * the file with its includes expanded, and last searches that text for switches. Line directives
 * carry a file's number, its index in the shader's list of files, so that compiler messages can be
 * traced back to the source.
 */
#include "engine/render/files/shader_file.h"

#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/scene/scene_codecs.h"

namespace orvenfold {
namespace {

constexpr std::string_view opening = "/*---", closing = "---*/";
constexpr std::string_view includeDirective = "#include", switchPrefix = "HAS_";
constexpr const char* sharedDeclarations = "shaders/include/view.glsl";
constexpr int deepestInclude = 16;
constexpr size_t mostOptions = 64;  // a variant has one bit for each

// Takes a queue by name, or else as a number.
int ReadQueue(const Node& node) {
    const std::pair<std::string_view, int> queues[] = {
        {"Background", RenderQueue::Background}, {"Geometry", RenderQueue::Geometry},
        {"AlphaTest", RenderQueue::AlphaTest},   {"Transparent", RenderQueue::Transparent},
        {"Overlay", RenderQueue::Overlay},
    };
    for (const auto& [name, queue] : queues) {
        if (node.AsText() == name) return queue;
    }
    return Reader().Read<int>(node);
}

ShaderPass::BlendFactor ReadBlendFactor(const Node& node, const PropertyBlock& properties) {
    // A property of this name wins over a blend mode. The factor then carries the property's name,
    // so the properties must be known before a pass is read.
    if (properties.Find(node.AsText())) return {BlendMode::One, ShaderName(node.AsText())};
    return {Reader().Read<BlendMode>(node)};
}

// Keys that are absent leave the pass's defaults in place.
ShaderPass ReadPass(const Node& node, const PropertyBlock& properties) {
    node.AllowKeys({"blend", "cull", "depthWrite", "depthTest", "depthOffset"});
    ShaderPass pass;
    if (const Node* const blend = node.Find("blend")) {
        if (blend->AsSequence().size() != 2) blend->Fail("expected a source and a destination factor");
        pass.source = ReadBlendFactor(blend->items[0], properties);
        pass.destination = ReadBlendFactor(blend->items[1], properties);
    }
    if (const Node* const cull = node.Find("cull")) pass.cull = Reader().Read<CullMode>(*cull);
    if (const Node* const write = node.Find("depthWrite")) pass.depthWrite = write->AsBool();
    if (const Node* const test = node.Find("depthTest")) pass.depthTest = test->AsBool();
    if (const Node* const offset = node.Find("depthOffset")) pass.depthOffset = offset->AsFloat();
    return pass;
}

/// The name in `#include "name"` is relative to the including file.
std::string IncludedFile(std::string_view line, const std::string& from, int lineNumber) {
    const std::string_view quoted = Trim(line.substr(includeDirective.size()));
    // The search starts at 1 to pass over the opening quote. An empty rest of the line finds
    // nothing and raises the error too.
    const size_t end = quoted.find('"', 1);
    if (!quoted.starts_with('"') || end == std::string_view::npos) {
        throw ContentError(Format("{}:{}: expected a file name in quotes", from, lineNumber));
    }
    // From "shaders/water/lake.glsl", the name "../include/fog.glsl" gives
    // "shaders/include/fog.glsl". Normalising lets a file reached by different routes keep one
    // number and one guard.
    return (std::filesystem::path(from).parent_path() / quoted.substr(1, end - 1)).lexically_normal().string();
}

}  // namespace

Vector4 ReadShaderVector(const Node& node, Reader& reader) {
    // A lone number fills x and leaves the rest 0. Two numbers make a Vector2, and anything else
    // is read as a colour.
    if (node.isScalar() && ParseFloat(node.text)) return {node.AsFloat(), 0, 0, 0};
    if (node.isSequence() && node.items.size() == 2) return Vector4(reader.Read<Vector2>(node));
    return Vector4(reader.Read<Color>(node));
}

Ref<Shader> ShaderFile::Read(const std::string& fileName) {
    const std::string text = Global<Content>().ReadFile(fileName);
    Ref<Shader> shader = New<Shader>();
    ShaderFile file(*shader);
    // Numbered ahead of the shared declarations, so the shader's own file comes first in the list.
    file.FileNumber(fileName);
    file.ReadDeclarations(text, fileName);
    file.AppendInclude(sharedDeclarations, 0);
    file.AppendProgram(text, fileName, 0);
    // Needs the finished program, because switches may be named in included files as well.
    file.FindSwitches();
    if (std::max(shader->keywords_.size(), shader->switches_.size()) > mostOptions) {
        throw ContentError(Format("{}: more than {} keywords or switches", fileName, mostOptions));
    }
    return shader;
}

void ShaderFile::ReadDeclarations(std::string_view text, const std::string& fileName) {
    // Without a settings block the shader keeps the values it was made with.
    if (!text.starts_with(opening)) return;
    const size_t end = text.find(closing, opening.size());
    if (end == std::string_view::npos) throw ContentError(Format("{}:1: '{}' is missing", fileName, closing));
    const Node node = Node::Parse(text.substr(opening.size(), end - opening.size()), fileName);
    node.AllowKeys({"queue", "queueOffset", "properties", "keywords", "tags", "passes"});

    if (const Node* const queue = node.Find("queue")) shader_.renderQueue_ = ReadQueue(*queue);
    // Added to the queue read just above, or to the shader's default when none is given.
    if (const Node* const offset = node.Find("queueOffset")) shader_.renderQueue_ += Reader().Read<int>(*offset);
    // Must precede the passes, whose blend factors may name these properties.
    if (const Node* const properties = node.Find("properties")) ReadProperties(*properties);
    if (const Node* const tags = node.Find("tags")) Reader().Read(shader_.tags_, *tags);
    if (const Node* const keywords = node.Find("keywords")) {
        for (const Node& keyword : keywords->AsSequence()) shader_.keywords_.emplace_back(keyword.AsText());
    }
    // Listed passes replace the ones that the shader was made with; an empty list leaves those
    // alone.
    if (const Node* const passes = node.Find("passes"); passes && !passes->AsSequence().empty()) {
        shader_.passes_.clear();
        for (const Node& pass : passes->items) shader_.passes_.push_back(ReadPass(pass, shader_.defaults_));
    }
}

void ShaderFile::ReadProperties(const Node& properties) {
    Reader reader;
    for (const Node& entry : properties.AsMap()) {
        // The words "texture" and "matrix" declare a property by type, starting as null or the
        // identity. Other entries are default values, stored as vectors.
        if (entry.isScalar() && entry.text == "texture") {
            shader_.defaults_.Set(entry.key, Ref<Texture>());
        } else if (entry.isScalar() && entry.text == "matrix") {
            shader_.defaults_.Set(entry.key, Matrix4x4::identity);
        } else {
            shader_.defaults_.Set(entry.key, ReadShaderVector(entry, reader));
        }
    }
}

void ShaderFile::AppendProgram(std::string_view text, const std::string& fileName, int depth) {
    const int file = FileNumber(fileName);
    std::string& program = shader_.program_;
    // Makes the compiler count from this file's first line. The settings block is copied along
    // with the rest, so line numbers match the file.
    program += Format("#line 1 {}\n", file);
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        const std::string_view code = Trim(line);
        if (code.starts_with(includeDirective)) {
            AppendInclude(IncludedFile(code, fileName, lineNumber), depth + 1);
        } else {
            program.append(line).push_back('\n');
        }
        // The compiler loses count over an include, also one in a branch that it skipped.
        if (code.starts_with(includeDirective) || code.starts_with("#el") || code.starts_with("#endif")) {
            program += Format("#line {} {}\n", lineNumber + 1, file);
        }
    }
}

/// The guard is left to the compiler, since only it knows which branches count.
void ShaderFile::AppendInclude(const std::string& fileName, int depth) {
    // Includes are expanded here before the compiler sees a guard, so a file that includes itself
    // would recurse without end. A chain may go 16 includes deep; the next one raises the error.
    if (depth > deepestInclude) throw ContentError(Format("{}: includes itself", fileName));
    shader_.program_ += Format("#ifndef INCLUDED_{0}\n#define INCLUDED_{0}\n", FileNumber(fileName));
    AppendProgram(Global<Content>().ReadFile(fileName), fileName, depth);
    shader_.program_ += "#endif\n";
}

// Adds a name on first sight and then returns the same index, since names are only appended.
int ShaderFile::FileNumber(const std::string& fileName) {
    std::vector<std::string>& files = shader_.files_;
    if (std::ranges::find(files, fileName) == files.end()) files.push_back(fileName);
    return std::ranges::find(files, fileName) - files.begin();
}

void ShaderFile::FindSwitches() {
    const std::string& program = shader_.program_;
    std::vector<ShaderName>& switches = shader_.switches_;
    // Finds "HAS_FOG" and records "FOG", once however often it occurs, in order of first
    // appearance. The text is searched as it stands, including comments and branches that the
    // compiler would skip.
    for (size_t at = program.find(switchPrefix); at != std::string::npos; at = program.find(switchPrefix, at + 1)) {
        const auto start = program.begin() + at + switchPrefix.size();
        const auto end =
            std::find_if(start, program.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const ShaderName name(std::string_view(start, end));
        if (std::ranges::find(switches, name) == switches.end()) switches.push_back(name);
    }
}

}  // namespace orvenfold
