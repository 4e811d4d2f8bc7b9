#pragma once

namespace orvenfold {

/// Does what the command line says. The exit status is 0, 1 after an error or a failed script, or 2 for bad options.
int RunProgram(int argc, const char* const* argv);

}  // namespace orvenfold
