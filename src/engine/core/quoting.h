#pragma once

#include <string>
#include <string_view>

namespace orvenfold {

// How a message shows a text from a file, which may hold any bytes and be of any length.

/// Control bytes as \xNN, and a long text cut short with its length: "aaaa... (70000 bytes)".
std::string Shortened(std::string_view text);
/// Likewise, in single quotes: "'aaaa...' (70000 bytes)".
std::string Quoted(std::string_view text);

}  // namespace orvenfold
