#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

// Components that switch emission, behaviours and objects, at the start or while the player is in a zone.

class ParticleSystem;
class PlayerAvatarController;

/// Sets a particle system emitting, or not, at the start.
class ParticleEmissionOn : public MonoBehaviour {
public:
    Ref<ParticleSystem> system;
    bool emit = false;

    REFLECT(ParticleEmissionOn, MonoBehaviour, system, emit)

private:
    void Start();
};

/// Despite the names, emission ends up on unless `keepEmitting` is set.
class ParticleEmissionOff : public MonoBehaviour {
public:
    Ref<ParticleSystem> system;
    bool keepEmitting = false;

    REFLECT(ParticleEmissionOff, MonoBehaviour, system, keepEmitting)

private:
    void Start();
};

/// Emits while the player is inside.
class TagParticleEmission : public TagZoneWithExit {
public:
    List<Ref<ParticleSystem>> systems;

    REFLECT(TagParticleEmission, TagZoneWithExit, systems)

private:
    void Entered() override { SetEmission(true); }
    void Left() override { SetEmission(false); }
    void SetEmission(bool on) const;
};

/// Shallow water and the like: the avatar's dust becomes this zone's, with one effect inside and one on leaving.
class ParticleTagTrigger : public TagZoneWithExit {
public:
    Ref<PlayerAvatarController> avatar;
    Ref<ParticleSystem> zoneLoop;
    Ref<ParticleSystem> entryEffect;  // cleared on entering, and played on leaving
    float surfaceHeight = 0;

    REFLECT(ParticleTagTrigger, TagZoneWithExit, avatar, zoneLoop, entryEffect, surfaceHeight)

private:
    void Entered() override;
    void Left() override;
};

/// Enables its object's `GUIText` at the start, and goes.
class GuiTextRevealer : public MonoBehaviour {
    void Start();

    REFLECT(GuiTextRevealer, MonoBehaviour)
};

/// Switches a behaviour off at the start, or on when `disable` is cleared.
class EnableIfExists : public MonoBehaviour {
public:
    Ref<Behaviour> behaviour;  // optional
    bool disable = true;

    REFLECT(EnableIfExists, MonoBehaviour, behaviour, disable)

private:
    void Start();
};

/// Keeps a marker on the candidate that is nearest to the origin, among the inactive ones or among the active ones.
class NearestCandidateMarker : public MonoBehaviour {
public:
    List<Ref<GameObject>> candidates;  // gaps are allowed
    Ref<Component> origin;
    Ref<GameObject> marker;  // without one nothing moves
    Ref<Transform> altTarget;
    bool pickActive = false;
    bool moveMarker = true;          // else `altTarget` moves, if there is one
    Ref<Transform> markerTransform;  // the marker's, from the start

    REFLECT(NearestCandidateMarker, MonoBehaviour, candidates, origin, marker, altTarget, pickActive, moveMarker,
            markerTransform)

private:
    void Start();
    void Update();
};

/// Switches each object that has an anchor, and puts it there.
class PlaceAtTarget : public MonoBehaviour {
public:
    List<Ref<GameObject>> objects, anchors;
    bool activeState = true;

    REFLECT(PlaceAtTarget, MonoBehaviour, objects, anchors, activeState)

private:
    void Start();
};

}  // namespace orvenfold
