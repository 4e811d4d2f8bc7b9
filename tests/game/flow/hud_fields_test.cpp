/*
 * Compares the member lists of HUD and puzzle classes with lists of names written out by hand. It
 * asks the classes themselves, so no object is created and no engine fixture is needed.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/flow/hud/notice_faders.h"
#include "game/flow/hud/panel_fades.h"
#include "game/flow/hud/panel_movers.h"
#include "game/flow/hud/screen_faders.h"
#include "game/flow/hud/show_hide.h"
#include "game/flow/zones/combination_puzzle.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The HUD's faders, switches and panel movers list their settings in their documented order, which is the order of
// the dump, also where twins share a base.
TEST(HudFieldsTest, SettingsFollowTheirDocumentedOrder) {
    // Each row pairs a class with its complete list, inherited members included, so a field added,
    // renamed or moved needs its row changed too. The last two rows show why a shared base is
    // delicate: both have objectToHide, panel, soundObject, resetSiblings and targetX, but one
    // puts two message fields before them and enterFromLeft before targetX, while the other puts
    // keepPosition there and ends with delay.
    ExpectMemberLists({
        {GuiOverlayFader::StaticClass(), {"overlayTexture", "fadeSpeed", "drawDepth", "overlayAlpha", "fadeDirection"}},
        {PanelFader3::StaticClass(),
         {"panelGroup", "fadeInAfterDelay", "fadeOutAfterDelay", "showAtStart", "hideAtStart", "fadeDuration",
          "startDelay"}},
        {PanelSequence4::StaticClass(),
         {"panelObject", "panelText", "textDelay", "holdTime", "fadeDuration", "panelGroup"}},
        {MessageTextFader2::StaticClass(),
         {"shadowLabel", "messageLabel", "environmentPanel", "checkedComponent", "arrivalDelay", "adjustedComponent",
          "arrivalObject1", "arrivalObject2", "hiddenObject"}},
        {TimedShowHide2::StaticClass(), {"delaySeconds", "delayedObjects", "deactivate", "runAtStart"}},
        {DelayedUiUpdate::StaticClass(),
         {"delaySeconds", "firstSelectables", "secondSelectables", "lockSelectables", "runAtStart"}},
        {CombinationCheck::StaticClass(),
         {"selectors", "targetIndex", "allMatch", "selectorIndices", "revealObjects", "revealActive", "presetSolved"}},
        {MoveObjectByTween::StaticClass(),
         {"messageReceiver", "messageName", "objectToHide", "panel", "soundObject", "resetSiblings", "enterFromLeft",
          "targetX"}},
        {ActivateOnArrival::StaticClass(),
         {"objectToHide", "panel", "soundObject", "resetSiblings", "keepPosition", "targetX", "delay"}},
    });
}

}  // namespace
}  // namespace orvenfold
