#pragma once

#include "engine/scene/game_object.h"

namespace orvenfold {

/// The ears of the scene. The first enabled one hears; while there is none, the main camera does.
class AudioListener : public Behaviour {
public:
    REFLECT(AudioListener, Behaviour)

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace orvenfold
