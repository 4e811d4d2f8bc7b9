#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace orvenfold {

// For whoever plays without eyes: input scripts and tests. Points are pixels from the bottom left, as touches are.

/// The middle of the frontmost visible canvas graphic or `GUITexture` on the object with this name or path
/// ("Options/Back"). For a slider, `along` picks the point that sets that fraction of its range.
std::optional<Vector2> FindOnScreen(std::string_view nameOrPath, float along = 0.5f);

/// The middle of the immediate-mode button, toggle, grid cell or text field that had this caption in the last frame.
std::optional<Vector2> FindGuiControl(std::string_view caption);

/// The texts that the canvases, `GUIText`s and the immediate-mode GUI show. Those faded out altogether are left out.
std::vector<std::string> TextsOnScreen();

}  // namespace orvenfold
