/*
 * Gives each input axis and button one shared spelling as a compile-time constant.
 */
#pragma once

#include <string_view>

namespace orvenfold {

// Axes and buttons of the project's input settings.
inline constexpr std::string_view horizontalAxisName = "Horizontal";
inline constexpr std::string_view verticalAxisName = "Vertical";
inline constexpr std::string_view mouseXAxisName = "Mouse X";
inline constexpr std::string_view mouseYAxisName = "Mouse Y";
inline constexpr std::string_view scrollWheelAxisName = "Mouse Wheel";
inline constexpr std::string_view zoomAxisName = "Zoom";
// An animator's first jump state uses this text too, so changing it affects both.
inline constexpr std::string_view jumpButtonName = "Jump";

}  // namespace orvenfold
