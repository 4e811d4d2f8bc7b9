/*
 * Passes lines from components to the sink, or to standard error when none is set. The Debug
 * functions put the source in front and hand the line to the runtime's one Log, which counts
 * warnings and errors by their text and emits a repeat only as a total at the next flush.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

constexpr size_t mostRemembered = 1000;  // different lines

std::string_view Prefix(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error: ";
        case Severity::Warning: return "warning: ";
        default: return "";
    }
}

void Write(Severity severity, std::string_view message, const Object* source) {
    Global<Log>().Write(severity, source ? Format("{}: {}", source->DebugName(), message) : std::string(message));
}

}  // namespace

Log::~Log() { FlushRepeats(); }

void Log::Write(Severity severity, std::string line) {
    if (severity == Severity::Error) ++errorCount_;
    // Flushing empties the map, which bounds its memory; a line seen before is then written again.
    if (repeats_.size() >= mostRemembered) FlushRepeats();
    // Info lines skip the counting. The key lacks the severity, so a warning and an error of the
    // same text share one count.
    if (severity == Severity::Info || ++repeats_[line] == 1) Emit(severity, line);
}

void Log::FlushRepeats() {
    // The map is emptied before anything is emitted, so a sink that logs in turn does not change
    // the map being walked.
    for (const auto& [line, count] : std::exchange(repeats_, {})) {
        if (count > 1) Emit(Severity::Info, Format("{} times in all: {}", count, line));
    }
}

void Log::Emit(Severity severity, const std::string& line) const {
    if (sink) return sink(severity, line);
    std::fputs(Format("{}{}\n", Prefix(severity), line).c_str(), stderr);
}

void Debug::Log(std::string_view message, const Object* source) { Write(Severity::Info, message, source); }
void Debug::LogWarning(std::string_view message, const Object* source) { Write(Severity::Warning, message, source); }
void Debug::LogError(std::string_view message, const Object* source) { Write(Severity::Error, message, source); }
void Debug::LogException(const std::exception& error, const Object* source) { LogError(error.what(), source); }

}  // namespace orvenfold
