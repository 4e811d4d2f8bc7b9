#pragma once

#include <string_view>

namespace orvenfold {

// What the animators of the avatar and of the creatures have in common.
inline constexpr std::string_view speedParameter = "Speed";
inline constexpr std::string_view heightParameter = "Height";
inline constexpr std::string_view strikeStateC = "StrikeC";

}  // namespace orvenfold
