#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;

/// Two sets of sounds, kept in one place for the components that pick from them.
class ClipSetHolder : public MonoBehaviour {
public:
    List<Ref<AudioClip>> firstSet, secondSet;

    REFLECT(ClipSetHolder, MonoBehaviour, firstSet, secondSet)
};

}  // namespace orvenfold
