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
    Ref<Behaviour> followBehaviour;  // optional; on while it is carried
    Ref<Transform> root;             // its parent, taken at start: what is carried
    Ref<Transform> anchor;           // where it is carried
    float scaleStep = 0.1f;          // at release; negative to shrink away, as a positive step grows without end
    float currentScale = 1;
    bool reparentOnRelease = false;  // to the releaser's parent
    bool onlyOnce = false;           // once released, it stays
    bool scaleOnRelease = false;
    bool playSound = true;
    bool hideReleaser = false;
    bool following = false, released = false;
    Ref<AudioSource> sound;  // its own, taken at start
    int turnSpeed = 1;
    int scatter = 3;  // tenths of a metre by which it may land off the spot

    void setPlayerLayerWeight(int layer, float weight);
    Routine growAndHide();

    REFLECT(FollowerLookAndActivate, MonoBehaviour, player, followBehaviour, root, anchor, scaleStep, currentScale,
            reparentOnRelease, onlyOnce, scaleOnRelease, playSound, hideReleaser, following, released, sound, turnSpeed,
            scatter, growAndHide)

private:
    void Start();
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);

    void SetCarried(bool carried);
    void ReleaseAt(const Ref<Transform>& releaser);
};

}  // namespace orvenfold
