#pragma once

#include "game/terrain/model/map_area/map_records.h"

namespace orvenfold {

/// Counting row by row. A grid of no width is one endless row.
inline DetailSyncRecord GridPositionOfIndex(int index, DetailSyncRecord size) {
    if (size.x == 0) return {index, 0};
    return {Remainder(index, size.x), Divide(index, size.x)};
}

inline int IndexOfGridPosition(DetailSyncRecord position, DetailSyncRecord size) {
    return ToInt(position.x + static_cast<double>(position.y) * size.x);
}

}  // namespace orvenfold
