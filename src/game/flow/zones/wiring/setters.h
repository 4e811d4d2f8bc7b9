#pragma once

#include "engine/engine.h"
#include "game/common/scene_names.h"

namespace orvenfold {

class CameraCollisionFollow;
class FollowPosition2;
class MainMenuOptions;
class OrbitCameraByAxes;
class PlayerAvatarController;
class TranslatorCopy;
class UnlockRegistry;

// Each copies its settings into another component, when a button, an animation event or a `StartEvent` asks.

/// Gives the camera boom a target and a distance.
class SmallFlagScript : public MonoBehaviour {
public:
    Ref<CameraCollisionFollow> boom;
    Ref<Transform> boomTarget;
    float boomDistance = 3;  // metres

    void Apply();

    REFLECT(SmallFlagScript, MonoBehaviour, boom, boomTarget, boomDistance, Apply)
};

/// Sets how close the camera boom may come.
class SmallFieldScript2 : public MonoBehaviour {
public:
    Ref<CameraCollisionFollow> boom;
    float closestDistance = -2;  // metres

    void Apply();

    REFLECT(SmallFieldScript2, MonoBehaviour, boom, closestDistance, Apply)
};

/// Sends the camera boom gliding to a distance.
class SmallCheckScript2 : public MonoBehaviour {
public:
    Ref<CameraCollisionFollow> boom;  // optional
    float smoothTime = 0.3f;          // seconds
    float distance = -5;              // metres

    void Apply();

    REFLECT(SmallCheckScript2, MonoBehaviour, boom, smoothTime, distance, Apply)
};

/// Sets up a view that orbits something in flight.
class ViewSettingsWriter : public MonoBehaviour {
public:
    Ref<TranslatorCopy> rateComponent;
    Ref<OrbitCameraByAxes> orbitComponent;
    float orbitDistance = 1;       // metres
    Vector3 rateVector{0, 0, 16};  // metres a second
    Ref<GameObject> orbitTarget;   // optional
    bool rateComponentActive = true;

    void ApplyViewSettings();

    REFLECT(ViewSettingsWriter, MonoBehaviour, rateComponent, orbitComponent, orbitDistance, rateVector, orbitTarget,
            rateComponentActive, ApplyViewSettings)
};

/// Sets how vulnerable the avatar is.
class SmallFieldScript3 : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatar;
    float drainFactor = -1;  // below 0 it is left as it is
    bool undefeatable = false;

    void Apply();

    REFLECT(SmallFieldScript3, MonoBehaviour, avatar, drainFactor, undefeatable, Apply)
};

/// Names the companion that warps with the avatar.
class CompanionSetter : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatar;
    Ref<GameObject> companionObject;

    void Apply();

    REFLECT(CompanionSetter, MonoBehaviour, avatar, companionObject, Apply)
};

/// Names the scene that the options menu's `LoadMenuScene` loads.
class SmallFieldScript4 : public MonoBehaviour {
public:
    Ref<MainMenuOptions> optionsMenu;
    std::string menuSceneName{orvenfold::menuSceneName};

    void Apply();

    REFLECT(SmallFieldScript4, MonoBehaviour, optionsMenu, menuSceneName, Apply)
};

/// Has the level chooser show the other model of its pair, or the first.
class SmallFieldScript7 : public MonoBehaviour {
public:
    Ref<UnlockRegistry> chooser;
    bool modelState = false;

    void Apply();

    REFLECT(SmallFieldScript7, MonoBehaviour, chooser, modelState, Apply)
};

/// Makes a follower follow this object.
class SmallRefScript : public MonoBehaviour {
public:
    Ref<FollowPosition2> follower;

    void Apply();

    REFLECT(SmallRefScript, MonoBehaviour, follower, Apply)
};

}  // namespace orvenfold
