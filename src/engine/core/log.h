#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace orvenfold {

class Object;

enum class Severity { Info, Warning, Error };

/// The runtime's log. A warning or error that repeats is written once, and its count when the runtime ends.
class Log {
public:
    ~Log();

    /// Replaces standard error as the place where lines go.
    std::function<void(Severity, const std::string&)> sink;

    void Write(Severity severity, std::string line);
    int errorCount() const { return errorCount_; }
    /// Writes the counts so far; the next repeat is news again.
    void FlushRepeats();

private:
    void Emit(Severity severity, const std::string& line) const;

    std::map<std::string, int> repeats_;
    int errorCount_ = 0;
};

/// What components log with. A `source` puts its path and class in front of the message.
struct Debug {
    static void Log(std::string_view message, const Object* source = nullptr);
    static void LogWarning(std::string_view message, const Object* source = nullptr);
    static void LogError(std::string_view message, const Object* source = nullptr);
    static void LogException(const std::exception& error, const Object* source = nullptr);
};

/// Runs `call` as the engine calls into a component: an error ends it, is logged against `source` and gives false.
template <class Function>
bool Guard(const Object* source, Function&& call) {
    try {
        const RecursionGuard depth;
        call();
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error, source);
        return false;
    }
}

}  // namespace orvenfold
