/*
 * Moves an object by the difference between a sine wave now and one `deltaTime` ago, so that
 * successive steps add up to the wave.
 */
#include "game/scene_behaviours/motion/bobbing.h"

namespace orvenfold {

REGISTER(Bobber, Bobbing, Bobbing2)

void Bobber::Update() {
    const auto wave = [this](float time) { return Mathf::Sin(2 * Mathf::PI * frequency * time); };
    transform()->Translate(Vector3::up * (amplitude * (wave(Time::time()) - wave(Time::time() - Time::deltaTime()))));
}

}  // namespace orvenfold
