/*
 * Copies settings from a scene onto creatures, herds and greeting zones. Some of these setters run
 * as the scene starts, others when they are called. Those that work through several lists pair the
 * entries by index, so the lists must be kept in the same order.
 */
#include "game/flow/zones/wiring/creature_setters.h"

#include "game/creatures/greeting_zone.h"
#include "game/creatures/herd_zones.h"
#include "game/creatures/nav_creature.h"

namespace orvenfold {

REGISTER(CompanionJoiner, SmallFieldScript8, HerdSilenceSetter, FindAndToggleByTag, SmallFieldScript,
         CreatureListHolder, ActivateAndPlace, SmallFieldScript6)

void CompanionJoiner::JoinCreature() {
    // The leader and flags are written before the creature is switched on, so one that was
    // inactive starts out as a follower.
    companionCreature->isFollower = true;
    companionCreature->target = leaderObject->transform();
    companionCreature->wanderActive = false;
    companionCreature->gameObject()->SetActive(true);
}

void SmallFieldScript8::Apply() {
    creature->runSpeed = runSpeed;
    creature->target = followTarget;
}

void HerdSilenceSetter::Apply() { herdTrigger->stopSounds = silenceFlag; }

void FindAndToggleByTag::Start() {
    if (applyAtStart) ApplyToCreatures(value);
}

void FindAndToggleByTag::ApplyToCreatures(bool roused) {
    for (const Ref<NavCreatureAI2>& creature : creatures) {
        // Searched anew for each creature, since each may have such objects of its own.
        for (const std::string_view name : {hiddenObjectNameA, hiddenObjectNameB}) {
            if (const Ref<GameObject> found = GameObject::Find(name)) found->SetActive(false);
        }
        // Markers come on, and the named objects go off, whether the creatures are being roused or
        // calmed.
        for (const Ref<Transform>& child : creature->transform()->children()) {
            if (child->CompareTag(markerChildTag)) child->gameObject()->SetActive(true);
        }
        creature->following = creature->provoked = roused;
        // Rousing stops an unlinked creature's wandering, but starts that of a linked one; calming
        // does the reverse.
        creature->wandering = creature->linkedToCompanion ? roused : !roused;
    }
}

void ActivateAndPlace::Start() {
    // The texts set the count: four texts need at least four creatures and four placement entries,
    // though a placement entry may be empty.
    for (int i = 0; i < greetingTexts.size(); ++i) {
        const Ref<GameObject> creature = creatureList->objectList[i];
        creature->SetActive(true);
        // Overwritten on each pass, so after the loop it holds the last creature's zones.
        greetingZones = creature->GetComponentsInChildren<GreetingZone>();
        if (placementPoints[i]) creature->transform()->SetPosition(placementPoints[i]->transform()->position());
        if (!greetingZones.empty()) greetingZones[0]->greetLine2 = greetingTexts[i];
    }
}

void SmallFieldScript6::Apply() {
    for (int i = 0; i < greetingZones.size(); ++i) {
        // An empty list leaves its line untouched, but one with entries needs a text for every
        // zone.
        if (!firstTexts.empty()) greetingZones[i]->greetLine1 = firstTexts[i];
        if (!secondTexts.empty()) greetingZones[i]->greetLine2 = secondTexts[i];
    }
}

}  // namespace orvenfold
