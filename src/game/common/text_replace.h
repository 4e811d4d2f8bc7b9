#pragma once

#include <string>
#include <string_view>

namespace orvenfold {

/// The text with every `from` in it turned into `to`. An empty `from` occurs nowhere.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace orvenfold
