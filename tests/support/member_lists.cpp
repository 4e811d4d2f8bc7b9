/*
 * Checks which fields a class adds to the engine's own, by walking up to its nearest engine base
 * and dropping the fields found there.
 */
#include "support/member_lists.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/asset.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

std::vector<std::string_view> GameFields(const ClassInfo& info) {
    const ClassInfo* engineBase = &info;
    while (engineBase && engineBase != &MonoBehaviour::StaticClass() && engineBase != &Behaviour::StaticClass() &&
           engineBase != &Component::StaticClass() && engineBase != &Asset::StaticClass()) {
        engineBase = engineBase->base;
    }
    std::vector<std::string_view> fields = info.FieldNames();
    // A class with none of the four bases ends the walk at null and keeps its whole list. Erasing
    // leaves the others in order.
    if (engineBase) std::erase_if(fields, [&](std::string_view name) { return engineBase->FindField(name); });
    return fields;
}

void ExpectMemberLists(std::initializer_list<MemberList> lists) {
    for (const MemberList& list : lists)
        EXPECT_THAT(GameFields(list.info), testing::ElementsAreArray(list.fields)) << list.info.name;
}

}  // namespace orvenfold
