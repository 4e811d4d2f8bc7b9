#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/texture.h"

namespace orvenfold {

/// The name of a shader's uniform or keyword, interned: keep one in a constant and it compares as an integer does.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& text() const { return *text_; }
    friend bool operator==(ShaderName, ShaderName) = default;

private:
    const std::string* text_;
};

/// Values for a shader's uniforms, by name. A number is the x of a vector, and a colour is a vector.
class PropertyBlock {
public:
    using Value = std::variant<Vector4, Matrix4x4, Ref<Texture>>;
    struct Entry {
        ShaderName name;
        Value value;
    };

    void Set(ShaderName name, Value value);
    /// Null when it has not been set.
    const Value* Find(ShaderName name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// The keywords that are switched on.
class KeywordSet {
public:
    bool Contains(ShaderName keyword) const;
    void Add(ShaderName keyword);
    void Remove(ShaderName keyword);

private:
    std::vector<ShaderName> keywords_;
};

}  // namespace orvenfold
