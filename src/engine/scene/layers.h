#pragma once

namespace orvenfold {

struct Node;

/// A layer in a content file: its number, or its name in the project's `layers`. Raises `ContentError`.
int ReadLayer(const Node& node);

}  // namespace orvenfold
