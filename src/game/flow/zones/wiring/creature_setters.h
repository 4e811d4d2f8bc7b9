#pragma once

#include "engine/engine.h"

namespace orvenfold {

class GreetingZone;
class HerdAnimationTrigger;
class NavCreatureAI2;

// Each gives creatures their part in one scene or one step of it.

// What a `FindAndToggleByTag` hides, and the children of its creatures that it shows.
inline constexpr std::string_view hiddenObjectNameA = "Alarm";
inline constexpr std::string_view hiddenObjectNameB = "AlarmMusic";
inline constexpr std::string_view markerChildTag = "CreatureMarker";

/// Brings a creature out as a leader's companion.
class CompanionJoiner : public MonoBehaviour {
public:
    Ref<NavCreatureAI2> companionCreature;
    Ref<GameObject> leaderObject;

    void JoinCreature();

    REFLECT(CompanionJoiner, MonoBehaviour, companionCreature, leaderObject, JoinCreature)
};

/// Sends a creature running after a target.
class SmallFieldScript8 : public MonoBehaviour {
public:
    Ref<NavCreatureAI2> creature;
    float runSpeed = 11;  // metres a second
    Ref<Transform> followTarget;

    void Apply();

    REFLECT(SmallFieldScript8, MonoBehaviour, creature, runSpeed, followTarget, Apply)
};

/// Sets whether a herd falls silent when the player comes.
class HerdSilenceSetter : public MonoBehaviour {
public:
    bool silenceFlag = false;
    Ref<HerdAnimationTrigger> herdTrigger;

    void Apply();

    REFLECT(HerdSilenceSetter, MonoBehaviour, silenceFlag, herdTrigger, Apply)
};

/// Rouses creatures to a chase, or calms them.
class FindAndToggleByTag : public MonoBehaviour {
public:
    List<Ref<NavCreatureAI2>> creatures;
    bool value = false;  // for the start
    bool applyAtStart = false;

    void ApplyToCreatures(bool roused);

    REFLECT(FindAndToggleByTag, MonoBehaviour, creatures, value, applyAtStart, ApplyToCreatures)

private:
    void Start();
};

/// Calms the creatures of a switch.
class SmallFieldScript : public MonoBehaviour {
public:
    Ref<FindAndToggleByTag> creatureSwitch;

    void Apply() { creatureSwitch->ApplyToCreatures(false); }

    REFLECT(SmallFieldScript, MonoBehaviour, creatureSwitch, Apply)
};

/// The creatures from which each `ActivateAndPlace` casts.
class CreatureListHolder : public MonoBehaviour {
public:
    List<Ref<GameObject>> objectList;

    REFLECT(CreatureListHolder, MonoBehaviour, objectList)
};

/// Brings out a creature for each of its texts, to greet the player with it.
class ActivateAndPlace : public MonoBehaviour {
public:
    Ref<CreatureListHolder> creatureList;
    List<std::string> greetingTexts;
    List<Ref<GreetingZone>> greetingZones;  // the last creature's
    List<Ref<GameObject>> placementPoints;  // one for each text; an unset one leaves the creature where it is

    REFLECT(ActivateAndPlace, MonoBehaviour, creatureList, greetingTexts, greetingZones, placementPoints)

private:
    void Start();
};

/// Gives greeting zones new words.
class SmallFieldScript6 : public MonoBehaviour {
public:
    List<Ref<GreetingZone>> greetingZones;
    List<std::string> firstTexts, secondTexts;  // one for each zone, or none

    void Apply();

    REFLECT(SmallFieldScript6, MonoBehaviour, greetingZones, firstTexts, secondTexts, Apply)
};

}  // namespace orvenfold
