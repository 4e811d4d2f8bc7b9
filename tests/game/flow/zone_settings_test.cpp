#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/flow/zones/attach_zones.h"
#include "game/flow/zones/creature_zones.h"
#include "game/flow/zones/rides.h"
#include "support/member_lists.h"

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
        EXPECT_THAT(GameFields(info), testing::ElementsAreArray(fields)) << info.name;
    }
}

}  // namespace
}  // namespace orvenfold
