#pragma once

#include <functional>

#include "game/lightning/spells/spell_base.h"

namespace orvenfold {

class LightningSpawner;
struct RaycastHit;

/// A lasting beam. It keeps `SpellEnd` where the beam strikes, and lets an emitter that follows the two ends draw it.
class BeamSpell : public SpellBase {
public:
    Ref<LightningSpawner> BeamEmitter;
    float EndPointRandomization = 1.5f;                        // metres
    std::function<void(const RaycastHit&)> CollisionCallback;  // optional; in every frame with a hit

    REFLECT(BeamSpell, SpellBase, BeamEmitter, EndPointRandomization)

private:
    void Start();
    void Update();
    void OnCastSpell() override;
    void OnStopSpell() override;

    void CheckCollision() const;
    void Strike(const RaycastHit& hit) const;
    void MoveEndNear(Vector3 point) const;
};

}  // namespace orvenfold
