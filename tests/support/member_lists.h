#pragma once

#include <string_view>
#include <vector>

#include "engine/core/class_info.h"

namespace orvenfold {

/// The fields that a class lists beyond those of the engine's own bases (`enabled` and the like), in the order of its
/// member list, which is the order of its dump:
///
///     EXPECT_THAT(GameFields(Shelter::StaticClass()), ElementsAre("lantern", "chime", "lanternDelay"));
///     EXPECT_THAT(GameFields(RecordInfo<TileFileName>()), ElementsAre(...));
std::vector<std::string_view> GameFields(const ClassInfo& info);

}  // namespace orvenfold
