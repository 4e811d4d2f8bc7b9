/*
 * Changes how the camera follows, aims and frames the player, by writing to the rig, the boom or
 * the look-at camera on entry and undoing it on exit. Zones with a view of their own first save
 * the values they find, and their exits write those back.
 */
#include "game/flow/zones/camera_zones.h"

#include "game/common/own_sound.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(TagEnableTrigger, TagEnterExitFlags2, TagFlag3, WideViewZone, TagSoundTrigger3, TagMultiTrigger)

void TagEnableTrigger::Aim(bool on, const Ref<Transform>& target) {
    lookAt->SetEnabled(on);
    lookAt->target = target;
}

void TagEnterExitFlags2::Entered() { rig->smoothBlock = true; }
void TagEnterExitFlags2::Left() { rig->smoothBlock = false; }

void TagFlag3::Start() {
    // Has to come before the write below, or the exit would restore the zone's own offset.
    savedHeightOffset = rig->heightOffset;
    if (!zoneMode) rig->heightOffset = heightOffset;
}

void TagFlag3::Entered() {
    if (zoneMode) rig->heightOffset = heightOffset;
}

void TagFlag3::Left() {
    if (zoneMode) rig->heightOffset = savedHeightOffset;
}

void WideViewZone::SaveView() {
    savedBaseHeight = rig->baseHeight;
    savedBoomDistance = boom->distance;
}

void WideViewZone::SetView(float height, float distance) {
    rig->baseHeight = height;
    boom->distance = distance;
}

void TagSoundTrigger3::OnTriggerEnter(const Ref<Collider>& other) {
    avatar->formHudShown = false;  // whoever enters
    if (!Admits(other)) return;
    // Saved even when the view is not widened, because Left may restore it all the same.
    SaveView();
    if (avatar->actionMode == rangedMode) return;
    WidenView();
    PlayOwnSound(*this);
}

void TagSoundTrigger3::Left() {
    // Each entry clears this flag, so if it is set here it was raised since the last one.
    if (!avatar->formHudShown) RestoreView();
    avatar->formHudShown = false;
}

void TagMultiTrigger::Entered() {
    SaveView();
    if (avatar->legacyAnimationModel) WidenView();
}

}  // namespace orvenfold
