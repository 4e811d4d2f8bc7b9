/*
 * Checks the field lists of the toolkit and wildlife classes, and that stored ray hits survive
 * loading and cloning. The first test needs no scene: it hands class and record descriptions, each
 * with its expected names, to one comparison. The second builds a scene from text, clones one
 * object and reads the same values from both. The two tests share no state.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/line_renderer.h"
#include "game/creatures/toolkit/attacks.h"
#include "game/creatures/toolkit/breakables.h"
#include "game/creatures/toolkit/prefab_pool.h"
#include "game/creatures/toolkit/projectiles.h"
#include "game/creatures/wildlife/animator_switches.h"
#include "game/creatures/wildlife/posers.h"
#include "game/creatures/wildlife/wing_flapper.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The toolkit's attacks, projectiles, damage and pool, and the animation helpers, list their fields in their
// documented order. The two presets give their shared base's fields among their own.
TEST(ToolkitAndWildlifeFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Moving, adding or renaming a field means changing its entry here as well. SpawnAttack
    // repeats the eight names of AttackBase and then adds its own six, so a change to those shared
    // fields touches both entries.
    ExpectMemberLists({
        {AttackBase::StaticClass(),
         {"origin", "cooldown", "animator", "coneAngle", "minDistance", "maxDistance", "attacking", "lastAttackTime"}},
        {RecordInfo<PooledBurstEmitter>(), {"muzzle", "flashA", "flashB", "hit"}},
        {RecordInfo<DamageBeam>(),
         {"line", "endMarker", "damage", "damageInterval", "hit", "lastVictim", "nextDamageTime"}},
        {SpawnAttack::StaticClass(),
         {"origin", "cooldown", "animator", "coneAngle", "minDistance", "maxDistance", "attacking", "lastAttackTime",
          "prefab", "pool", "spawnPoints", "spawnEffect", "spawnDelay", "spawnIndex"}},
        {HomingProjectile::StaticClass(),
         {"speed",        "lifeTime",   "maxTravel",    "heldA",          "heldB",        "hitRadius", "ignoreLayers",
          "impactPrefab", "effectRoot", "launchTime",   "self",           "bodyRenderer", "travelled", "stopped",
          "overlaps",     "particles",  "acceleration", "turnRate",       "wobble",       "heldC",     "heldD",
          "heldE",        "heading",    "homingTarget", "targetCollider", "currentSpeed"}},
        {Breakable::StaticClass(),
         {"maxHealth", "health", "regeneration", "invulnerable", "dead", "lastHitTime", "animator", "brokenPrefab",
          "agent"}},
        {BreakApartSwap::StaticClass(),
         {"body", "startEffect", "pieces", "cleanupDelay", "randomSpin", "spinStrength", "spinMode"}},
        {RecordInfo<PrefabPool>(), {"objects", "cursor", "name"}},
        {AnimatorBoolSwitch::StaticClass(),
         {"animator", "paramValue1", "paramValue2", "paramValue3", "paramValue4", "paramValue5", "layerWeight",
          "layerIndex"}},
        {AnimatorBoolTimed::StaticClass(),
         {"walker", "avatar", "walkerFlag", "paramValue1", "paramValue2", "paramValue3", "paramValue4", "paramValue5",
          "moveSpeed", "jumpSpeed", "layerWeight", "layerIndex"}},
        {AnimatorTagTrigger::StaticClass(),
         {"walker", "cameraRig", "insideGravityScale", "glideSpeed", "insideFollowRate", "glideMode"}},
        {AnimatorTagTrigger2::StaticClass(), {"animator", "walker"}},
        {WingFlapper::StaticClass(),
         {"wingA", "wingB", "toggledObject", "flapAmount", "flapInterval", "flapScale", "toggledActive", "baseAngle",
          "soundThreshold", "lastPitch", "audioSource", "sounds", "slerpRate", "repeatThreshold", "pitchBase",
          "flapAccumulator"}},
        {HeadLookAndVoice::StaticClass(),
         {"cameraRig",      "head",         "animation",      "lookX",        "inputStick", "magnitudeStick",
          "stickMagnitude", "lookY",        "pitchVariation", "voiceClips",   "maxLookY",   "maxRoll",
          "lookUpClip",     "lookDownClip", "idleClip",       "overrideClip", "roll",       "overrideActive",
          "rollScale",      "rollFactor",   "pitchFactor",    "headYawFactor"}},
    });
}

using ToolkitFields = EngineTest;

// The last ray result of a muzzle and of a beam loads from a scene file and stays with a clone. The object is
// inactive, so that nothing casts anew.
TEST_F(ToolkitFields, TheLastRayHitsLoadAndAreCloned) {
    // Between them the two hits cover four members: the emitter's gives a point, the beam's a
    // normal, and both a distance and a collider. Rock and Turret stand at the same place, so
    // distances of 4 and 7 are not what a cast between them would give. The path /Rock starts at
    // the scene root, which lets the turret refer to an object outside itself.
    AddObjects(R"(
      - {name: Rock, components: [BoxCollider]}
      - name: Turret
        active: false
        components:
          - EmitterAttack: {emitters: [{hit: {point: [1, 2, 3], distance: 4, collider: /Rock}}]}
          - BeamAttack: {beams: [{hit: {normal: [0, 1, 0], distance: 7, collider: /Rock}}]}
    )");
    // The loaded turret and its clone must both point to this one collider: Rock lies outside the
    // cloned object, so cloning keeps the reference instead of making a second Rock.
    const Ref<Collider> rock = At<Collider>("Rock");
    // The list is built from left to right before the loop starts, so both lookups by name run
    // while there is only one Turret. The first round checks loading and the second cloning.
    for (const Ref<GameObject>& turret : {At("Turret"), Instantiate(At("Turret"))}) {
        const auto emitters = turret->GetComponent<EmitterAttack>();
        // Ends the test if the list did not load, since the lines below read element 0.
        ASSERT_EQ(emitters->emitters.size(), 1);
        EXPECT_EQ(emitters->emitters[0].hit.point, Vector3(1, 2, 3));
        EXPECT_EQ(emitters->emitters[0].hit.distance, 4);
        EXPECT_EQ(emitters->emitters[0].hit.collider, rock);
        const auto beams = turret->GetComponent<BeamAttack>();
        ASSERT_EQ(beams->beams.size(), 1);
        EXPECT_EQ(beams->beams[0].hit.normal, Vector3::up);
        EXPECT_EQ(beams->beams[0].hit.distance, 7);
        EXPECT_EQ(beams->beams[0].hit.collider, rock);
    }
}

}  // namespace
}  // namespace orvenfold
