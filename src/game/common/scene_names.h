#pragma once

#include <string_view>

namespace orvenfold {

/// The world carousel.
inline constexpr std::string_view menuSceneName = "menu";
/// The one scene that hosts every world.
inline constexpr std::string_view worldSceneName = "world";
/// Where the game begins again once all progress is erased.
inline constexpr std::string_view resetSceneName = "intro";
/// Where a front-end screen leads unless its scene says otherwise.
inline constexpr std::string_view defaultNextScene = worldSceneName;

}  // namespace orvenfold
