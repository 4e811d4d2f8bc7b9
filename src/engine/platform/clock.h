#pragma once

#include <string>

namespace orvenfold {

/// A local date and time. On the fixed clock every run starts at noon on the first of June 2016.
struct DateTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();

    /// Fills in a `strftime` format such as "%Y-%m-%d_%H-%M-%S".
    std::string ToString(const std::string& format) const;
};

/// Milliseconds since some moment in the past, never negative: a seed that differs from run to run on the real clock.
int TickCount();

/// Measures real time from its construction.
class Stopwatch {
public:
    Stopwatch();
    double elapsedMilliseconds() const;

private:
    double start_;  // seconds
};

}  // namespace orvenfold
