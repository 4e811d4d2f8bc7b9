#pragma once

#include <functional>

namespace orvenfold {

class Hands;
class Words;

/// What one line of a script does.
using Command = std::function<void(Hands&)>;

Command ReadCommand(Words& words);

}  // namespace orvenfold
