#pragma once

namespace orvenfold {

// Steps through `count` entries, round and round. Two manners are in use, and they differ only for an index that is
// already outside the list.

// These send any index at or past the last entry to the first, and any at or before the first to the last.
constexpr int IndexAfter(int index, int count) { return index < count - 1 ? index + 1 : 0; }
constexpr int IndexBefore(int index, int count) { return index > 0 ? index - 1 : count - 1; }

// These wrap only from the last entry to the first and back; an index outside the list steps on outside it, and the
// entry it names then fails.
constexpr int IndexAfterAtEnd(int index, int count) { return index + 1 == count ? 0 : index + 1; }
constexpr int IndexBeforeAtStart(int index, int count) { return index == 0 ? count - 1 : index - 1; }

}  // namespace orvenfold
