/*
 * Pins the field lists of nine creature and toolkit classes, then shows on one of them that listed
 * fields load from a scene and survive cloning. Joined puts the lists of the two navigation
 * creatures together from three shared runs of names, so that the few names peculiar to
 * NavCreatureAI stand out between them. The second test loads a NavCreatureAI whose fields refer
 * to components of its own object and of another, copies it with Instantiate and puts original and
 * copy through the same checks.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/creatures/nav_creature.h"
#include "game/creatures/toolkit/agent_behaviours.h"
#include "game/creatures/toolkit/ai_agent.h"
#include "game/creatures/toolkit/rigidbody_steering.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The fields that both navigation creatures share, up to the clips, in their documented order.
const std::vector<std::string_view> navCreatureHead = {"player",
                                                       "companion",
                                                       "wanderMarker",
                                                       "animationHolder",
                                                       "nearPlayerBehaviour",
                                                       "attachments",
                                                       "animator",
                                                       "waitBehaviour",
                                                       "animation",
                                                       "agent",
                                                       "linkedToCompanion",
                                                       "useLegacyAnimation",
                                                       "useAnimator",
                                                       "leashEnabled",
                                                       "leashDistance",
                                                       "soundPitch",
                                                       "nearTargetDistance",
                                                       "anger",
                                                       "scatterFactor",
                                                       "playerNearDistance",
                                                       "followStoppingDistance",
                                                       "walkSpeed",
                                                       "runSpeed",
                                                       "runDistance",
                                                       "homePosition",
                                                       "turnRate",
                                                       "wanderClockStep",
                                                       "wanderClockLimit",
                                                       "wanderRadius",
                                                       "defaultWanderRadius",
                                                       "distanceToTarget",
                                                       "distanceToPlayer",
                                                       "wanderClock",
                                                       "destinationPoint",
                                                       "wanderHit",
                                                       "speedBasis",
                                                       "target",
                                                       "originalTarget",
                                                       "agentSpeed",
                                                       "animationSpeedFactor",
                                                       "idleSpeedThreshold",
                                                       "animationSpeedScale",
                                                       "provoked",
                                                       "following",
                                                       "hitReactionActive",
                                                       "isFollower",
                                                       "playerNear",
                                                       "wanderActive",
                                                       "wandering",
                                                       "wanderAroundCurrentPosition",
                                                       "hurtSounds",
                                                       "ambientSounds",
                                                       "deathSounds",
                                                       "audioSource",
                                                       "followIndicator",
                                                       "idleClip",
                                                       "walkClip",
                                                       "runClip",
                                                       "hurtClip",
                                                       "nearTargetClip",
                                                       "provokedMoveClip",
                                                       "deathClip",
                                                       "provokedIdleClip"};
// These run parallel to the eight clips that end navCreatureHead, in the same order. They need a
// list of their own because NavCreatureAI has alternateIdleClip between the clips and the names,
// and joined to the head they would leave no place for it.
const std::vector<std::string_view> clipNames = {"idleClipName",  "walkClipName",        "runClipName",
                                                 "hurtClipName",  "nearTargetClipName",  "provokedMoveClipName",
                                                 "deathClipName", "provokedIdleClipName"};
// Kept apart from the clip names because NavCreatureAI has alternateIdleClipName in between, while
// NavCreatureAI2 goes straight from provokedIdleClipName to companionAI.
const std::vector<std::string_view> navCreatureTail = {"companionAI", "wanderPathComplete", "growObject",
                                                       "growWidth",   "growHeight",         "growTime"};

// Appends the parts in the order given, without sorting or dropping repeats, so a name that stood
// in two parts would come out twice. For NavCreatureAI2 that makes 63 + 8 + 6 = 77 names, and for
// NavCreatureAI 80 with its own three. The result holds views and not copies of the characters;
// they stay valid because the names are string literals.
std::vector<std::string_view> Joined(std::initializer_list<std::vector<std::string_view>> parts) {
    std::vector<std::string_view> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Both navigation creatures and a sample of the toolkit list their fields, and so scenes and dumps give them, in their
// documented order: the plain creature's own two fields stand first and among the clips, and the shared bases of the
// behaviours and the steering list theirs ahead of the subclasses'.
TEST(NavAndToolkitFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // A field that is added, renamed or moved in one of these classes needs the same change here,
    // and one that both creatures share belongs in the runs above, which alters both lists at
    // once. The two steering classes have their first six names in common, body to acceleration,
    // and part ways after that: agent comes eleventh in FlyingSteering and ninth in
    // SteeringAnimatorDriver2.
    ExpectMemberLists({
        {NavCreatureAI2::StaticClass(), Joined({navCreatureHead, clipNames, navCreatureTail})},
        {NavCreatureAI::StaticClass(), Joined({{"useAlternateIdle"},
                                               navCreatureHead,
                                               {"alternateIdleClip"},
                                               clipNames,
                                               {"alternateIdleClipName"},
                                               navCreatureTail})},
        {AiAgent::StaticClass(),
         {"engageBehaviour", "idleBehaviour", "wakeObject", "root", "homePosition", "animator", "sensor", "movement",
          "attack"}},
        {VisionSensor::StaticClass(),
         {"eye", "fieldOfView", "maxDistance", "minDistance", "nearRadius", "targetCollider", "targetBody",
          "lastSightHit", "target"}},
        {FaceTargetBehaviour::StaticClass(), {"agent", "flatten", "turnSpeed", "maxTurnAngle", "turnPart"}},
        {EvadeBehaviour::StaticClass(),
         {"agent", "innerDistance", "outerDistance", "evading", "enableTime", "lostSince"}},
        {ProximityActivator::StaticClass(), {"creature", "trigger", "baseRadius"}},
        {FlyingSteering::StaticClass(),
         {"body", "moveDirection", "secondaryDirection", "lookDirection", "maxSpeed", "acceleration", "rotate",
          "maxTurnAngle", "turnTorque", "bankTorque", "agent"}},
        {SteeringAnimatorDriver2::StaticClass(),
         {"body", "moveDirection", "secondaryDirection", "lookDirection", "maxSpeed", "acceleration", "turnFactor",
          "animator", "agent", "turnScale", "speedScale", "leftWheel", "rightWheel", "wheelScale", "turnWheelScale",
          "lastPosition", "lastYaw"}},
    });
}

using NavCreatureFields = EngineTest;

// The fetched parts, the last sample of the mesh and the clips' names were held out of the list: a scene could not give
// them and a clone lost them. The object is inactive, so nothing fetches or reads them over again.
TEST_F(NavCreatureFields, FetchedPartsTheWanderHitAndClipNamesLoadFromASceneAndAreCloned) {
    // A lone dot stands for the object itself, from which the field takes the component of its own
    // type, and a leading slash starts the path at the top of the scene. Other carries a
    // NavCreatureAI2 because that is what companionAI holds. The numbers in wanderHit all differ,
    // so a swapped member would show.
    AddObjects(R"(
      - name: Other
        active: false
        components: [NavMeshAgent, NavCreatureAI2]
      - name: Held
        active: false
        components:
          - NavMeshAgent
          - Animation
          - Animator
          - AudioSource
          - NavCreatureAI:
              agent: .
              animation: .
              animator: .
              audioSource: .
              companionAI: /Other
              wanderHit: {position: [1, 2, 3], distance: 4, hit: true}
              idleClipName: graze
              deathClipName: fall
              alternateIdleClipName: doze
    )");
    const Ref<GameObject> held = At("Held");
    // The braces build both references before the first pass, so the copy is taken from the object
    // as it was loaded. The checks fetch the parts from object and not by path, since each
    // creature must be compared with the components beside it.
    for (const Ref<GameObject>& object : {held, Instantiate(held)}) {
        const auto creature = object->GetComponent<NavCreatureAI>();
        // In the copy these four references have to lead to the copy's own components. A clone
        // that merely kept the original's references would pass the first round and fail the
        // second.
        EXPECT_EQ(creature->agent, object->GetComponent<NavMeshAgent>());
        EXPECT_EQ(creature->animation, object->GetComponent<Animation>());
        EXPECT_EQ(creature->animator, object->GetComponent<Animator>());
        EXPECT_EQ(creature->audioSource, object->GetComponent<AudioSource>());
        // Other lies outside the object that is cloned, so original and copy both point at the
        // same companion.
        EXPECT_EQ(creature->companionAI, At<NavCreatureAI2>("Other"));
        // Whole numbers this small are exact in a float, which lets position and distance be
        // compared without a tolerance.
        EXPECT_EQ(creature->wanderHit.position, Vector3(1, 2, 3));
        EXPECT_EQ(creature->wanderHit.distance, 4);
        EXPECT_TRUE(creature->wanderHit.hit);
        // The first two names are fields of both creatures; the third exists in NavCreatureAI
        // alone, so the scene has to use that class.
        EXPECT_EQ(creature->idleClipName, "graze");
        EXPECT_EQ(creature->deathClipName, "fall");
        EXPECT_EQ(creature->alternateIdleClipName, "doze");
    }
}

}  // namespace
}  // namespace orvenfold
