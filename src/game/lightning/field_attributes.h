#pragma once

#include <string_view>

// Advice about a setting, for a tool that edits scenes. The game itself enforces none of it.

namespace orvenfold {

/// A list whose entries can be reordered.
struct ListFieldAttribute {
    std::string_view Tooltip;
};

/// A setting that is shown on one line.
struct InlineFieldAttribute {
    std::string_view Tooltip;
};

/// A range that is shown on one line, with limits for both of its ends.
struct ClampedInlineFieldAttribute : InlineFieldAttribute {
    double Minimum = 0;
    double Maximum = 0;
};

}  // namespace orvenfold
