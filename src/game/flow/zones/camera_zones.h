#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class CameraCollisionFollow;
class FollowCameraRig;
class PlayerAvatarController;
class SmoothLookAtCamera;

// Zones that change how the camera frames the player. Heights and distances are metres.

/// Turns the camera to a sight while the player is inside.
class TagEnableTrigger : public TagZoneWithExit {
public:
    Ref<SmoothLookAtCamera> lookAt;
    Ref<Transform> entryTarget, exitTarget;

    REFLECT(TagEnableTrigger, TagZoneWithExit, lookAt, entryTarget, exitTarget)

private:
    void Entered() override { Aim(true, entryTarget); }
    void Left() override { Aim(false, exitTarget); }

    void Aim(bool on, const Ref<Transform>& target);
};

/// Keeps the rig right over the player, without easing.
class TagEnterExitFlags2 : public TagZoneWithExit {
public:
    Ref<FollowCameraRig> rig;

    REFLECT(TagEnterExitFlags2, TagZoneWithExit, rig)

private:
    void Entered() override;
    void Left() override;
};

/// Raises or lowers the camera.
class TagFlag3 : public TagZoneWithExit {
public:
    Ref<FollowCameraRig> rig;
    float heightOffset = 0;
    bool zoneMode = false;        // without it the offset holds from the start, and for good
    float savedHeightOffset = 0;  // taken at start

    REFLECT(TagFlag3, TagZoneWithExit, rig, heightOffset, zoneMode, savedHeightOffset)

private:
    void Start();
    void Entered() override;
    void Left() override;
};

/// The base of the zones that take the camera up and back. Every entry saves the view that it finds, so after two
/// entries in a row the exit restores the zone's own.
class WideViewZone : public TagZoneWithExit {
public:
    Ref<FollowCameraRig> rig;
    Ref<CameraCollisionFollow> boom;
    Ref<PlayerAvatarController> avatar;
    float zoneBaseHeight = 10, zoneBoomDistance = -14;
    float savedBaseHeight = 0, savedBoomDistance = 0;

    REFLECT(WideViewZone, TagZoneWithExit, rig, boom, avatar, zoneBaseHeight, zoneBoomDistance, savedBaseHeight,
            savedBoomDistance)

protected:
    WideViewZone() = default;

    void SaveView();
    void WidenView() { SetView(zoneBaseHeight, zoneBoomDistance); }
    void RestoreView() { SetView(savedBaseHeight, savedBoomDistance); }

private:
    void SetView(float height, float distance);
};

/// Widens the view with a sound, unless the avatar is aiming. A form that is taken up inside keeps its own view.
class TagSoundTrigger3 : public WideViewZone {
    REFLECT(TagSoundTrigger3, WideViewZone)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
    void Left() override;
};

/// Widens the view for a rider.
class TagMultiTrigger : public WideViewZone {
    REFLECT(TagMultiTrigger, WideViewZone)

private:
    void Start() { SaveView(); }
    void Entered() override;
    void Left() override { RestoreView(); }
};

}  // namespace orvenfold
