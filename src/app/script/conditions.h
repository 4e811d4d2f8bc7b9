#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvenfold {

class Words;

/// What a look at the game showed.
struct Finding {
    std::optional<bool> holds;  // unset when there was nothing to look at, which `not` does not turn into a success
    std::string seen;           // for the message of a failure

    explicit operator bool() const { return holds.value_or(false); }
};

/// Something that a script expects or waits for. Looking changes nothing.
using Condition = std::function<Finding()>;

Condition ReadCondition(Words& words);

}  // namespace orvenfold
