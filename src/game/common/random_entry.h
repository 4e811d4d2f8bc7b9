#pragma once

#include "engine/core/list.h"
#include "engine/math/random.h"

namespace orvenfold {

/// Any entry, each as likely as the others. An empty list raises `IndexError`.
template <class T>
const T& RandomEntry(const List<T>& list) {
    return list[Random::Range(0, list.size())];
}

}  // namespace orvenfold
