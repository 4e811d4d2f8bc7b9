#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class AvatarMovementController;
class FollowAndLookAt;
class NavCreatureAI2;
class UnlockRegistry;

inline constexpr std::string_view rideAnimatorBool = "Riding";      // of the avatar's model
inline constexpr std::string_view attachAnimatorBool = "Attached";  // of a ridden object

/// A stop at which the player mounts a ride, or gets off it.
class TagAnimatorSound : public TagZone {
public:
    Ref<AvatarMovementController> walker;
    Ref<FollowAndLookAt> follower;  // moves the player in the walker's place
    Ref<GameObject> seat;
    Ref<GameObject> mountObject;  // its sound plays during the ride
    Ref<GameObject> lookObject;
    float raise = 1;  // metres; the look object goes up by it again at every mount
    bool mountOnEntry = true, dismountOnEntry = false;

    REFLECT(TagAnimatorSound, TagZone, walker, follower, seat, mountObject, lookObject, raise, mountOnEntry,
            dismountOnEntry)

private:
    void Entered() override;

    void Mount();
    void Dismount();
    void SetRiding(bool riding);
};

/// Soon after a level starts, brings out one of the level chooser's creatures: as a companion, or to be ridden.
class AttachSequence : public MonoBehaviour {
public:
    Ref<UnlockRegistry> levelChooser;
    Ref<GameObject> chosenObject;    // taken when it runs
    Ref<NavCreatureAI2> creature;    // the companion's, taken when it runs
    Ref<GameObject> placementPoint;  // optional
    Ref<GameObject> followTarget;    // optional; the companion's
    float walkSpeed = 0;             // metres a second; the companion's
    bool useFirstProp = false;       // otherwise the one that goes with the player's model
    bool rideMode = false;
    bool animatorValue = false;  // the ride's
    bool stopShort = false;      // the companion waits for a player who lags by `stopDistance`
    float stopDistance = 10;     // metres
    Ref<GameObject> rider;       // optional
    float riderHeight = 1;       // its local height on the ride

    REFLECT(AttachSequence, MonoBehaviour, levelChooser, chosenObject, creature, placementPoint, followTarget,
            walkSpeed, useFirstProp, rideMode, animatorValue, stopShort, stopDistance, rider, riderHeight)

private:
    Routine Start();

    void SetUpCompanion();
    Routine SetUpRide();
    void PlaceChosenObject();
};

}  // namespace orvenfold
