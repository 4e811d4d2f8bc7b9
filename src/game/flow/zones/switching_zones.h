#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class SceneDirector;
class SmoothLookAtCamera;

// Zones that switch, destroy or call something when the player enters.

/// Keeps a collider and a look-at off while the player is inside.
class TriggerToggle : public TagZoneWithExit {
public:
    Ref<Collider> colliderToSwitch;          // optional
    Ref<SmoothLookAtCamera> lookAtToSwitch;  // optional

    REFLECT(TriggerToggle, TagZoneWithExit, colliderToSwitch, lookAtToSwitch)

private:
    void Entered() override { Switch(false); }
    void Left() override { Switch(true); }

    void Switch(bool on);
};

/// Shows an object while the player is inside.
class TagActivateTrigger : public TagZoneWithExit {
public:
    Ref<GameObject> object;

    REFLECT(TagActivateTrigger, TagZoneWithExit, object)

private:
    void Entered() override { object->SetActive(true); }
    void Left() override { object->SetActive(false); }
};

/// Hides an object for good.
class TagActivateTrigger2 : public TagZone {
public:
    Ref<GameObject> object;

    REFLECT(TagActivateTrigger2, TagZone, object)

private:
    void Entered() override { object->SetActive(false); }
};

/// Can hide itself as the player enters or leaves.
class TagActivateTrigger3 : public TagZoneWithExit {
public:
    bool hideFlag = false;
    bool actOnEntry = false, actOnExit = false;

    REFLECT(TagActivateTrigger3, TagZoneWithExit, hideFlag, actOnEntry, actOnExit)

private:
    void Entered() override { ActIf(actOnEntry); }
    void Left() override { ActIf(actOnExit); }

    void ActIf(bool wanted);
};

/// Switches objects a moment after the player enters. That wins over an exit within the moment.
class TagTimedActivate : public TagZoneWithExit {
public:
    List<Ref<GameObject>> objects;
    bool value = true;
    bool actOnExit = true;  // switches them the other way
    bool requireFirstFlyForm = false;

    REFLECT(TagTimedActivate, TagZoneWithExit, objects, value, actOnExit, requireFirstFlyForm)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
    void Left() override;

    Routine SwitchSoon(Ref<GameObject> object);
};

/// Runs behaviours while the player is inside.
class TagEnableTrigger4 : public TagZoneWithExit {
public:
    List<Ref<Behaviour>> behaviours;  // those that are gone are passed over

    void DisableAll() { SwitchAll(false); }

    REFLECT(TagEnableTrigger4, TagZoneWithExit, behaviours, DisableAll)

private:
    void Entered() override { SwitchAll(true); }
    void Left() override { DisableAll(); }

    void SwitchAll(bool on);
};

/// Makes its parent solid as the player enters. Whatever leaves opens it again, whatever its tag.
class TagColliderSwitch : public TagZone {
    REFLECT(TagColliderSwitch, TagZone)

private:
    void Entered() override { SetParentSolid(true); }
    void OnTriggerExit() { SetParentSolid(false); }

    void SetParentSolid(bool solid);
};

/// Removes an object when the player enters.
class TagDestroyTrigger : public TagZone {
public:
    Ref<GameObject> object;

    REFLECT(TagDestroyTrigger, TagZone, object)

private:
    void Entered() override { Destroy(object); }
};

/// Calls an operation by name on an object when the player enters. The receiver must have it.
class TagSendMessage : public TagZone {
public:
    Ref<GameObject> receiver;  // optional
    std::string messageName;

    REFLECT(TagSendMessage, TagZone, receiver, messageName)

private:
    void Entered() override;
};

/// A level's finishing line. The finish runs on the zone, and stops if that is switched off.
class TagTriggerCoroutine : public TagZone {
public:
    Ref<SceneDirector> director;

    REFLECT(TagTriggerCoroutine, TagZone, director)

private:
    void Entered() override;
};

}  // namespace orvenfold
