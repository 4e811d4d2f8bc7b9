#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvenfold {

/// The reference of most ratios: a plain loop of 10,000 `Rotate` calls on an array of transforms.
constexpr const char* plainLoop = "PlainRotateLoop/10000";

/// A figure that the benchmarks must reach. Benchmarks go by name and arguments ("TurningFrame/1000").
///
///     TARGET(.what = "a frame of 10,000 turning components", .of = "TurningFrame", .over = plainLoop, .atMost = 1.5);
///     TARGET(.what = "heap allocations in that frame", .of = "TurningFrame", .counter = "allocations", .atMost = 0);
struct Target {
    std::string what;
    std::string of;       // the benchmark whose time for one iteration is measured
    std::string over;     // the benchmark whose time divides it
    std::string counter;  // in place of a ratio: this counter of `of`
    double times = 1;     // multiplies the figure, for benchmarks that do different amounts of work
    std::optional<double> atMost;
    std::optional<double> atLeast;
};

/// Every target that the benchmark files declare.
std::vector<Target>& Targets();

#define TARGET_NAME(line) TARGET_PASTE(declaredTarget, line)
#define TARGET_PASTE(a, b) a##b
#define TARGET(...) static const bool TARGET_NAME(__LINE__) = (Targets().push_back({__VA_ARGS__}), true)

}  // namespace orvenfold
