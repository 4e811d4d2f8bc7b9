#pragma once

#include "game/terrain/model/map_area/map_records.h"

namespace orvenfold {

/// Counting row by row. A grid of no width is one endless row.
inline DetailSyncRecord GridPositionOfIndex(int index, DetailSyncRecord size) {
    if (size.x == 0) return {index, 0};
    return {Remainder(index, size.x), Divide(index, size.x)};
}

/// Raises `ArgumentError` where the index would not fit in an int.
inline int IndexOfGridPosition(DetailSyncRecord position, DetailSyncRecord size) {
    return CheckedAdd(position.x, CheckedMultiply(position.y, size.x));
}

}  // namespace orvenfold
