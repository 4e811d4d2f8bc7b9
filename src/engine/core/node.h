#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvenfold {

/// A piece of a YAML file that knows where it stands, so that every complaint can name the file, line and field.
struct Node {
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string text;         ///< Of a scalar.
    std::vector<Node> items;  ///< Of a sequence, or the entries of a map in the file's order.
    std::string key;          ///< The key of this map entry, or of the sequence that it is an item of.
    bool quoted = false;
    int line = 0;
    std::shared_ptr<const std::string> file;

    /// Raises `ContentError` for bad syntax. `fileName` is only used in messages.
    static Node Parse(std::string_view yaml, std::string_view fileName);
    std::string ToYaml() const;

    static Node Scalar(std::string text);
    static Node Sequence();
    static Node Map();
    void Add(Node item);
    void Add(std::string_view entryKey, Node entry);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMap() const { return kind == Kind::Map; }

    // Each of these raises `ContentError` when the node is of another kind. A null node is an empty list or map.
    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::vector<Node>& AsSequence() const;
    const std::vector<Node>& AsMap() const;

    /// The map's entry of that key, or null.
    const Node* Find(std::string_view entryKey) const;
    const Node& Require(std::string_view entryKey) const;
    /// Fails on any other key, naming the nearest allowed one.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// "scenes/meadow.yaml:12: speed"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace orvenfold
