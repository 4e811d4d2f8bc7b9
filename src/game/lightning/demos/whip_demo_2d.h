#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;
class AudioSource;

/// A whip of flat bodies: the pointer drags its handle and the space key cracks it. It finds its parts by name:
/// "Whip Chain" with the links as children, "Whip Sparks", "Whip Handle", and "Whip Spring" with a spring joint.
class WhipDemo2D : public MonoBehaviour {
public:
    Ref<AudioClip> SwingClip;
    Ref<AudioClip> CrackClip;

private:
    void Start();
    void Update();
    void DragHandle();
    Routine Crack();
    void ThrowSpring(Vector2 fromHandle) const;

    Ref<AudioSource> audioSource;
    Ref<GameObject> chainRoot, particlesObject, handle, spring;
    Vector2 lastMousePoint;
    bool dragging = false;
    bool ready = true;  // false during a crack

    REFLECT(WhipDemo2D, MonoBehaviour, SwingClip, CrackClip, audioSource, chainRoot, particlesObject, handle, spring,
            lastMousePoint, dragging, ready)
};

}  // namespace orvenfold
