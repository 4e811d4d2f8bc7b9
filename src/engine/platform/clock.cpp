/*
 * Supplies dates, tick counts and stopwatches. On the simulated clock, dates and ticks derive from
 * the engine's Clock, so they follow the run and not the machine; otherwise they come from the
 * system. Stopwatch reads the engine's Clock in both cases.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

constexpr std::time_t simulatedStart = 1464782400;  // 2016-06-01 12:00:00
constexpr int firstYear = 1900;                     // of std::tm

double RealSeconds() { return Global<Clock>().ReadRealTime(); }

std::tm LocalTime() {
    std::tm time{};
    if (Runtime::options().simulatedClock) {
        const std::time_t now = simulatedStart + static_cast<std::time_t>(RealSeconds());
        // Read as UTC, so the machine's time zone has no effect: 90.7 seconds into a run it is
        // 12:01:30.
        gmtime_r(&now, &time);
    } else {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &time);
    }
    return time;
}

}  // namespace

DateTime DateTime::Now() {
    const std::tm now = LocalTime();
    return {now.tm_year + firstYear, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

std::string DateTime::ToString(const std::string& format) const {
    // Follows the order of std::tm's first six fields, where months count from 0 and years from
    // 1900.
    std::tm time{second, minute, hour, day, month - 1, year - firstYear};
    timegm(&time);  // fills in the days of the week and of the year
    return (std::ostringstream() << std::put_time(&time, format.c_str())).str();
}

int TickCount() {
    using namespace std::chrono;
    // With seed 7, a moment 1.5 seconds into a simulated run gives 1507.
    const long long ticks = Runtime::options().simulatedClock
                                ? static_cast<long long>(RealSeconds() * 1000) + Runtime::options().seed
                                : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 31 bits: the count starts again from 0 after some 24.8 days, and even a
    // negative sum gives 0 or more.
    return static_cast<int>(ticks & INT_MAX);
}

Stopwatch::Stopwatch() : start_(RealSeconds()) {}
double Stopwatch::elapsedMilliseconds() const { return (RealSeconds() - start_) * 1000; }

}  // namespace orvenfold
