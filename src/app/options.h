#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/runtime.h"

namespace orvenfold {

/// What the command line asks for. A text that is empty was not given.
struct Options {
    RuntimeOptions runtime;
    std::string scene;
    std::string script;
    std::optional<int> frames;
    std::string screenshot;
    std::string dump;
    bool listScenes = false;
    bool listComponents = false;

    /// True for a run on the fixed clock, which opens no window and ends by itself.
    bool isUnattended() const { return frames || !script.empty(); }
};

/// The options, or the exit status once the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace orvenfold
