/*
 * Converts the saved values to and from a small YAML text: a row of key, kind and number for each
 * value, then their count. Reading undoes the escapes that writing puts into keys, and reports
 * text that breaks the pattern through the node concerned.
 */
#include "engine/platform/saved_values.h"

#include <charconv>

#include "engine/core/node.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

/// A key may hold any bytes, and YAML only valid text: all but plain ASCII is written as %XX.
std::string Escape(std::string_view key) {
    std::string escaped;
    for (const unsigned char byte : key) {
        // A quote or backslash would upset the quoted YAML text, and % opens an escape: a"b%
        // becomes a%22b%25.
        const bool isPlain = byte >= ' ' && byte <= '~' && byte != '%' && byte != '"' && byte != '\\';
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : Format("%{:02X}", byte);
    }
    return escaped;
}

std::string Unescape(const Node& node) {
    const std::vector<std::string_view> pieces = Split(node.AsText(), '%');
    // The piece before the first % is plain, and each later one begins with two digits: a%22b%25
    // splits into a, 22b and 25.
    std::string key(pieces.front());
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
        unsigned char byte = 0;
        // from_chars must consume both characters, so 4g is refused although the 4 alone would
        // parse.
        if (piece.size() < 2 || std::from_chars(piece.data(), piece.data() + 2, byte, 16).ptr != piece.data() + 2) {
            node.Fail("a % must be followed by two hexadecimal digits");
        }
        key.append(1, static_cast<char>(byte)).append(piece.substr(2));
    }
    return key;
}

SavedValue ReadValue(const Node& kind, const Node& number) {
    // The kind decides, not the look of the number: a 3 marked float falls through to the second
    // test.
    if (const auto integer = ParseInt(number.AsText()); integer && kind.AsText() == "int") return *integer;
    if (const auto real = ParseFloat(number.AsText()); real && kind.AsText() == "float") return *real;
    number.Fail("expected an int or a float");
}

}  // namespace

std::string WriteSavedValues(const SavedValues& values) {
    std::string text = "values:\n";
    for (const auto& [key, value] : values) {
        const std::string number = std::visit([](auto number) { return Format("{}", number); }, value);
        text +=
            Format("  - [\"{}\", {}, {}]\n", Escape(key), std::holds_alternative<int>(value) ? "int" : "float", number);
    }
    // The count comes last, so a text cut short between two rows lacks it and is refused on
    // reading.
    return text + Format("count: {}\n", values.size());
}

SavedValues ReadSavedValues(std::string_view text, std::string_view fileName) {
    const Node file = Node::Parse(text, fileName);
    file.AllowKeys({"values", "count"});
    SavedValues values;
    for (const Node& row : file.Require("values").AsSequence()) {
        const std::vector<Node>& cells = row.AsSequence();
        if (cells.size() != 3) row.Fail("expected a key, a kind and a number");
        // A repeated key overwrites the earlier row: two such rows with a count of 2 leave one
        // value, and the check below fails.
        values[Unescape(cells[0])] = ReadValue(cells[1], cells[2]);
    }
    const Node& count = file.Require("count");
    if (count.AsInteger() != std::ssize(values)) count.Fail(Format("there are {} values", values.size()));
    return values;
}

}  // namespace orvenfold
