#pragma once

namespace orvenfold {

// Steps through `count` entries, round and round.
constexpr int IndexAfter(int index, int count) { return index < count - 1 ? index + 1 : 0; }
constexpr int IndexBefore(int index, int count) { return index > 0 ? index - 1 : count - 1; }

}  // namespace orvenfold
