/*
 * Builds nodes by hand and reads them with checks. The typed readers return the content or end in
 * Mismatch, which words the complaint, and Fail puts the node's place in front and throws. Lookups
 * by key go through AsMap, so they refuse a node that is neither a map nor null.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

[[noreturn]] void Mismatch(const Node& node, std::string_view expected) {
    const std::string found = node.isScalar()     ? Quoted(node.text)
                              : node.isSequence() ? "a list"
                              : node.isMap()      ? "a map"
                                                  : "nothing";
    node.Fail(Format("expected {}, found {}", expected, found));
}

template <class T>
T Number(const Node& node, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    // A node of another kind and a scalar that does not parse end alike, but only the scalar has
    // its text quoted in the message.
    const std::optional<T> number = node.isScalar() ? parse(node.text) : std::nullopt;
    if (!number) Mismatch(node, expected);
    return *number;
}

}  // namespace

Node Node::Scalar(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }
Node Node::Sequence() { return {.kind = Kind::Sequence}; }
Node Node::Map() { return {.kind = Kind::Map}; }

void Node::Add(Node item) { items.push_back(std::move(item)); }

void Node::Add(std::string_view entryKey, Node entry) {
    // The given key replaces any that the entry had. Duplicates are not looked for here, and Find
    // returns the first.
    entry.key = entryKey;
    Add(std::move(entry));
}

const std::string& Node::AsText() const {
    if (!isScalar()) Mismatch(*this, "a text");
    return text;
}

bool Node::AsBool() const {
    // Only these two spellings pass, so "True" and "yes" are refused. Quotes in the file make no
    // difference.
    if (!isScalar() || (text != "true" && text != "false")) Mismatch(*this, "true or false");
    return text == "true";
}

long long Node::AsInteger() const { return Number(*this, ParseLong, "a whole number"); }
float Node::AsFloat() const { return Number(*this, ParseFloat, "a number"); }
double Node::AsDouble() const { return Number(*this, ParseDouble, "a number"); }

const std::vector<Node>& Node::AsSequence() const {
    if (!isSequence() && !isNull()) Mismatch(*this, "a list");
    // The items of a null node are empty, so a field left blank in a file reads as an empty list.
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!isMap() && !isNull()) Mismatch(*this, "a map");
    return items;
}

const Node* Node::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(AsMap(), entryKey, &Node::key);
    // AsMap returns `items` itself, which is why its end can be compared here. The pointer holds
    // only until `items` changes.
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view entryKey) const {
    const Node* const entry = Find(entryKey);
    if (!entry) Fail(Format("'{}' is missing", entryKey));
    return *entry;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        // The entry fails, not the map, so the message carries the line of the wrong key.
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail(UnknownName("field", entry.key, keys));
    }
}

std::string Node::Place() const {
    const std::string position = file ? Format("{}:{}", *file, line) : "(no file)";
    // The root has no key and gives its position alone; an entry made in code gives, say, "(no
    // file): speed".
    return key.empty() ? position : Format("{}: {}", position, Shortened(key));
}

void Node::Fail(std::string_view problem) const { throw ContentError(Format("{}: {}", Place(), problem)); }

}  // namespace orvenfold
