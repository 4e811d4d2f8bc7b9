#pragma once

#include <string_view>

namespace orvenfold {

// The two clips that the demonstrations' flying models have.
inline constexpr std::string_view climbingClip = "flap";
inline constexpr std::string_view descendingClip = "glide";

}  // namespace orvenfold
