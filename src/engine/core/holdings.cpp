/*
 * Keeps named counting functions and calls them afresh for each report, adding up those that share
 * a name.
 */
#include "engine/core/holdings.h"

namespace orvenfold {

void Holdings::Count(std::string name, std::function<long()> count) {
    counts_.emplace_back(std::move(name), std::move(count));
}

std::map<std::string, long> Holdings::Now() const {
    std::map<std::string, long> now;
    for (const auto& [name, count] : counts_) {
        if (const long held = count(); held != 0) now[name] += held;
    }
    return now;
}

}  // namespace orvenfold
