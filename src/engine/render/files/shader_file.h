#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace orvenfold {

/// Reads a shader's file: the YAML declarations in its opening comment, and the program with all that it includes.
class ShaderFile {
public:
    /// Raises `ContentError`.
    static Ref<Shader> Read(const std::string& fileName);

private:
    explicit ShaderFile(Shader& shader) : shader_(shader) {}

    void ReadDeclarations(std::string_view text, const std::string& fileName);
    void ReadProperties(const Node& properties);
    void AppendProgram(std::string_view text, const std::string& fileName, int depth);
    void AppendInclude(const std::string& fileName, int depth);
    int FileNumber(const std::string& fileName);
    void FindSwitches();

    Shader& shader_;
};

/// A number, a colour, or two to four numbers.
Vector4 ReadShaderVector(const Node& node, Reader& reader);

}  // namespace orvenfold
