#pragma once

#include <string>

namespace orvenfold {

/// The system's clipboard. Without a window the text is kept in the runtime.
class Clipboard {
public:
    static std::string text();
    static void SetText(const std::string& text);
};

}  // namespace orvenfold
