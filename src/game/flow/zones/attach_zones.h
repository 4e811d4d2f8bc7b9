#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

// Components that move objects about the scene and its hierarchy.

/// A platform that carries the player.
class TagParentTrigger : public TagZoneWithExit {
public:
    Ref<Component> carriedComponent;  // what an exit releases, whoever leaves
    bool inside = false;
    Ref<Transform> newParent;

    REFLECT(TagParentTrigger, TagZoneWithExit, carriedComponent, inside, newParent)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
    void Left() override;
};

/// Puts an object where a holder is, as the holder's sibling.
struct Attachment {
    Ref<GameObject> object, holder;
    bool detach = false;                                // makes it a root instead
    bool resetRotation = false, resetPosition = false;  // to its new parent's

    void Attach();

    RECORD(Attachment, object, holder, detach, resetRotation, resetPosition, Attach)
};

/// Attaches as it starts.
class AttachToHolder : public MonoBehaviour, public Attachment {
    REFLECT(AttachToHolder, (MonoBehaviour, Attachment))

private:
    void Start() { Attach(); }
};

/// Attaches when the player enters.
class AttachToHolderOnTag : public TagZone, public Attachment {
public:
    void Detach() { object->transform()->SetParent(nullptr); }

    REFLECT(AttachToHolderOnTag, (TagZone, Attachment), Detach)

private:
    void Entered() override { Attach(); }
};

/// Puts an object into holder A as the player enters, or else into holder B as the player leaves.
class AttachOnTag : public TagZoneWithExit {
public:
    Ref<GameObject> object;  // optional
    Ref<GameObject> holderA, holderB;
    bool useHolderB = false;

    REFLECT(AttachOnTag, TagZoneWithExit, object, holderA, holderB, useHolderB)

private:
    void Entered() override;
    void Left() override;

    void PutInto(const Ref<GameObject>& holder);
};

/// Lifts an object out of the way, for good, when the player enters or leaves.
class TagPositionTrigger2 : public TagZoneWithExit {
public:
    Ref<Transform> object;

    REFLECT(TagPositionTrigger2, TagZoneWithExit, object)

private:
    void Entered() override { Lift(); }
    void Left() override { Lift(); }

    void Lift();
};

/// Brings the target to the source: at start, and whenever something with the source's name enters.
class NamedPositionSwap : public MonoBehaviour {
public:
    Ref<GameObject> source, target;
    std::string lastEnteringName;

    void PlaceTarget() { target->transform()->SetPosition(source->transform()->position()); }

    REFLECT(NamedPositionSwap, MonoBehaviour, source, target, lastEnteringName, PlaceTarget)

private:
    void Start() { PlaceTarget(); }
    void OnTriggerEnter(const Ref<Collider>& other);
};

}  // namespace orvenfold
