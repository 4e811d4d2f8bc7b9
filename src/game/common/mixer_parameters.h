#pragma once

#include <string_view>

namespace orvenfold {

// The volumes that the game's audio mixer exposes.
inline constexpr std::string_view musicVolumeParameter = "MusicVolume";
inline constexpr std::string_view mixerVolumeParameterA = "EffectsVolume";
inline constexpr std::string_view mixerVolumeParameterB = "AmbienceVolume";

}  // namespace orvenfold
