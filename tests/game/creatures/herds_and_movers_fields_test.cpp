/*
 * Guards the component fields that scenes and clones rely on, in two ways. The first test needs no
 * scene: it checks the field lists of the classes against the names written out here. The second
 * loads a small scene in which one object refers to others by path, then makes the same checks on
 * that object and on a clone of it. Together they show up a field that was dropped or moved, and a
 * reference that does not load or does not survive cloning.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/ui/canvas/text.h"
#include "game/creatures/greeting_zone.h"
#include "game/creatures/ground_placers.h"
#include "game/creatures/herd_zones.h"
#include "game/creatures/movers/carried_companion.h"
#include "game/creatures/movers/nav_path_guide.h"
#include "game/creatures/movers/random_wander_in_bounds.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/wildlife/wing_flapper.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/scene_behaviours/motion/bobbing.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The herds, the greeting zone, the spawners and the movers list their fields in their documented order; the two herds
// give their shared base's fields among their own.
TEST(HerdsAndMoversFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // The names are plain strings, so the compiler does not notice when a field is renamed, added
    // or moved in its class; the row here has to change along with it. The rows of the two herds
    // share five names, player, animals, afterSound, exitSound and hideOnEnter, in the same order,
    // with other fields in between: stopZone comes before animals in one, and stopOnEnter after it
    // in the other.
    ExpectMemberLists({
        {HerdAnimationTrigger::StaticClass(),
         {"player", "stopZone", "animals", "soundObjects", "afterSound", "exitSound", "hideOnEnter", "stopSounds"}},
        {HerdAnimationStop::StaticClass(), {"soundObjects", "soundObject", "herd"}},
        {HerdAnimationAndAttach::StaticClass(),
         {"player", "animals", "stopOnEnter", "afterSound", "exitSound", "hideOnEnter", "attachObject", "enterHolder",
          "exitHolder"}},
        {GreetingZone::StaticClass(), {"slowPlayer",
                                       "showOnEnter",
                                       "secondPanel",
                                       "greetLine1",
                                       "greetLine2",
                                       "panel2",
                                       "panel1",
                                       "silent",
                                       "playerObject",
                                       "hideWhileInside",
                                       "text1",
                                       "text2",
                                       "walker",
                                       "fadeGroup",
                                       "shown",
                                       "greetSound",
                                       "creatureAnimation",
                                       "greetClip",
                                       "defaultClip",
                                       "useFirstSoundSet",
                                       "useSecondSoundSet",
                                       "soundSet",
                                       "enableInside"}},
        {GroundSpawner::StaticClass(),
         {"point", "anchorForward", "castStart", "anchor", "root", "aheadDistance", "spread", "initialSpread",
          "triggerRadius", "scale"}},
        {RandomGroundPlacer::StaticClass(), {"lastX", "lastZ", "minHeight", "target"}},
        {RandomRaycastSpawner::StaticClass(), {"centre", "creatures", "spread"}},
        {FollowMover::StaticClass(),
         {"speed", "gravity", "gravityBelow", "gravityAbove", "heightMargin", "verticalSpeed", "target", "ownTransform",
          "reportSpeed", "speedReceiver", "maxSpeed", "speedPerMetre", "keepDistanceBelow", "keepDistanceAbove",
          "maxRise", "keepDistance"}},
        {FollowerLookAndActivate::StaticClass(),
         {"player", "followBehaviour", "root", "anchor", "scaleStep", "currentScale", "reparentOnRelease", "onlyOnce",
          "scaleOnRelease", "playSound", "hideReleaser", "following", "released", "sound", "turnSpeed", "scatter"}},
        {RandomWanderInBounds::StaticClass(),
         {"groupA",        "groupB",    "partsRoot", "proximityReceiver", "inverseReceiver", "subject",      "observer",
          "fromTransform", "proximity", "range",     "inverseFactor",     "proximityMin",    "proximityMax", "valueA",
          "valueB",        "jitterB",   "lift",      "excitedValueA",     "toTransform",     "calm"}},
        {SimpleWalker::StaticClass(),
         {"moveSound", "distance", "referenceDistance", "baseSpeed", "target", "ownTransform", "speedSource",
          "controller", "spinners", "spinFactor"}},
        // The zones that start and stop it keep its speed lock here too.
        {SimpleWalker2::StaticClass(),
         {"route", "routeIndex", "distance", "reach", "speed", "current", "lookAt", "speedLocked"}},
        {NavPathGuide::StaticClass(), {"line", "target", "agent"}},
    });
}

using HerdsAndMoversFields = EngineTest;

// What these components otherwise find for themselves at start can be given by a scene, and a clone keeps it. The
// object is inactive, so that no `Start` finds them anew.
TEST_F(HerdsAndMoversFields, FoundReferencesLoadFromASceneAndAreCloned) {
    // One path can serve several fields because the type of the field picks the component: /Parts
    // gives text1 its Text, walker its AvatarMovementController and greetSound its AudioSource.
    // Other has a Text too, so a text2 that ended up on Parts would show. Guide is listed after
    // Hare, which refers to it, so the reference can only be resolved once the later object
    // exists.
    AddObjects(R"(
      - name: Parts
        components: [AudioSource, Text, AvatarMovementController: {enabled: false}, LineRenderer, WingFlapper, Bobbing]
        children: [{name: Other, components: [Text]}]
      - name: Hare
        active: false
        components:
          - GreetingZone: {playerObject: /Parts, text1: /Parts, text2: /Parts/Other, walker: /Parts, greetSound: /Parts,
                           defaultClip: animations/beasts/idle}
          - RandomWanderInBounds: {groupA: [/Parts], groupB: [/Parts], fromTransform: /Parts, toTransform: /Parts/Other}
          - FollowMover: {ownTransform: /Parts/Other}
          - FollowerLookAndActivate: {root: /Parts, sound: /Parts}
          - NavPathGuide: {line: /Parts, agent: /Guide}
      - {name: Guide, components: [NavMeshAgent: {enabled: false}]}
    )");
    const Ref<Transform> parts = At<Transform>("Parts"), other = At<Transform>("Parts/Other");
    // Both objects are made before the body first runs, and the list is evaluated from left to
    // right, so Hare is looked up before its clone exists. The references of the clone must still
    // lead to the original Parts and Guide, which lie outside the object that was cloned.
    for (const Ref<GameObject>& hare : {At("Hare"), Instantiate(At("Hare"))}) {
        const auto greeting = hare->GetComponent<GreetingZone>();
        EXPECT_EQ(greeting->playerObject, At("Parts"));
        EXPECT_EQ(greeting->text1, At<Text>("Parts"));
        EXPECT_EQ(greeting->text2, At<Text>("Parts/Other"));
        EXPECT_EQ(greeting->walker, At<AvatarMovementController>("Parts"));
        EXPECT_EQ(greeting->greetSound, At<AudioSource>("Parts"));
        // The test has to end here if the clip did not load, as the next line reads through the
        // reference.
        ASSERT_TRUE(greeting->defaultClip);
        EXPECT_EQ(greeting->defaultClip->name, "idle");

        const auto wander = hare->GetComponent<RandomWanderInBounds>();
        // Both lists are given the same path, yet each must hold the component of its own element
        // type.
        EXPECT_THAT(wander->groupA, testing::ElementsAre(At<WingFlapper>("Parts")));
        EXPECT_THAT(wander->groupB, testing::ElementsAre(At<Bobbing>("Parts")));
        EXPECT_EQ(wander->fromTransform, parts);
        EXPECT_EQ(wander->toTransform, other);

        // Other is not the transform of Hare, so a mover that had filled this field from its own
        // object would fail here.
        EXPECT_EQ(hare->GetComponent<FollowMover>()->ownTransform, other);
        const auto companion = hare->GetComponent<FollowerLookAndActivate>();
        EXPECT_EQ(companion->root, parts);
        EXPECT_EQ(companion->sound, At<AudioSource>("Parts"));
        const auto guide = hare->GetComponent<NavPathGuide>();
        EXPECT_EQ(guide->line, At<LineRenderer>("Parts"));
        EXPECT_EQ(guide->agent, At<NavMeshAgent>("Guide"));
    }
}

}  // namespace
}  // namespace orvenfold
