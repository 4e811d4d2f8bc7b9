/*
 * Writes to standard error and keeps the progress last on a terminal. `Print` and `ShowProgress`
 * both go through `Redraw`, which wipes the progress line, writes what belongs above it and puts
 * the stored progress back without a newline.
 */
#include "app/console.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/text.h"

namespace orvenfold {

Console::Console() : isTerminal_(isatty(STDERR_FILENO) != 0) {}

void Console::Print(std::string_view line, Severity severity) {
    const char* const prefix = severity == Severity::Error     ? "error: "
                               : severity == Severity::Warning ? "warning: "
                                                               : "";
    Redraw(Format("{}{}\n", prefix, line));
}

void Console::ShowProgress(std::string progress) {
    if (progress == progress_) return;
    progress_ = std::move(progress);
    Redraw(isTerminal_ ? "" : progress_ + "\n");
}

void Console::EndProgress() {
    if (isTerminal_ && !progress_.empty()) std::fputc('\n', stderr);
    // Later prints no longer repeat it, and a second call adds no newline.
    progress_.clear();
}

void Console::Redraw(std::string_view above) const {
    // Back to the line's start, then erase to its end.
    constexpr std::string_view clearLine = "\r\033[K";
    const bool keepsProgress = isTerminal_ && !progress_.empty();
    std::fputs((keepsProgress ? Format("{}{}{}", clearLine, above, progress_) : std::string(above)).c_str(), stderr);
}

}  // namespace orvenfold
