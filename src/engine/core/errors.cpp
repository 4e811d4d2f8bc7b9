/*
 * Raises script errors with their messages worded in one place, and does `int` arithmetic that
 * throws where the plain operators would trap or overflow.
 */
#include "engine/core/errors.h"

#include <climits>

#include "engine/core/text.h"

namespace orvenfold {

void ThrowNullReference(const std::type_info& type, bool destroyed) {
    throw NullReferenceError(
        Format("null reference: the {} {}", TypeName(type), destroyed ? "has been destroyed" : "is not set"));
}

void ThrowIndexError(long long index, long long size) {
    throw IndexError(Format("index out of range: {} in a length of {}", index, size));
}

int Divide(int dividend, int divisor) {
    if (divisor == 0) throw DivideByZeroError("integer division by zero");
    if (divisor == -1 && dividend == INT_MIN) throw ArgumentError("integer overflow in a division");
    return dividend / divisor;
}

// A divisor of -1 is answered here because INT_MIN with -1 would make Divide throw, though the
// remainder is 0. Otherwise -7 and 2 give -7 - (-3 * 2) = -1.
int Remainder(int dividend, int divisor) { return divisor == -1 ? 0 : dividend - Divide(dividend, divisor) * divisor; }

int CheckedAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw ArgumentError("integer overflow in an addition");
    return sum;
}

int CheckedMultiply(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw ArgumentError("integer overflow in a multiplication");
    return product;
}

void RecursionGuard::Overflow() {
    // The guard that throws has not raised the depth and its destructor does not run, so the count
    // stays balanced.
    limit_ = 0;
    throw RecursionError("runaway recursion");
}

}  // namespace orvenfold
