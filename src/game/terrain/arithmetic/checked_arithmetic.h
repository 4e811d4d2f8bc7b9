#pragma once

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace orvenfold {

/// Whole-number sums and products that raise `ArgumentError` where the result would not fit in an int.
inline int CheckedAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw ArgumentError(Format("integer overflow: {} + {}", a, b));
    return sum;
}

inline int CheckedMultiply(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw ArgumentError(Format("integer overflow: {} x {}", a, b));
    return product;
}

}  // namespace orvenfold
