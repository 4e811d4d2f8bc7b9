#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace orvenfold {

/// Standard error, with a line of progress that stays below whatever else is printed.
class Console {
public:
    Console();

    void Print(std::string_view line, Severity severity = Severity::Info);
    /// On a terminal it replaces the last one; elsewhere each is a line of its own.
    void ShowProgress(std::string progress);
    void EndProgress();

private:
    void Redraw(std::string_view above) const;

    bool isTerminal_;
    std::string progress_;
};

}  // namespace orvenfold
