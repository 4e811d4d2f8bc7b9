/*
 * Holds the member lists of menu, restore and prompt classes against names written out by hand,
 * working on the class descriptions without creating objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/flow/hud/draggable_hud_control.h"
#include "game/flow/hud/info_point_prompt.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/discoveries.h"
#include "game/flow/options/saved_state_restorer.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The order of a member list is the order of a dump, and a shared base's field may have to sit among a class's own.
TEST(MenuFieldsTest, MembersAreListedInTheirOrderOfDeclaration) {
    // The names are compared in sequence, so a swap counts as a difference even when the set of
    // fields is the same. The first two rows show a shared field in different places: menu comes
    // after activatedObjects in one trigger and before avatar in the other. InfoPointPrompt2
    // likewise starts with its own compressedBands and goes on with the fields of the prompt.
    // Working values such as currentDistance, lineIndex or lineShown are listed among the
    // settings, so reordering them changes the list as well.
    ExpectMemberLists({
        {PrefsFlagTrigger8::StaticClass(), {"activatedObjects", "menu"}},
        {PrefsFlagTrigger4::StaticClass(), {"menu", "avatar"}},
        {SavedStateRestorer::StaticClass(),
         {"weather", "environment", "restoreTarget", "cameraRig", "menu", "skipSavedPosition", "hideOnRestore",
          "showOnRestore", "startPoint", "startMover", "savedPositionHidden", "cameraPanel", "cameraBoom"}},
        {UnlockRegistry::StaticClass(),
         {"menu",
          "levelToggleHelper",
          "levelCallHelper",
          "highestLevel",
          "propA",
          "propB",
          "firstRideObject",
          "secondRideObject",
          "currentProp",
          "modelToggleA",
          "modelToggleB",
          "modelFamily",
          "allDirectors",
          "levels",
          "walker",
          "selectedLevel",
          "startLevel",
          "titleText",
          "descriptionText",
          "numberLabel",
          "pageMover",
          "nextArrow",
          "previousArrow",
          "unlockedPanel",
          "lockedPanel",
          "unlockThresholds",
          "modelStateLevel",
          "unlockThresholdMarkers",
          "modelStateMarker",
          "modelState",
          "fixedSelection",
          "modelStateOption"}},
        {DraggableHudControl::StaticClass(),
         {"homeX", "homeY", "ownTransform", "editing", "rect", "button", "dragFinger"}},
        {InfoPointPrompt2::StaticClass(),
         {"compressedBands", "travellerTransform", "travellerObject", "destinationObject", "pointerComponent",
          "currentDistance", "promptLines", "bandWidth", "lineCount", "nearHideFactor", "farHideRadius", "lineIndex",
          "lineThresholds", "nearHideRadius", "promptPanel", "promptText", "promptGroup", "lineShown", "lineArmed"}},
    });
}

}  // namespace
}  // namespace orvenfold
