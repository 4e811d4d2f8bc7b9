/*
 * Changes how the avatar moves, fights and is controlled when the player crosses a zone, by
 * writing to the avatar, its movement controller, the camera rig or the thumbsticks. Entered sets
 * the values, and the zones with a Left set them back there to fixed ones. The flags are plain
 * booleans with no count of the zones that want them, so the last write wins.
 */
#include "game/flow/zones/avatar_zones.h"

#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

REGISTER(TagEnableTrigger3, TagComponentSwitch, TagFindTrigger, TagObjectTrigger, TagTransformTrigger, DiveZone,
         DefeatZone)

namespace {

constexpr std::string_view zoneLogText = "the player has entered a defeat zone";

/// Takes out the tilt of a dive, so that the model sits square on its parent.
void Straighten(Transform& model) {
    model.SetRotation(Quaternion::identity);
    // Clears z, y and x in turn, which leaves only w: no rotation relative to the parent.
    for (float Quaternion::*axis : {&Quaternion::z, &Quaternion::y, &Quaternion::x}) {
        Quaternion rotation = model.localRotation();
        rotation.*axis = 0;
        model.SetLocalRotation(rotation);
    }
}

}  // namespace

void TagEnableTrigger3::Switch(bool inside) {
    // A player who walks in and then flies out leaves B running, because the exit is skipped too.
    if (avatar->flying) return;
    behaviourA->SetEnabled(!inside);
    behaviourB->SetEnabled(inside);
}

void TagComponentSwitch::Entered() {
    for (bool TouchThumbstick::*visible : {&TouchThumbstick::baseAlwaysVisible, &TouchThumbstick::knobAlwaysVisible}) {
        // Both objects must have a TouchThumbstick, as the result is used unchecked.
        for (const auto& stick : {stickObjectB, stickObjectA})
            (*stick->GetComponent<TouchThumbstick>()).*visible = value;
    }
}

void TagFindTrigger::Start() {
    playerObject = GameObject::FindWithTag(playerTag);
    walker = playerObject->GetComponent<AvatarMovementController>();
}

void TagFindTrigger::Entered() {
    if (active) walker->slowA = true;
}

// Does not ask for active, so a zone that is made inactive with the player inside still ends the
// slowdown at the exit.
void TagFindTrigger::Left() { walker->slowA = false; }

void TagFindTrigger::ReleaseWalker() {
    // The walker is not set until Start has run, and this may be called before that.
    if (walker) walker->slowA = false;
}

void TagObjectTrigger::Start() {
    anchorTransform = anchorObject->transform();
    ownTransform = transform();
}

void TagObjectTrigger::Entered() { avatar->ResetToDefaultWalk(); }

void TagTransformTrigger::Entered() {
    avatar->faceStrikeTarget = true;
    avatar->strikeTarget = transform();
}

// strikeTarget still points here afterwards; the flag alone ends the effect.
void TagTransformTrigger::Left() { avatar->faceStrikeTarget = false; }

void DiveZone::Entered() {
    walker->diving = true;
    rig->autoPitchBlockB = true;
}

void DiveZone::Left() {
    rig->autoPitchBlockB = false;
    walker->diving = false;
    // Reads the model at the exit, so one that was changed during the dive is the one
    // straightened.
    Straighten(*walker->currentModel->transform());
}

void DefeatZone::Start() {
    if (!zoneMode) avatar->defeated = true;
}

void DefeatZone::Entered() {
    if (!zoneMode) return;
    Debug::Log(zoneLogText, this);
    avatar->defeated = true;
}

}  // namespace orvenfold
