#pragma once

#include <string_view>

namespace orvenfold {

// Parameters and states of the animators of the avatar's models; some creatures use them too.
inline constexpr std::string_view speedParameter = "Speed";
inline constexpr std::string_view heightParameter = "Height";
inline constexpr std::string_view zoneParameter = "InZone";
inline constexpr std::string_view diveParameter = "Diving";
inline constexpr std::string_view jumpParameter = "Jumping";
inline constexpr std::string_view downedParameter = "Downed";
inline constexpr std::string_view flagParameter = "Flag";

// The first jump state shares the text of `jumpButtonName`.
inline constexpr std::string_view jumpStateB = "JumpB";
inline constexpr std::string_view jumpStateC = "JumpC";
inline constexpr std::string_view strikeStateA = "StrikeA";
inline constexpr std::string_view strikeStateB = "StrikeB";
inline constexpr std::string_view strikeStateC = "StrikeC";

/// A clip of the ride models.
inline constexpr std::string_view walkClip = "Walk";

}  // namespace orvenfold
