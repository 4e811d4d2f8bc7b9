#pragma once

#include <cstdlib>
#include <string_view>

namespace orvenfold {

/// The soak tests run briefly with the others, and at full length under `./check soak`.
inline bool IsLongSoak() {
    const char* form = std::getenv("ORVENFOLD_SOAK");
    return form && std::string_view(form) == "long";
}

/// `full` for the long form, `brief` otherwise.
template <typename T>
T SoakLength(T brief, T full) {
    return IsLongSoak() ? full : brief;
}

}  // namespace orvenfold
