/*
 * Converts plain values, integers and enums to and from nodes. The functions in `detail` do the
 * work that does not depend on the exact C++ type, so the templates that call them only supply
 * limits, enumerators or counts and cast the result.
 */
#include "engine/core/codecs.h"

#include "engine/core/text.h"

namespace orvenfold {

void Codec<bool>::Read(bool& value, const Node& node, Reader&) { value = node.AsBool(); }
Node Codec<bool>::Write(const bool& value, const Writer&) { return Node::Scalar(value ? "true" : "false"); }

void Codec<float>::Read(float& value, const Node& node, Reader&) { value = node.AsFloat(); }
Node Codec<float>::Write(const float& value, const Writer&) { return Node::Scalar(Format("{}", value)); }

void Codec<double>::Read(double& value, const Node& node, Reader&) { value = node.AsDouble(); }
Node Codec<double>::Write(const double& value, const Writer&) { return Node::Scalar(Format("{}", value)); }

// A key with no value reads as an empty text, not as an error.
void Codec<std::string>::Read(std::string& value, const Node& node, Reader&) {
    value = node.isNull() ? "" : node.AsText();
}

Node Codec<std::string>::Write(const std::string& value, const Writer&) {
    // The quotes keep a text such as `12` or `true` a text, since YAML gives the bare words
    // another type.
    return {.kind = Node::Kind::Scalar, .text = value, .quoted = true};
}

namespace detail {

// Both limits are allowed: for a `uint8_t`, 255 passes and 256 fails. The caller's narrowing cast
// relies on this check.
long long ReadInteger(const Node& node, long long least, long long most) {
    const long long value = node.AsInteger();
    if (value < least || value > most) node.Fail(Format("{} is not within {} and {}", value, least, most));
    return value;
}

Node WriteInteger(long long value) { return Node::Scalar(std::to_string(value)); }

int ReadEnum(const Node& node, const std::vector<Enumerator>& enumerators) {
    std::vector<std::string_view> names;
    for (const auto& [name, value] : enumerators) {
        if (name == node.AsText()) return value;
        names.push_back(name);
    }
    // A number stands for a value that has no name.
    const std::optional<int> number = ParseInt(node.AsText());
    if (!number) node.Fail(UnknownName("value", node.text, names));
    return *number;
}

// A value without a name is written as its number, which `ReadEnum` accepts, so it survives being
// saved and read again.
Node WriteEnum(int value, const std::vector<Enumerator>& enumerators) {
    const std::string_view name = EnumeratorName(enumerators, value);
    return name.empty() ? WriteInteger(value) : Node::Scalar(std::string(name));
}

// Callers index the result up to `count` without a check of their own.
const std::vector<Node>& ReadItems(const Node& node, size_t count) {
    const std::vector<Node>& items = node.AsSequence();
    if (items.size() != count) node.Fail(Format("expected a list of {}, found {}", count, items.size()));
    return items;
}

}  // namespace detail
}  // namespace orvenfold
