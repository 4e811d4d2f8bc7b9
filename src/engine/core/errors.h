#pragma once

#include <stdexcept>
#include <typeinfo>

namespace orvenfold {

/// A mistake in a component or its settings. It ends the message, invoke or coroutine in which it is raised; the
/// engine logs it and the frame goes on.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct NullReferenceError : ScriptError { using ScriptError::ScriptError; };
struct IndexError         : ScriptError { using ScriptError::ScriptError; };
struct InvalidCastError   : ScriptError { using ScriptError::ScriptError; };
struct ArgumentError      : ScriptError { using ScriptError::ScriptError; };
struct DivideByZeroError  : ScriptError { using ScriptError::ScriptError; };
struct RecursionError     : ScriptError { using ScriptError::ScriptError; };
// clang-format on

/// A fault in a content file. The message starts with the file, line and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type, bool destroyed = false);
[[noreturn]] void ThrowIndexError(long long index, long long size);

inline void CheckIndex(long long index, long long size) {
    if (index < 0 || index >= size) ThrowIndexError(index, size);
}

/// Integer division and remainder that raise a script error where the processor would trap.
int Divide(int dividend, int divisor);
int Remainder(int dividend, int divisor);
/// Integer sum and product that raise a script error where the result would not fit in an int.
int CheckedAdd(int a, int b);
int CheckedMultiply(int a, int b);

/// Put one in every function that can recurse through scene data: a runaway becomes a `RecursionError`.
class RecursionGuard {
public:
    RecursionGuard() {
        if (depth_ >= limit_) Overflow();
        ++depth_;
    }
    ~RecursionGuard() {
        if (--depth_ == 0) limit_ = maxDepth;
    }
    RecursionGuard(const RecursionGuard&) = delete;
    RecursionGuard& operator=(const RecursionGuard&) = delete;

private:
    static constexpr int maxDepth = 400;

    [[noreturn]] static void Overflow();

    static inline int depth_ = 0;
    static inline int limit_ = maxDepth;  // 0 while a runaway unwinds, so that it cannot branch and start over
};

}  // namespace orvenfold
