#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;
class PlayerAvatarController;

/// A companion that the player picks up by touching it, and carries to a place with the release tag. It sits on a
/// trigger under the companion's root.
class FollowerLookAndActivate : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> player;
    Ref<Transform> anchor;           // where it is carried
    Ref<Behaviour> followBehaviour;  // optional; on while it is carried
    int turnSpeed = 1;
    bool onlyOnce = false;  // once released, it stays

    // At its release
    int scatter = 3;  // tenths of a metre by which it may land off the spot
    bool playSound = true;
    bool reparentOnRelease = false;  // to the releaser's parent
    bool hideReleaser = false;
    bool scaleOnRelease = false;
    float scaleStep = 0.1f;  // negative to shrink away; with a positive step it grows without end

    // State
    Ref<Transform> root;
    Ref<AudioSource> sound;
    float currentScale = 1;
    bool following = false, released = false;

    void setPlayerLayerWeight(int layer, float weight);
    Routine growAndHide();

    REFLECT(FollowerLookAndActivate, MonoBehaviour, player, anchor, followBehaviour, turnSpeed, onlyOnce, scatter,
            playSound, reparentOnRelease, hideReleaser, scaleOnRelease, scaleStep, currentScale, following, released,
            growAndHide)

private:
    void Start();
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);

    void SetCarried(bool carried);
    void ReleaseAt(const Ref<Transform>& releaser);
};

}  // namespace orvenfold
