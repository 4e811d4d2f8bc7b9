#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class AvatarMovementController;
class FollowCameraRig;
class PlayerAvatarController;

// Zones that change how the avatar behaves.

/// Runs B in place of A while the player is inside. Flying in or out changes nothing.
class TagEnableTrigger3 : public TagZoneWithExit {
public:
    Ref<Behaviour> behaviourA, behaviourB;
    Ref<PlayerAvatarController> avatar;

    REFLECT(TagEnableTrigger3, TagZoneWithExit, behaviourA, behaviourB, avatar)

private:
    void Entered() override { Switch(true); }
    void Left() override { Switch(false); }

    void Switch(bool inside);
};

/// Sets whether two thumbsticks stay on screen when they are not touched.
class TagComponentSwitch : public TagZone {
public:
    Ref<GameObject> stickObjectA, stickObjectB;
    bool value = false;

    REFLECT(TagComponentSwitch, TagZone, stickObjectA, stickObjectB, value)

private:
    void Entered() override;
};

/// Slows the player down while inside.
class TagFindTrigger : public TagZoneWithExit {
public:
    bool active = false;

    // Found at start
    Ref<GameObject> playerObject;
    Ref<AvatarMovementController> walker;

    void ReleaseWalker();

    REFLECT(TagFindTrigger, TagZoneWithExit, active, playerObject, walker, ReleaseWalker)

private:
    void Start();
    void OnDisable() { ReleaseWalker(); }  // a zone that is switched off sends no exit
    void Entered() override;
    void Left() override;
};

/// Puts the avatar back on foot.
class TagObjectTrigger : public TagZone {
public:
    Ref<PlayerAvatarController> avatar;
    Ref<GameObject> anchorObject;
    Ref<Transform> anchorTransform, ownTransform;  // taken at start

    REFLECT(TagObjectTrigger, TagZone, avatar, anchorObject, anchorTransform, ownTransform)

private:
    void Start();
    void Entered() override;
};

/// Turns the avatar's strikes toward its own centre.
class TagTransformTrigger : public TagZoneWithExit {
public:
    Ref<PlayerAvatarController> avatar;

    REFLECT(TagTransformTrigger, TagZoneWithExit, avatar)

private:
    void Entered() override;
    void Left() override;
};

/// Water in which the avatar dives.
class DiveZone : public TagZoneWithExit {
public:
    Ref<AvatarMovementController> walker;
    Ref<FollowCameraRig> rig;

    REFLECT(DiveZone, TagZoneWithExit, walker, rig)

private:
    void Entered() override;
    void Left() override;
};

/// Defeats the avatar: as the scene starts, or when the player enters.
class DefeatZone : public TagZone {
public:
    Ref<PlayerAvatarController> avatar;
    bool zoneMode = false;  // without it the avatar is defeated as soon as this starts

    REFLECT(DefeatZone, TagZone, avatar, zoneMode)

private:
    void Start();
    void Entered() override;
};

}  // namespace orvenfold
