#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

// Paths in content files. A step is a child's name, `..`, `Name#2` for the second child of that name, or `#3` for the
// third child whatever its name.

/// Follows steps such as "Sails/../Door" from an object, or from above the roots when `start` is null.
/// Raises `ContentError` against `node`.
GameObject& FollowPath(GameObject* start, std::span<GameObject* const> roots, std::string_view steps, const Node& node);

}  // namespace orvenfold
