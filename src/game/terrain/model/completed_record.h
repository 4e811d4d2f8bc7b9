#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Cuts a list to that length, or fills it up with the item.
template <class T>
void ResizeWith(List<T>& list, int count, const T& item) {
    while (list.size() < count) list.Add(item);
    list.Resize(count);
}

}  // namespace orvenfold
