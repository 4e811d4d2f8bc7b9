#pragma once

#include <initializer_list>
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

/// A class or record and the fields it should list beyond the engine's bases, in their documented order.
struct MemberList {
    const ClassInfo& info;
    std::vector<std::string_view> fields;
};

/// Expects each class to list exactly its fields in their order; a mismatch names the class:
///
///     ExpectMemberLists({
///         {Shelter::StaticClass(), {"lantern", "chime", "lanternDelay"}},
///         {RecordInfo<TileFileName>(), {"stem", "digits"}},
///     });
void ExpectMemberLists(std::initializer_list<MemberList> lists);

}  // namespace orvenfold
