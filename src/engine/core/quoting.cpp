#include "engine/core/quoting.h"

#include <algorithm>

#include "engine/core/text.h"

namespace orvenfold {
namespace {

constexpr size_t longestShown = 60;  // bytes of a text that a message quotes

/// Up to `longestShown` bytes, ending on a whole character, with control bytes as \xNN.
std::string PrintableStart(std::string_view text) {
    size_t end = std::min(text.size(), longestShown);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    std::string shown;
    for (const unsigned char byte : text.substr(0, end)) {
        shown += byte < ' ' || byte == 127 ? Format("\\x{:02x}", byte) : std::string(1, static_cast<char>(byte));
    }
    return shown;
}

}  // namespace

std::string Shortened(std::string_view text) {
    const std::string start = PrintableStart(text);
    return text.size() > longestShown ? Format("{}... ({} bytes)", start, text.size()) : start;
}

std::string Quoted(std::string_view text) {
    const std::string start = PrintableStart(text);
    return text.size() > longestShown ? Format("'{}...' ({} bytes)", start, text.size()) : Format("'{}'", start);
}

}  // namespace orvenfold
