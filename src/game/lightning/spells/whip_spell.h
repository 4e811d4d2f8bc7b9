#pragma once

#include <functional>

#include "game/lightning/spells/spell_base.h"

namespace orvenfold {

/// Cracks a whip of rigid bodies by throwing the spring at its tip back and then forward. The hit is dealt at
/// `SpellEnd`, which the spell never moves: make it a child of the tip. A crack does not end the cast.
class WhipSpell : public SpellBase {
public:
    Ref<GameObject> AttachTo;    // whose position the spell takes
    Ref<GameObject> RotateWith;  // whose rotation it takes
    Ref<GameObject> WhipHandle;  // shown while the spell is selected
    Ref<GameObject> WhipStart;   // a rigid body whose children are the links
    Ref<GameObject> WhipSpring;  // a rigid body that pulls the tip; active only in a crack

    Ref<AudioSource> WhipCrackAudioSource;           // optional
    std::function<void(Vector3)> CollisionCallback;  // optional; gets the position of `SpellEnd`

    REFLECT(WhipSpell, SpellBase, AttachTo, RotateWith, WhipHandle, WhipStart, WhipSpring, WhipCrackAudioSource)

private:
    void Start();
    void Update();
    void OnCastSpell() override { StartCoroutine(Crack()); }
    void OnStopSpell() override {}
    void OnActivated() override { WhipHandle->SetActive(true); }
    void OnDeactivated() override { WhipHandle->SetActive(false); }

    Routine Crack();
    Vector3 StrikeDirection(Vector3 start) const;
    void Strike() const;
    void StillLinks(float drag) const;
};

}  // namespace orvenfold
