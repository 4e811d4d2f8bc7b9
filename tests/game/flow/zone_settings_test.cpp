#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/flow/zones/attach_zones.h"
#include "game/flow/zones/creature_zones.h"
#include "game/flow/zones/rides.h"

namespace orvenfold {
namespace {

// Zones whose settings come partly from a shared base still list them in their own documented order, which is the
// order of the dump.
TEST(ZoneSettingsTest, SharedSettingsFollowAZonesOwn) {
    const struct {
        const ClassInfo& info;
        std::vector<std::string_view> fields;
    } cases[] = {
        {SnapAndReparentTrigger::StaticClass(),
         {"rider", "seat", "walkerCreature", "stopOnExit", "zoneSpeed", "notifiedScript"}},
        {TagEnterExitFlags::StaticClass(), {"walkerCreature", "stopOnExit", "zoneSpeed", "notifiedScript"}},
        {TagParentTrigger::StaticClass(), {"carriedComponent", "inside", "newParent"}},
        {AttachSequence::StaticClass(),
         {"levelChooser", "chosenObject", "creature", "placementPoint", "followTarget", "walkSpeed", "useFirstProp",
          "rideMode", "animatorValue", "stopShort", "stopDistance", "rider", "riderHeight"}},
    };
    for (const auto& [info, fields] : cases) {
        const std::vector<std::string_view> names = info.FieldNames();
        ASSERT_GE(names.size(), fields.size()) << info.name;
        EXPECT_THAT(std::vector(names.end() - std::ssize(fields), names.end()), testing::ElementsAreArray(fields))
            << info.name;
    }
}

}  // namespace
}  // namespace orvenfold
