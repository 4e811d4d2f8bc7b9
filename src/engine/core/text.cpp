/*
 * Parses numbers, cuts text into pieces, and words names for messages. Trim and Split return views
 * into the caller's text, which must outlive them. UnknownName picks its suggestion by the edit
 * distance between lowercased names.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <numeric>

#include "engine/core/quoting.h"

namespace orvenfold {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. The plus of "+-5" stays, so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12px", count as failure, and so do empty text and a value out of
    // T's range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The fewest single-letter insertions, removals and replacements that turn one text into the
// other: "sped" and "speed" are 1 apart. One row is enough: after each letter of `a`, row[i] is
// the distance from the part of `a` read so far to the first i letters of `b`.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t replaced = diagonal + (letter != b[i - 1]);
            // Saves the previous letter's value before it is overwritten, as the next column's
            // replacement builds on it.
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return ParseNumber<long long>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of multibyte UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece even when empty: "a," gives "a" and "", and
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known) {
    std::string complaint = Format("unknown {} {}", kind, Quoted(name));
    // A name far longer than any known one is near none of them, and measuring it against each would take long.
    constexpr size_t longestLikeName = 100;
    if (name.size() > longestLikeName) return complaint;
    const auto distance = [lower = ToLower(name)](std::string_view other) {
        return EditDistance(lower, ToLower(other));
    };
    // On a tie the earliest known name wins. No distance is too great, so a suggestion is missing
    // only when `known` is empty.
    const auto nearest = std::ranges::min_element(known, {}, distance);
    return nearest == known.end() ? complaint : Format("{} (did you mean '{}'?)", complaint, *nearest);
}

std::string TypeName(const std::type_info& type) {
    if (type == typeid(std::string) || type == typeid(std::string_view)) return "text";
    // The demangler allocates its result with malloc, hence free. On failure it returns null, and
    // the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    for (const std::string_view scope : {"orvenfold::", "(anonymous namespace)::"}) {
        for (size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace orvenfold
