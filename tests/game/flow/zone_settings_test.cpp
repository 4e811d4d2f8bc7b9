/*
 * Checks what the zone classes and their helpers declare about themselves, and that references
 * written in scene text survive loading and cloning. The plain tests read each class's static
 * ClassInfo, for its member names and its table of message handlers, and need no scene. The tests
 * built on ZoneTest add objects from scene text, then compare fields of the object and of its
 * Instantiate clone with the props a and b. What a zone does when something walks into it plays no
 * part here.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/scene/messages.h"
#include "game/flow/zone_test.h"
#include "game/flow/zones/arrival_sequences.h"
#include "game/flow/zones/attach_zones.h"
#include "game/flow/zones/avatar_zones.h"
#include "game/flow/zones/camera_zones.h"
#include "game/flow/zones/combination_puzzle.h"
#include "game/flow/zones/creature_zones.h"
#include "game/flow/zones/drain_meter.h"
#include "game/flow/zones/pitch_setter.h"
#include "game/flow/zones/rides.h"
#include "game/flow/zones/sound/sound_players.h"
#include "game/flow/zones/sound/sound_zones.h"
#include "game/flow/zones/switching_zones.h"
#include "game/flow/zones/wiring/creature_setters.h"
#include "game/flow/zones/wiring/relays.h"
#include "game/flow/zones/world_zones.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// Zones list their settings and run-time values in their documented order, which is the order of the dump, also
// where some of them come from a shared base.
TEST(ZoneSettingsTest, SettingsFollowTheirDocumentedOrder) {
    // Each row pairs a class with its expected names in order, so a setting that is added, renamed
    // or moved in a class has to change at the same place in its row. SnapAndReparentTrigger and
    // TagEnterExitFlags, for example, end with the same four names, walkerCreature to
    // notifiedScript, after two of their own. An empty row, as for TagColliderSwitch, is an
    // expectation too: that class lists nothing.
    ExpectMemberLists({
        {MeterFillZone::StaticClass(), {"panelGroup", "meterObject", "arcSteps"}},
        {MeterSwitch::StaticClass(), {"playerAvatar", "meter", "extraObject", "meterRing", "drainOn"}},
        {NamedTagTrigger::StaticClass(),
         {"heldWanderer", "hideList", "showList", "finalHideList", "finalShowObject", "swapWait", "swapCounter",
          "sequenceDone"}},
        {PanelFadeMover::StaticClass(),
         {"playerAvatar",
          "pausedBehaviour",
          "arrivalGroup",
          "arrivalObjects",
          "moverCollider",
          "mover",
          "moveTarget",
          "scaleSpeedByDistance",
          "moverBaseSpeed",
          "moverSpeed",
          "currentDistance",
          "moveRadius",
          "colliderOffRadius",
          "moverSpeedFactor",
          "maxSpeed",
          "arrivalDistance",
          "pauseSpeedFactor",
          "pauseSeconds",
          "fadeDelay",
          "fadeDuration",
          "savedSpeedFactor",
          "arrivalObjectCount",
          "arrived"}},
        {TagColliderSwitch::StaticClass(), {}},
        {TagTimedActivate::StaticClass(), {"objects", "value", "actOnExit", "requireFirstFlyForm"}},
        {TagRetagger::StaticClass(), {"objects", "spawnCentre", "spawner"}},
        {CreatureAwarenessZone::StaticClass(), {"objects", "value", "worldRadius"}},
        {TagObjectTrigger::StaticClass(), {"avatar", "anchorObject", "anchorTransform", "ownTransform"}},
        {TagSoundTrigger3::StaticClass(),
         {"rig", "boom", "avatar", "zoneBaseHeight", "zoneBoomDistance", "savedBaseHeight", "savedBoomDistance"}},
        {TagEnterExitFlags::StaticClass(),
         {"heldObjectA", "heldObjectB", "walkerCreature", "stopOnExit", "zoneSpeed", "notifiedScript"}},
        {TagTriggerHooks::StaticClass(), {"creature", "lureTarget", "lureIdleFlag", "zoneDriven", "savedChaseTarget"}},
        {TagEnableTrigger2::StaticClass(), {"active", "walkerCreature", "lockedSpeed", "behaviour"}},
        {SnapAndReparentTrigger::StaticClass(),
         {"rider", "seat", "walkerCreature", "stopOnExit", "zoneSpeed", "notifiedScript"}},
        {TagParentTrigger::StaticClass(), {"carriedComponent", "inside", "newParent"}},
        {AttachToHolderOnTag::StaticClass(), {"object", "holder", "detach", "resetRotation", "resetPosition"}},
        {TagAnimatorSound::StaticClass(),
         {"walker", "follower", "seat", "mountObject", "lookObject", "raise", "mountOnEntry", "dismountOnEntry"}},
        {AttachSequence::StaticClass(),
         {"levelChooser", "chosenObject", "creature", "placementPoint", "followTarget", "walkSpeed", "useFirstProp",
          "rideMode", "animatorValue", "stopShort", "stopDistance", "rider", "riderHeight"}},
        {TagSoundTrigger2::StaticClass(), {"sound", "playOnExit", "creature"}},
        {TagSoundSequence::StaticClass(), {"state", "stateObject", "offObject", "onObject", "lockTime", "busy"}},
        {TagActivateWithSound::StaticClass(),
         {"selectedIndex", "step", "options", "hideOnStart", "linkedSelectors", "combinationCheck"}},
        {MusicCrossFader::StaticClass(), {"trackSwitch", "zoneMusicObject", "tracks", "zoneSource"}},
    });
}

// A zone whose only effect is on entry has no exit handler at all; the others answer both.
TEST(ZoneSettingsTest, OnlyZonesThatActOnLeavingHaveAnExitHandler) {
    // A class is checked only if it stands in one of the two arrays, so a new zone has to be
    // entered here or in the next one by hand.
    const ClassInfo* const entryOnly[] = {
        &TagActivateTrigger2::StaticClass(),  &TagDestroyTrigger::StaticClass(),
        &TagSendMessage::StaticClass(),       &TagTriggerCoroutine::StaticClass(),
        &TagComponentSwitch::StaticClass(),   &TagObjectTrigger::StaticClass(),
        &DefeatZone::StaticClass(),           &TagFlag::StaticClass(),
        &TagPositionTrigger::StaticClass(),   &TagEnableTrigger2::StaticClass(),
        &AttachToHolderOnTag::StaticClass(),  &TagAnimatorSound::StaticClass(),
        &TagSoundSequence::StaticClass(),     &TagSoundDestroy::StaticClass(),
        &TagActivateWithSound::StaticClass(), &MusicCrossFader::StaticClass(),
    };
    // TagTimedActivate belongs here although its actOnExit can be false. The table of messages
    // belongs to the class and not to an object, so a setting can make the handler do nothing but
    // cannot take it away.
    const ClassInfo* const both[] = {
        &TriggerToggle::StaticClass(),   &TagTimedActivate::StaticClass(),  &TagColliderSwitch::StaticClass(),
        &TagRetagger::StaticClass(),     &TagFindTrigger::StaticClass(),    &TagSoundTrigger3::StaticClass(),
        &TagFlag2::StaticClass(),        &TagEnterExitFlags::StaticClass(), &TagParentTrigger::StaticClass(),
        &TagSoundTrigger::StaticClass(), &MeterFillZone::StaticClass(),
    };
    // EXPECT lets the loop run on after a mismatch, and the streamed name tells which class it
    // was, since the pointers alone would not.
    for (const ClassInfo* info : entryOnly) {
        EXPECT_NE(info->messages->OnTriggerEnter, nullptr) << info->name;
        // A null entry is how the table says that the class has no handler for a message.
        EXPECT_EQ(info->messages->OnTriggerExit, nullptr) << info->name;
    }
    for (const ClassInfo* info : both) {
        EXPECT_NE(info->messages->OnTriggerEnter, nullptr) << info->name;
        EXPECT_NE(info->messages->OnTriggerExit, nullptr) << info->name;
    }
}

// What only a scene gives, or a zone takes as it starts, loads from a scene file and stays with a clone.
TEST_F(ZoneTest, HeldReferencesLoadAndAreCloned) {
    // The two references go to different props, so that a mix-up of A and B would show as well as
    // a loss.
    const auto cart = Add("name: Cart", "TagEnterExitFlags: {heldObjectA: /A, heldObjectB: /B}");
    // The zone is disabled so that its start cannot fill zoneSource. The source is also set to B
    // while zoneMusicObject is C, so the value checked below has to be the loaded one and not one
    // looked up from the music object.
    const auto glade = Add("name: Glade", "MusicCrossFader: {enabled: false, zoneMusicObject: /C, zoneSource: /B}");
    // The clone is made while the list is built, before the first check. Both turns expect the
    // same a and b: a reference to an object outside the cloned one keeps its target.
    for (const Ref<GameObject>& zone : {cart, Instantiate(cart)}) {
        const auto flags = zone->GetComponent<TagEnterExitFlags>();
        EXPECT_EQ(std::pair(flags->heldObjectA, flags->heldObjectB), std::pair(a, b));
    }
    for (const Ref<GameObject>& zone : {glade, Instantiate(glade)}) {
        // The scene text names the object B, while the field holds that object's AudioSource, so
        // the comparison is with the component.
        EXPECT_EQ(zone->GetComponent<MusicCrossFader>()->zoneSource, Sound(b));
    }
}

// The sound helpers and the small wiring components list what they take at start, or hold while they run, among their
// settings, where it is declared.
TEST(ZoneSettingsTest, HelpersListTheirRunTimeValuesInTheirPlaces) {
    // Values taken at start stand between the settings and not after them: ringA of DrainMeter
    // comes before ringAObject, while ringB comes after ringBObject. The rows keep such
    // differences, so they cannot be sorted or grouped.
    ExpectMemberLists({
        {PitchSetter::StaticClass(), {"startPitch", "value", "factor", "minimumPitch", "maximumPitch", "source"}},
        {RandomClipPlayer::StaticClass(),
         {"clips", "alternateClips", "volume", "pitchSpread", "avatar", "alternateInUse", "extraSource"}},
        {SpawnSoundAtPoint::StaticClass(),
         {"pointA", "pointB", "prefab", "soundObject", "spread", "basePitch", "soundSource"}},
        {DrainMeter::StaticClass(),
         {"avatar", "ringA", "ringAObject", "ringBObject", "ringB", "fillStep", "drainRate", "meterRising", "meterFull",
          "sound", "fullMarker"}},
        {ActivateAndPlace::StaticClass(), {"creatureList", "greetingTexts", "greetingZones", "placementPoints"}},
        {FindAndToggleByTag::StaticClass(), {"creatures", "value", "applyAtStart"}},
        {HerdSilenceSetter::StaticClass(), {"silenceFlag", "herdTrigger"}},
        {BehaviourToggle::StaticClass(), {"behaviour", "applyOnFirst", "applyOnSecond", "value"}},
    });
}

TEST_F(ZoneTest, WhatHelpersTakeAtStartLoadsFromASceneAndIsCloned) {
    // The builder that ringB names lives on an object of its own, outside Helpers, so that the
    // clone of Helpers has to go on sharing it.
    Add("name: Outer", "SectorMeshBuilder: {enabled: false}");
    // Inactive, so that no start takes them anew.
    const Ref<GameObject> helpers = Add("name: Helpers, active: false", R"(
        PitchSetter: {source: /A}, SpawnSoundAtPoint: {soundSource: /B}, SectorMeshBuilder: {enabled: false},
        DrainMeter: {ringA: ., ringB: /Outer})");
    // The first turn checks loading and the second cloning, with the same expectations for both.
    for (const Ref<GameObject>& object : {helpers, Instantiate(helpers)}) {
        EXPECT_EQ(object->GetComponent<PitchSetter>()->source, Sound(a));
        EXPECT_EQ(object->GetComponent<SpawnSoundAtPoint>()->soundSource, Sound(b));
        // The path "." means the object itself. For the clone, ringA therefore has to be the
        // builder of the clone and not that of Helpers, unlike ringB in the next check, which
        // stays with the one Outer.
        EXPECT_EQ(object->GetComponent<DrainMeter>()->ringA, object->GetComponent<SectorMeshBuilder>());
        EXPECT_EQ(object->GetComponent<DrainMeter>()->ringB, At<SectorMeshBuilder>("Outer"));
    }
}

}  // namespace
}  // namespace orvenfold
