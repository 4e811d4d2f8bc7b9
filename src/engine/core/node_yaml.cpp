// The only file that knows the YAML library.

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/node.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

// Copying, destroying and emitting a Node recurse once per level, so the depth of a file must be
// bounded.
constexpr size_t deepestNesting = 200;
constexpr size_t mostAliasedNodes = 1'000'000;  // aliases of aliases grow exponentially

class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view fileName) : file_(std::make_shared<const std::string>(fileName)) {
        root_.file = file_;
        root_.line = 1;
    }

    Node TakeRoot() { return std::move(root_); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // A file holds one document, so the start of a second is an error.
        if (std::exchange(started_, true)) At(mark, {}).Fail("unexpected text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(At(mark, {}), anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Node scalar = At(mark, Node::Scalar(text));
        // The tag "!" marks a scalar that had quotes. Emit puts them back, so a quoted "12" does
        // not turn into a plain number.
        scalar.quoted = tag == "!";
        Finish(std::move(scalar), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto original = anchors_.find(anchor);
        // Finish records an anchor only when its node is complete, so an alias within that node
        // does not find it.
        if (original == anchors_.end()) At(mark, {}).Fail("an alias cannot stand inside its own anchor");
        // The count comes before the copy, which is the costly part.
        CountAliased(original->second, open_.size());
        // The copy takes the alias's line and key, while the items inside it keep the lines of the
        // original.
        Finish(At(mark, original->second), YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Sequence()), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Map()), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        // The key of a map entry whose value has not been finished yet.
        std::optional<Node> pendingKey;
    };

    /// Tells a node where it stands. A map's entry stands on its key's line.
    Node At(const YAML::Mark& mark, Node node) const {
        node.file = file_;
        // The parser counts lines from 0.
        node.line = mark.line + 1;
        if (open_.empty()) return node;
        const OpenNode& parent = open_.back();
        // An item of a list takes the list's own key: in "speeds: [1, x]" a complaint about x
        // names the field speeds.
        node.key = parent.pendingKey ? parent.pendingKey->text : parent.node.key;
        if (parent.pendingKey) node.line = parent.pendingKey->line;
        return node;
    }

    void CountAliased(const Node& node, size_t depth) {
        // The total runs over all aliases of the file: ten aliases to a list of nine scalars add
        // 10 * (1 + 9) = 100. The depth starts from the place of the alias, since the copy nests
        // below it.
        if (++aliasedNodes_ > mostAliasedNodes || depth > deepestNesting) node.Fail("aliases expand too far");
        for (const Node& item : node.items) CountAliased(item, depth + 1);
    }

    void Open(Node node, YAML::anchor_t anchor) {
        if (open_.size() >= deepestNesting) node.Fail("nested too deeply");
        open_.push_back({std::move(node), anchor});
    }

    void Close() {
        OpenNode closed = std::move(open_.back());
        // The node must leave the stack first, or Finish would take it for its own parent.
        open_.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(Node node, YAML::anchor_t anchor) {
        // This copy must be made before the node is moved into its parent.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        OpenNode& parent = open_.back();
        // Keys and values arrive in turn. For "speed: 3" the first scalar waits as the pending
        // key; the second got its name from that key in At and is added here, which frees the
        // place for the next key.
        if (parent.node.isMap() && !parent.pendingKey) {
            // AsText refuses a key that is a list, a map or null.
            if (parent.node.Find(node.AsText())) node.Fail(Format("{} is given twice", Quoted(node.text)));
            parent.pendingKey = std::move(node);
        } else {
            parent.pendingKey.reset();
            parent.node.Add(std::move(node));
        }
    }

    std::shared_ptr<const std::string> file_;
    Node root_;
    std::vector<OpenNode> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    size_t aliasedNodes_ = 0;
    bool started_ = false;
};

void Emit(const Node& node, YAML::Emitter& out) {
    const auto isFlat = [](const Node& item) { return item.isScalar() || item.isNull(); };
    switch (node.kind) {
        case Node::Kind::Null: out << YAML::Null; break;
        case Node::Kind::Scalar: out << (node.quoted ? YAML::DoubleQuoted : YAML::Auto) << node.text; break;
        case Node::Kind::Sequence:
            // A list of plain values goes on one line, as [1, 2], and so does an empty one. A list
            // with a list or map inside is written in block style.
            out << (std::ranges::all_of(node.items, isFlat) ? YAML::Flow : YAML::Block) << YAML::BeginSeq;
            for (const Node& item : node.items) Emit(item, out);
            out << YAML::EndSeq;
            break;
        case Node::Kind::Map:
            out << (node.items.empty() ? YAML::Flow : YAML::Block) << YAML::BeginMap;
            // The key must be in the stream before the value; `<<` returns the same emitter, so
            // the nested call writes on right behind it.
            for (const Node& entry : node.items) Emit(entry, out << YAML::Key << entry.key << YAML::Value);
            out << YAML::EndMap;
            break;
    }
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string_view fileName) {
    std::istringstream stream{std::string(yaml)};
    TreeBuilder builder(fileName);
    try {
        YAML::Parser parser(stream);
        // The loop goes on after the first document so that a second one is reported and not
        // silently ignored. The builder's own ContentError is no YAML::Exception and passes the
        // handler unchanged.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{}:{}: bad syntax: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.TakeRoot();
}

std::string Node::ToYaml() const {
    YAML::Emitter out;
    Emit(*this, out);
    return std::string(out.c_str()) + '\n';
}

}  // namespace orvenfold
