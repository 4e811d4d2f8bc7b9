#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/rig.h"

namespace orvenfold {

/// What `Animation` and `Animator` share: they pose the limbs below their object once a frame, between `Update` and
/// `LateUpdate`. Disabling one pauses it; deactivating its object starts it afresh.
class ClipPlayer : public Behaviour {
protected:
    ClipPlayer() = default;

    void OnEnable();
    void OnDisable();

    /// Blends the clip into this frame's pose. The time is in seconds and may lie beyond the clip's ends.
    void Sample(const AnimationClip& clip, WrapMode wrapMode, float time, float weight);
    /// Notes the events that playing from one time to the other passes. They are sent once the pose is in place.
    void PassEvents(const AnimationClip& clip, WrapMode wrapMode, float from, float to);

    Rig rig_;

private:
    class Schedule;

    virtual void Advance(float deltaTime) = 0;
    virtual void Reset() = 0;

    void RunFrame();

    std::vector<std::string> dueEvents_;

    REFLECT(ClipPlayer, Behaviour, rig_)
};

}  // namespace orvenfold
