/*
 * Sends a visitor into and out of zones and checks what they do to props, creatures, sounds, the
 * avatar and the camera. A test usually places a zone from a line of settings, which also runs a
 * frame so that it starts, then calls Enter or Leave, which deliver the trigger message directly
 * with the visitor's tag, and then reads the result, often as the names of the props still shown.
 * Timed effects are bracketed by running seconds to just before and just after they are due. The
 * creature and avatar fixtures add a deer, or the player with its camera rig, held still so that
 * changes come from the zones.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/common/clip_set_holder.h"
#include "game/common/progress_keys.h"
#include "game/common/sound_switch.h"
#include "game/creatures/greeting_zone.h"
#include "game/creatures/ground_placers.h"
#include "game/creatures/herd_zones.h"
#include "game/creatures/movers/random_wander_in_bounds.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/nav_creature.h"
#include "game/environment/scene_director.h"
#include "game/environment/weather_controller.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/main_menu_options.h"
#include "game/flow/zone_test.h"
#include "game/flow/zones/arrival_sequences.h"
#include "game/flow/zones/attach_zones.h"
#include "game/flow/zones/avatar_zones.h"
#include "game/flow/zones/camera_zones.h"
#include "game/flow/zones/combination_puzzle.h"
#include "game/flow/zones/creature_zones.h"
#include "game/flow/zones/drain_meter.h"
#include "game/flow/zones/rides.h"
#include "game/flow/zones/sound/sound_players.h"
#include "game/flow/zones/sound/sound_zones.h"
#include "game/flow/zones/switching_zones.h"
#include "game/flow/zones/wiring/creature_setters.h"
#include "game/flow/zones/wiring/data_holders.h"
#include "game/flow/zones/wiring/relays.h"
#include "game/flow/zones/wiring/setters.h"
#include "game/flow/zones/world_zones.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/orbit_cameras.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/scene_behaviours/interaction/hit_counter.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"
#include "game/scene_behaviours/motion/position_followers.h"
#include "game/scene_behaviours/motion/translators.h"
#include "kits/global_fog.h"
#include "support/player_rig.h"

namespace orvenfold {
namespace {

using testing::FloatNear;

/// Answers the calls that zones make by name.
class ZoneListener : public MonoBehaviour {
public:
    // The words heard so far, in order and each with a space behind it, so that one comparison
    // checks order and number of calls at once.
    std::string heard;

    void StartMoving() { heard += "start "; }
    void StopMoving() { heard += "stop "; }

    // StartMoving and StopMoving are listed because zones name them in text, as in "messageName:
    // StartMoving".
    REFLECT(ZoneListener, MonoBehaviour, StartMoving, StopMoving)
};
// Lets scene text such as "name: Ear" with the component "ZoneListener" create this class.
REGISTER(ZoneListener)

// ---- Switching

TEST_F(ZoneTest, AZoneAnswersOnlyToItsTagWalkingThroughIt) {
    // A starts hidden because the zone shows it; otherwise an entry would change nothing that
    // could be seen.
    a->SetActive(false);
    // Here physics finds the visitor, so the zone needs a real trigger box, 4 wide around the
    // origin. It replaces the usual sound as the neighbour. The visitor waits 50 below, well
    // outside the box.
    Place<TagActivateTrigger>("object: /A", "BoxCollider: {size: [4, 4, 4], isTrigger: true}");
    // The last two tags differ only in case, so at most one of them can equal playerTag, and the
    // other has to be refused.
    for (const std::string_view tag : {"", "player", "Player"}) {
        visitor->SetTag(tag);
        visitor->transform()->SetPosition(Vector3::zero);
        // The move is noticed by the physics steps of the following frames, not by SetPosition
        // itself.
        RunFrames(3);
        EXPECT_EQ(a->activeSelf(), tag == playerTag) << tag;
        visitor->transform()->SetPosition(Vector3::down * 50);
        RunFrames(3);
        EXPECT_FALSE(a->activeSelf());
    }
}

TEST_F(ZoneTest, ZonesSwitchObjects) {
    // The two strings are what Shown gives after the entry and after the exit. The zone that
    // destroys C has to stay last, because the loop can show A and B again but cannot bring C
    // back.
    const struct {
        std::string_view zone, inside, after;
    } cases[] = {
        {"TagActivateTrigger2: {object: /A}", "BC", "BC"},
        {"TagTimedActivate: {objects: [/A, /B], value: false}", "C", "ABC"},
        {"TagTimedActivate: {objects: [/A, /B], value: false, actOnExit: false}", "C", "C"},
        {"TagDestroyTrigger: {object: /C}", "AB", "AB"},
    };
    for (const auto& [settings, inside, after] : cases) {
        SCOPED_TRACE(settings);
        a->SetActive(true);
        b->SetActive(true);
        const Ref<Transform> zone = Add("name: Zone", settings)->transform();
        Enter(zone);
        // TagTimedActivate switches a moment after the entry, so its effect is read only after 0.2
        // seconds. Its exit acts at once, which is why no time passes between Leave and the next
        // check.
        RunSeconds(0.2f);
        EXPECT_EQ(Shown(), inside);
        Leave(zone);
        EXPECT_EQ(Shown(), after);
        // Each turn adds its object under the same name and finds it by that name, so the old one
        // has to be gone at once.
        DestroyImmediate(zone->gameObject());
    }
}

TEST_F(ZoneTest, ALateSwitchWinsOverAQuickExit) {
    // The entry only schedules the showing of A. The exit then hides A immediately, which gives
    // "BC", but it does not cancel what was scheduled, so 0.2 seconds later A is back and stays
    // although nobody is inside.
    const auto zone = Place<TagTimedActivate>("objects: [/A]");
    Enter(zone);
    Leave(zone);
    EXPECT_EQ(Shown(), "BC");
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "ABC");
}

TEST_F(ZoneTest, ZonesSwitchBehavioursAndThemselves) {
    // This class has no settings. It works on the collider of its parent, so it has to be made a
    // child of A first.
    const auto parentSwitch = Place<TagColliderSwitch>();
    parentSwitch->transform()->SetParent(a->transform());
    // The flag tells whether A's collider is on while the visitor is inside; after the exit the
    // opposite is expected. The null in the list of behaviours has to be passed over without
    // keeping the zone from reaching the entry behind it.
    const std::pair<Ref<Component>, bool> cases[] = {
        {Place<TriggerToggle>("colliderToSwitch: /A"), false},
        {Place<TagEnableTrigger4>("behaviours: [null, /A:BoxCollider]"), true},
        {parentSwitch, true}};
    for (const auto& [zone, inside] : cases) {
        Enter(zone);
        EXPECT_EQ(a->GetComponent<Collider>()->enabled(), inside);
        Leave(zone);
        EXPECT_EQ(a->GetComponent<Collider>()->enabled(), !inside);
    }
    // The player is still inside when something with another tag leaves, and that exit already
    // switches the collider off. The exit does not look at the tag.
    Enter(parentSwitch);
    Enter(parentSwitch, "Deer");
    Leave(parentSwitch, "Deer");
    EXPECT_FALSE(a->GetComponent<Collider>()->enabled()) << "whatever leaves opens the parent";

    // With hideFlag and actOnExit together the zone hides its own object, and not before the
    // visitor leaves.
    const auto once = Place<TagActivateTrigger3>("hideFlag: true, actOnExit: true");
    Enter(once);
    EXPECT_TRUE(once->gameObject()->activeSelf());
    Leave(once);
    EXPECT_FALSE(once->gameObject()->activeSelf());
}

TEST_F(ZoneTest, MessagesArePassedOn) {
    const auto listener = Add("name: Ear", "ZoneListener")->GetComponent<ZoneListener>();
    // Without a receiver the message goes nowhere and must not fail. The listener confirms it at
    // the end: two zones name StartMoving, but "start " is heard once.
    Enter(Place<TagSendMessage>("messageName: StartMoving"));
    Enter(Place<TagSendMessage>("receiver: /Ear, messageName: StartMoving"));
    // No zone is entered here. StartEvent on the same object calls Relay as it starts, and the
    // relay passes StopMoving on to the listener.
    Place<MessageRelay>("receiver: /Ear, messageName: StopMoving", "StartEvent: {onStart: .:MessageRelay.Relay}");
    RunFrames(2);
    EXPECT_EQ(listener->heard, "start stop ");
}

TEST_F(ZoneTest, TheFinishOfALevelRunsOnTheZone) {
    a->SetActive(false);
    // The director sits on an inactive object, and its finish has a wait of 1 second in it. The
    // wait is carried by the zone, which is active, so A still appears once the second is over.
    Add("name: Level, active: false", "SceneDirector: {finishDelay: 1, keepCameraEffect: true, finishObject: /A}");
    Enter(Place<TagTriggerCoroutine>("director: /Level"));
    RunSeconds(1.1f);
    EXPECT_EQ(Shown(), "ABC");
}

TEST_F(ZoneTest, SwapsGoFromTheEndAndThenComplete) {
    // The moth is inactive, so nothing but the zone changes its proximityMax, which serves below
    // to show whether a wait is still running.
    const auto wanderer =
        Add("name: Moth, active: false", "RandomWanderInBounds")->GetComponent<RandomWanderInBounds>();
    const auto reward = Add("name: Reward, active: false");
    // Both lists are used up from their ends. The first swap hides C and shows A, the second hides
    // B and shows the visitor, and the third hides A and shows C. The final list then hides C and
    // the reward appears.
    const auto zone =
        Place<NamedTagTrigger>(R"(heldWanderer: /Moth, hideList: [/A, /B, /C], showList: [/C, /Visitor, /A],
        finalHideList: [/C], finalShowObject: /Reward)");
    // The player's tag on an object with an ordinary name is not a swap, so nothing changes.
    Enter(zone);
    EXPECT_EQ(Shown(), "ABC");

    Enter(zone, swapTag);
    EXPECT_EQ(Shown(), "AB");
    RunSeconds(0.5f);
    // The name alone is enough for a swap, even with the player's tag. The visitor keeps it, so
    // the later entries count as well.
    visitor->SetName(swapObjectName);
    Enter(zone);
    EXPECT_EQ(Shown(), "A");
    // Now 1.2 seconds have passed since the first swap but only 0.7 since the second. The first
    // wait is over by then, and its end must not release the moth while the second still runs. At
    // 1.1 seconds after the second swap the 32 is there.
    RunSeconds(0.7f);
    EXPECT_EQ(wanderer->proximityMax, 0) << "the second wait still holds it";
    RunSeconds(0.4f);
    EXPECT_EQ(wanderer->proximityMax, 32);

    Enter(zone);
    EXPECT_EQ(Shown(), "C");
    RunSeconds(1.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(zone->sequenceDone && reward->activeSelf());
    EXPECT_EQ(zone->swapCounter, 3);
    // After the last swap the moth is not released again: its value stays 0, unlike after the
    // second swap.
    EXPECT_EQ(wanderer->proximityMax, 0);
}

// ---- The world

TEST_F(ZoneTest, SheltersKeepFogAndWeatherOut) {
    // One object carries all the parts that the panel and the controller refer to, so most
    // references are simply "." for the object itself. Rain is tied to A and the remaining objects
    // to B, which lets Shown tell whether the weather was hidden.
    const auto sky = Add("name: Sky", R"(Camera, GlobalFog: {heightFogDensity: 0.7},
        EnvironmentSettingsPanel: {enabled: false, globalFog: .}, ParticleSystem, ParticleEmitter, AudioSource,
        Terrain: {terrainData: {}},
        WeatherController: {enabled: false, terrain: ., rainParticles: ., effectParticles: ., windEmitter: .,
            secondEmitter: ., layerParticles1: ., layerParticles2: ., layerParticles3: ., layerParticles4: .,
            layerParticles5: ., rainObject: /A, effectObject: /B, windObject: /B, windEmitterObject: /B,
            windExtraObject: /B, particleLayersObject: /B})");
    const auto fog = sky->GetComponent<GlobalFog>();
    const auto cave = Place<TagFlag2>("environmentPanel: /Sky");
    Enter(cave);
    EXPECT_FALSE(fog->enabled());
    Leave(cave);
    EXPECT_TRUE(fog->enabled());
    EXPECT_EQ(fog->heightFogDensity, 0.7f);
    // This second zone has never been entered and so has saved no fog. Its exit writes back what
    // it holds, fog off and a density of 0, over the 0.7 that the first zone had restored.
    Leave(Place<TagFlag2>("environmentPanel: /Sky"));
    EXPECT_FALSE(fog->enabled()) << "a shelter left before it was entered restores no fog";
    EXPECT_EQ(fog->heightFogDensity, 0);

    const auto weather = sky->GetComponent<WeatherController>();
    const auto roof = Place<TagActiveCheck>("weather: /Sky");
    Enter(roof);
    EXPECT_TRUE(weather->cycleStop);
    // A and B, the weather's objects, are hidden by the entry, and C, which it does not own,
    // stays.
    EXPECT_EQ(Shown(), "C");
    Leave(roof);
    EXPECT_FALSE(weather->cycleStop);
    // A controller whose object is inactive is left alone, so this entry must not set cycleStop.
    sky->SetActive(false);
    Enter(roof);
    EXPECT_FALSE(weather->cycleStop);
}

TEST_F(ZoneTest, ACheckpointSavesWholeMetres) {
    const auto menu = Add("name: Menu, active: false", "MainMenuOptions")->GetComponent<MainMenuOptions>();
    // The fractions are chosen to show the direction of rounding. They are cut off toward zero, so
    // 3.9 is saved as 3 and -2.5 as -2, where rounding down would give -3.
    a->transform()->SetPosition({3.9f, -2.5f, 10});
    Enter(Place<TagFlag>("menu: /Menu, value: true"));
    Enter(Place<TagPositionTrigger>("menu: /Menu, marker: /A"));
    EXPECT_TRUE(menu->suspendPositionSave);
    EXPECT_EQ(PlayerPrefs::GetInt(savedPositionXKey), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(savedPositionYKey), -2);
    EXPECT_EQ(PlayerPrefs::GetInt(savedPositionZKey), 10);
}

// ---- Attaching

TEST_F(ZoneTest, AnAttachedObjectBecomesTheHoldersSibling) {
    // B becomes a child of C so that the holder has a parent to share. C is then turned, which
    // swings B around it and makes a copied rotation visible.
    b->transform()->SetParent(c->transform());
    c->transform()->SetEulerAngles({0, 90, 0});
    // This component needs no visitor and attaches as it starts. A moves to B's place under B's
    // parent, but keeps its own upright rotation although B is turned by 90 degrees with C.
    Place<AttachToHolder>("object: /A, holder: /C/B");
    EXPECT_EQ(a->transform()->parent(), c->transform());
    EXPECT_THAT(Position(a), IsNear(Position(b)));
    EXPECT_THAT(a->transform()->rotation(), IsNear(Quaternion::identity));

    // A is found under C by now, hence the path. The two resets clear A's place and rotation
    // relative to C, so in the world it ends with C's position and C's turn of 90 degrees, and no
    // longer with B's place.
    const auto zone =
        Place<AttachToHolderOnTag>("object: /C/A, holder: /C/B, resetRotation: true, resetPosition: true");
    Enter(zone);
    EXPECT_THAT(Position(a), IsNear(Position(c)));
    EXPECT_THAT(a->transform()->eulerAngles(), IsNear(0, 90, 0));
    // The same method undoes the attachment once detach is set. It is called by name, without
    // another entry.
    zone->detach = true;
    zone->SendMessage("Attach");
    EXPECT_FALSE(a->transform()->parent());
}

TEST_F(ZoneTest, ZonesMoveObjects) {
    const auto handover = Place<AttachOnTag>("object: /A, holderA: /B, holderB: /C");
    const auto lift = Place<TagPositionTrigger2>("object: /A");
    // Recall already moves A to the visitor when it starts, which the next check confirms, so the
    // first handover has a distance to bridge.
    const auto recall = Place<NamedPositionSwap>("source: /Visitor, target: /A");
    EXPECT_THAT(Position(a), IsNear(0, -50, 0));
    for (const auto& holder : {b, c}) {
        // The holder is chosen when the zone is entered, so the flag can change between visits.
        // Leaving does not undo the attachment, as the checks after Leave show.
        handover->useHolderB = holder == c;
        Enter(handover);
        Leave(handover);
        EXPECT_EQ(a->transform()->parent(), holder->transform());
        EXPECT_THAT(Position(a), IsNear(Position(holder)));
    }
    // Only the height is set: A comes from C at (307, 8, 9), keeps x and z, and stands at 300 and
    // not at 308.
    Leave(lift);
    EXPECT_THAT(Position(a), IsNear(307, 300, 9));
    Enter(recall, "Deer");
    EXPECT_THAT(Position(a), IsNear(0, -50, 0));
}

TEST_F(ZoneTest, APlatformReleasesItsCarriedComponent) {
    const auto zone = Place<TagParentTrigger>("carriedComponent: /Visitor, newParent: /A");
    Enter(zone);
    // Something with another tag leaving must not drop what the platform carries. Both the parent
    // and the inside flag have to hold until the player leaves.
    Leave(zone, "Deer");
    EXPECT_EQ(visitor->transform()->parent(), a->transform());
    EXPECT_TRUE(zone->inside);
    Leave(zone);
    EXPECT_FALSE(visitor->transform()->parent() || zone->inside);
}

// ---- Creatures

class CreatureZoneTest : public ZoneTest {
protected:
    // Adds a creature whose agent and behaviour are both off. It does not move by itself, and a
    // test can see whether a zone has enabled either of them.
    Ref<NavCreatureAI2> AddCreature(std::string_view name) {
        return Add(Format("name: {}", name), "NavMeshAgent: {enabled: false}, NavCreatureAI2: {enabled: false}")
            ->GetComponent<NavCreatureAI2>();
    }

    // A default member initializer runs after the base class is built, so the scene already holds
    // the props and the visitor when the deer is added.
    Ref<NavCreatureAI2> deer = AddCreature("Deer");
};

TEST_F(CreatureZoneTest, ACartCarriesItsRiderAndWaitsAtAnObstacle) {
    const auto ox = Add("name: Ox", "SimpleWalker2: {enabled: false}, ZoneListener")->GetComponent<SimpleWalker2>();
    const auto cart = Place<SnapAndReparentTrigger>(
        "rider: /A, seat: /B, walkerCreature: /Ox, stopOnExit: true, notifiedScript: /Ox:ZoneListener");
    const auto barrier = Place<TagEnableTrigger2>("walkerCreature: /Ox, lockedSpeed: 1, behaviour: /C:BoxCollider");
    const auto log = Place<HitCounter>("limit: 2, flagHolder: /Ox, behaviour: /C:BoxCollider");
    const auto axe = Place<SmallCheckScript>();
    axe->counter = log;
    // The seat hangs on the ox, so the rider, who becomes the seat's sibling, ends up as a child
    // of the ox.
    b->transform()->SetParent(ox->transform());

    // The barrier is not active yet, so this entry must not slow the ox: the cart gives it the
    // full speed of 7.
    Enter(barrier);
    Enter(cart);
    EXPECT_EQ(ox->speed, 7);
    EXPECT_EQ(a->transform()->parent(), ox->transform());
    EXPECT_THAT(Position(a), IsNear(Position(b)));
    Leave(cart);
    EXPECT_EQ(ox->speed, 0);
    EXPECT_FALSE(a->transform()->parent());
    EXPECT_EQ(ox->GetComponent<ZoneListener>()->heard, "start stop ");

    // An active barrier holds the ox at its lockedSpeed of 1 and switches C's collider off, even
    // when the cart is entered again.
    barrier->active = true;
    Enter(barrier);
    // The pair of calls adds a single hit, as the axe's flag lets just one of them through. With a
    // limit of 2 the barrier therefore still holds for the cart, and the next StepIfSet clears it:
    // the collider is on again, the log is hidden and a zone speed of 4 takes effect.
    axe->StepIfSet();
    axe->StepIfClear();
    Enter(cart);
    EXPECT_EQ(ox->speed, 1);
    EXPECT_FALSE(c->GetComponent<Collider>()->enabled());
    axe->StepIfSet();
    Enter(Place<TagEnterExitFlags>("walkerCreature: /Ox, zoneSpeed: 4"));
    EXPECT_EQ(ox->speed, 4);
    EXPECT_TRUE(c->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(log->gameObject()->activeSelf());
}

TEST_F(CreatureZoneTest, ACreatureRunsOnlyNearThePlayer) {
    // The radius of a collider is scaled with its object. At a scale of 4 the expected radius of 8
    // reaches 32 in the world, so the zone has to divide by the scale.
    deer->transform()->SetLocalScale({4, 4, 4});
    const auto sphere = deer->gameObject()->AddComponent<SphereCollider>();
    const auto zone = deer->gameObject()->AddComponent<CreatureAwarenessZone>();
    RunFrames();
    EXPECT_EQ(sphere->radius(), 8);
    // With an empty list of objects the zone does nothing, not even for its own creature.
    Enter(zone);
    EXPECT_FALSE(deer->enabled());
    zone->objects = {a};
    Enter(zone);
    EXPECT_TRUE(deer->enabled() && deer->GetComponent<NavMeshAgent>()->enabled());
    Leave(zone);
    EXPECT_FALSE(deer->enabled() || a->activeSelf());
}

// The wolf is inactive, so its target changes only when the zone writes it. The player's own entry
// leaves it alone; the lure's entry sends it to B with the other idle, and the lure's exit gives
// back the target A that it had before.
TEST_F(CreatureZoneTest, ALureDrawsACreatureWhileItIsInside) {
    const auto wolf = Add("name: Wolf, active: false", "NavCreatureAI: {target: /A}")->GetComponent<NavCreatureAI>();
    const auto zone = Place<TagTriggerHooks>("creature: /Wolf, lureTarget: /B, lureIdleFlag: true, zoneDriven: true");
    Enter(zone);
    EXPECT_EQ(wolf->target, a->transform());
    Enter(zone, lureTag);
    EXPECT_TRUE(wolf->target == b->transform() && wolf->useAlternateIdle);
    Leave(zone, lureTag);
    EXPECT_TRUE(wolf->target == a->transform() && !wolf->useAlternateIdle);

    // Without zoneDriven no entry is needed: the wolf is on the new target C, and the lure leaving
    // does not take it off again.
    Leave(Place<TagTriggerHooks>("creature: /Wolf, lureTarget: /C"), lureTag);
    EXPECT_EQ(wolf->target, c->transform());
}

TEST_F(CreatureZoneTest, GatheredCreaturesGoBackToTheirCompanion) {
    // The link and the companion are set before the zone is placed, since its exit sends a linked
    // creature to its companion.
    deer->linkedToCompanion = true;
    deer->companion = c;
    const auto zone = Place<TeleportOnTag>("objects: [/A, /Deer]");
    // Placing the zone has already brought A from (101, 2, 3) to the zone's own place at the
    // origin.
    EXPECT_THAT(Position(a), IsNear(Vector3::zero));
    // The exit hides A, an ordinary object, while the deer gets its companion C as target. The
    // next entry shows A again.
    Leave(zone, arrivalTag);
    EXPECT_EQ(Shown(), "BC");
    EXPECT_EQ(deer->target, c->transform());
    Enter(zone, arrivalTag);
    EXPECT_EQ(Shown(), "ABC");
}

TEST_F(CreatureZoneTest, RetaggedObjectsAreRelocatedAtOnce) {
    Add("name: Ground, position: [0, -1, 0]", "BoxCollider: {size: [900, 1, 900]}, Terrain: {terrainData: {}}");
    Add("name: Spawner, position: [0, 5, 0]",
        "GroundSpawner: {enabled: false, anchor: ., root: /A, aheadDistance: 10, spread: 0}");
    // B carries the tag of a spawned object and hangs below A, which is both the spawner's root
    // and an entry of the zone's list. The null before A in that list has to be skipped.
    b->SetTag(spawnedObjectTag);
    b->transform()->SetParent(a->transform());
    const auto zone = Place<TagRetagger>("objects: [null, /A], spawnCentre: [2, 2, 2], spawner: /Spawner");
    Enter(zone);
    // The zone's spawnCentre arrives as the local scale of B in the same call, without a frame in
    // between.
    EXPECT_THAT(b->transform()->localScale(), IsNear(2, 2, 2));
    Leave(zone);
    EXPECT_EQ(a->tag(), retagExitTag);
}

TEST_F(CreatureZoneTest, TheChosenCompanionGetsItsOwnAgentEnabled) {
    const auto hare = AddCreature("Hare");
    // The registry's current choice is the hare, while useFirstProp asks for propA, the deer. The
    // test thus tells an agent taken from the chosen creature from one taken from the current one.
    Add("name: Chooser, active: false", "UnlockRegistry: {propA: /Deer, propB: /Hare, currentProp: /Hare}");
    Place<AttachSequence>(
        "levelChooser: /Chooser, useFirstProp: true, placementPoint: /A, followTarget: /B, walkSpeed: 4, stopShort: "
        "true");
    // The sequence takes several steps over time, so directly after the start the leash is not on
    // yet. ASSERT stops the test if it never comes, because the checks after it depend on a
    // finished sequence.
    EXPECT_FALSE(deer->leashEnabled);
    ASSERT_TRUE(RunUntil([&] { return deer->leashEnabled; }, 0.2f));
    EXPECT_TRUE(deer->GetComponent<NavMeshAgent>()->enabled());
    EXPECT_FALSE(hare->GetComponent<NavMeshAgent>()->enabled() || hare->gameObject()->activeSelf());
    EXPECT_EQ(deer->target, b->transform());
    EXPECT_EQ(deer->walkSpeed, 4);
    EXPECT_THAT(Position(deer), IsNear(Position(a)));
}

TEST_F(CreatureZoneTest, TheRiderIsSeatedOnTheRideThatSuitsTheModel) {
    const auto elk = Add("name: Elk, active: false", "Animator: {controller: animations/traveller/controller}");
    Add("name: Chooser, active: false", "UnlockRegistry: {firstRideObject: /C, secondRideObject: /Elk}");
    Place<AttachSequence>(
        "levelChooser: /Chooser, rideMode: true, placementPoint: /A, rider: /B, riderHeight: 2, animatorValue: true");
    // The rider B ends below the elk, the second ride, at the placement point A raised by
    // riderHeight: (101, 2 + 2, 3). The elk's animator is told as well, since animatorValue is
    // true.
    RunSeconds(0.4f);
    EXPECT_EQ(b->transform()->parent(), elk->transform());
    EXPECT_THAT(Position(b), IsNear(101, 4, 3));
    EXPECT_TRUE(elk->GetComponent<Animator>()->GetBool(attachAnimatorBool));
}

TEST_F(CreatureZoneTest, CreaturesAreRousedAndCalmed) {
    const auto hare = AddCreature("Hare");
    hare->linkedToCompanion = true;
    // A is hidden because of its name and B, an inactive child of the deer, is shown because of
    // its tag. Together they turn "AC" into "BC".
    a->SetName(hiddenObjectNameA);
    b->SetTag(markerChildTag);
    b->SetActive(false);
    b->transform()->SetParent(deer->transform());
    const auto alarm = Place<FindAndToggleByTag>("creatures: [/Deer, /Hare], value: true, applyAtStart: true");
    EXPECT_EQ(Shown(), "BC");
    // The hare is linked to a companion and so is treated the other way round: it wanders while
    // the deer is roused, and stops wandering when the deer is calmed.
    EXPECT_TRUE(deer->following && deer->provoked && !deer->wandering && hare->wandering);

    const auto calm = Place<SmallFieldScript>();
    calm->creatureSwitch = alarm;
    calm->Apply();
    EXPECT_TRUE(!deer->following && !deer->provoked && deer->wandering && !hare->wandering);

    deer->wanderActive = true;
    Place<CompanionJoiner>("companionCreature: /Deer, leaderObject: /C")->JoinCreature();
    EXPECT_TRUE(deer->isFollower && !deer->wanderActive && deer->target == c->transform());
}

TEST_F(CreatureZoneTest, AsManyGreetersComeOutAsThereAreTexts) {
    const auto greeter = Add("name: Greeter, active: false", "GreetingZone: {enabled: false, greetLine1: Hello}")
                             ->GetComponent<GreetingZone>();
    a->SetActive(false);
    c->SetActive(false);
    // Two texts call out the first two entries, the greeter and A, and C stays hidden, although
    // the list has three. A is no greeter and its placement point is null, and both have to be
    // tolerated.
    Add("name: Cast", "CreatureListHolder: {objectList: [/Greeter, /A, /C]}");
    Place<ActivateAndPlace>("creatureList: /Cast, greetingTexts: [North, South], placementPoints: [/B, null]");
    EXPECT_EQ(Shown(), "AB");
    EXPECT_THAT(Position(greeter), IsNear(Position(b)));
    EXPECT_EQ(greeter->greetLine2, "North");

    // Only the second line is replaced; the greeting from the scene text stays, hence "HelloEast".
    Place<SmallFieldScript6>("greetingZones: [/Greeter], secondTexts: [East]")->Apply();
    EXPECT_EQ(greeter->greetLine1 + greeter->greetLine2, "HelloEast");
}

// ---- Sound

TEST_F(CreatureZoneTest, SoundZonesPlayOnTheWayInAndOut) {
    const auto plain = Place<TagSoundTrigger>("sound: /A");
    // Leaving comes first, while the source is still silent, so that a sound started by the exit
    // could not hide behind one started by the entry.
    Leave(plain);
    EXPECT_FALSE(Sound(a)->isPlaying());
    Enter(plain);
    EXPECT_TRUE(Sound(a)->isPlaying());

    const auto roaming = Place<TagSoundTrigger2>("sound: /B, playOnExit: true, creature: /Deer");
    Enter(roaming);
    EXPECT_FALSE(Sound(b)->isPlaying());
    Leave(roaming);
    EXPECT_TRUE(Sound(b)->isPlaying());

    Enter(Place<TagSoundDestroy>("target: /C"));
    // The target goes about 3 seconds after the entry. A reference to a destroyed object tests as
    // false, which the last check uses.
    RunSeconds(2.9f);
    EXPECT_TRUE(c);
    RunSeconds(0.2f);
    EXPECT_FALSE(c);
}

TEST_F(ZoneTest, ALeverFlipsOnceInItsLockTime) {
    const auto lever = Place<TagSoundSequence>("stateObject: /A, offObject: /B, onObject: /C");
    // The first flip shows the state object A and the on object C and hides the off object B. The
    // entry 0.9 seconds later falls into the lock; had it counted, B alone would be shown. At 1.1
    // seconds the lock is over and the lever flips back.
    Enter(lever, switchTag);
    RunSeconds(0.9f);
    Enter(lever, switchTag);
    EXPECT_EQ(Shown(), "AC");
    RunSeconds(0.2f);
    Enter(lever, switchTag);
    EXPECT_EQ(Shown(), "B");
    EXPECT_TRUE(Sound(lever)->isPlaying());
}

TEST_F(ZoneTest, LinkedDialsSolveACombination) {
    AddObjects(R"(
        - name: Lock
          components:
            - CombinationCheck: {selectors: [./Left, ./Right], selectorIndices: [0, 0], revealObjects: [/A], revealActive: false}
          children:
            - name: Left
              components: [TagActivateWithSound: {options: [/B, /C], selectedIndex: 1, combinationCheck: ..}]
            - name: Right
              components: [TagActivateWithSound: {options: [/B, /C], linkedSelectors: [../Left], combinationCheck: ..}]
    )");
    const auto left = At<TagActivateWithSound>("Lock/Left"), right = At<TagActivateWithSound>("Lock/Right");
    // Left goes from 1 past the end of its two options to 0 while right is still at 0, so both
    // match [0, 0] and A is hidden. Then right goes to 1 and shows C in place of B. The match is
    // gone, but A stays hidden.
    Enter(right);
    EXPECT_EQ(Shown(), "C") << "the linked dial turns first, and for that moment both match";
    EXPECT_FALSE(right->combinationCheck->allMatch);

    // A lock marked as solved turns its dials to the right options by itself, so B is shown again,
    // and then puts both dials away.
    right->combinationCheck->presetSolved = true;
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), "B");
    EXPECT_FALSE(left->gameObject()->activeSelf() || right->gameObject()->activeSelf());
}

TEST_F(ZoneTest, MusicStartsAtOnceAndTheOldTrackFadesOutEvenIfThePlayerReturns) {
    Add("name: Music", "SoundSwitch: {tracks: [/A, /B, /C]}");
    const auto meadow = Place<MusicCrossFader>("trackSwitch: /Music, zoneMusicObject: /A");
    const auto wood = Place<MusicCrossFader>("trackSwitch: /Music, zoneMusicObject: /B");
    Enter(meadow);
    // B plays at full volume at once while A sinks over about 10 seconds: after 5 it is at half.
    Enter(wood);
    RunSeconds(5);
    EXPECT_THAT(Sound(a)->volume(), FloatNear(0.5f, 0.01f));
    EXPECT_EQ(Sound(b)->volume(), 1);
    // Coming back in the middle of the fade does not rescue A. The fade runs to its end and stops
    // the source, and only a later entry starts A again at full volume.
    Enter(meadow);
    RunSeconds(5.1f);
    EXPECT_FALSE(Sound(a)->isPlaying());
    Enter(meadow);
    EXPECT_TRUE(Sound(a)->isPlaying() && Sound(a)->volume() == 1);
}

TEST_F(ZoneTest, ASwitchPlaysOneTrackAndIgnoresOneThatIsGone) {
    const auto music = Place<SoundSwitch>("tracks: [/A, /B, /C]");
    music->PlayTrack(0);
    music->PlayTrack(1);
    EXPECT_FALSE(Sound(a)->isPlaying());
    DestroyImmediate(c);
    // The list still has a third place, but its object is destroyed, so the call changes nothing
    // and B plays on. An index past the end of the list is a different matter and throws.
    music->PlayTrack(2);
    EXPECT_TRUE(Sound(b)->isPlaying());
    EXPECT_THROW(music->PlayTrack(3), IndexError);
}

TEST_F(ZoneTest, SoundPlayersTuneAndVaryTheirSources) {
    Place<AudioSourceSetup>("soundObject: /A, volume: 0.5, pitch: 2, loop: false");
    EXPECT_TRUE(Sound(a)->volume() == 0.5f && Sound(a)->pitch == 2 && !Sound(a)->loop);

    const auto varied = Place<RandomPitchPlay>();
    varied->PlayVaried();
    // The range alone would also hold for a pitch that was never touched, so the pitch must differ
    // from 1 as well.
    EXPECT_THAT(Sound(varied)->pitch, testing::AllOf(FloatNear(1, 0.05f), testing::Ne(1)));

    const auto sets = Add("name: Sets", "ClipSetHolder: {firstSet: [sounds/birds/owl], secondSet: [sounds/birds/crow]}")
                          ->GetComponent<ClipSetHolder>();
    const auto voice = Place<RandomClipPlayer2>("clipSets: /Sets");
    voice->PlayRandomClip();
    // With useSecondSet off the call starts nothing, though the first set has a clip.
    EXPECT_FALSE(Sound(voice)->isPlaying());
    voice->useSecondSet = true;
    voice->PlayRandomClip();
    EXPECT_EQ(Sound(voice)->clip(), sets->secondSet[0]);

    WriteContent("prefabs/print.yaml", "{name: Print, tag: Print, rotation: [0, 30, 0]}");
    // The spawned object takes its place from B but keeps the rotation of its prefab, 30 degrees
    // about y. The pitch is varied around basePitch on C, the sound object, and not on the
    // spawner.
    Place<SpawnSoundAtPoint>("pointA: /A, pointB: /B, prefab: prefabs/print, soundObject: /C, basePitch: 3")
        ->SpawnAtB();
    const Ref<GameObject> print = GameObject::FindWithTag("Print");
    EXPECT_THAT(Position(print), IsNear(Position(b)));
    EXPECT_THAT(print->transform()->eulerAngles(), IsNear(0, 30, 0));
    EXPECT_THAT(Sound(c)->pitch, FloatNear(3, 0.05f));
}

// ---- The avatar and its camera

/// The player's prefabs, held still so that only the zones change them.
class AvatarZoneTest : public ZoneTest {
protected:
    AvatarZoneTest() {
        AddObjects(PlayerWithItsRig());
        // The frame lets the player start before its walker, rig and boom are read from it. Only
        // then are all four switched off; their own updates would otherwise overwrite what the
        // zones set.
        RunFrames();
        avatar = At<PlayerAvatarController>("Player");
        walker = avatar->walker;
        rig = avatar->cameraRig;
        boom = avatar->cameraBoom;
        for (const auto& part : List<Ref<Behaviour>>{avatar, walker, rig, boom}) part->SetEnabled(false);
    }

    // Both rings start hidden and the meter's own arc starts at 0. The meter is inactive and takes
    // ringA and ringB from the two ring objects when it is first activated.
    Ref<DrainMeter> AddMeter() {
        Add("name: Outer, active: false", "SectorMeshBuilder: {enabled: false}");
        return Add("name: Meter, active: false", R"(SectorMeshBuilder: {enabled: false, arcAngle: 0},
            DrainMeter: {avatar: /Player, ringAObject: ., ringBObject: /Outer, fullMarker: /A})")
            ->GetComponent<DrainMeter>();
    }
    // The two camera values that the view zones change, put into one vector so that a single
    // comparison covers both.
    Vector2 View() const { return {rig->baseHeight, boom->distance}; }

    static constexpr std::string_view viewSettings = "rig: /Camera Rig, boom: /Camera Rig/Boom, avatar: /Player";

    Ref<PlayerAvatarController> avatar;
    Ref<AvatarMovementController> walker;
    Ref<FollowCameraRig> rig;
    Ref<CameraCollisionFollow> boom;
};

TEST_F(AvatarZoneTest, FlagsHoldWhileThePlayerIsInside) {
    const auto dive = Place<DiveZone>("walker: /Player, rig: /Camera Rig");
    // The second part is a reference to the live flag, so the loop sees what the zone has just
    // written. The dive zone stands here twice because it sets one flag on the walker and another
    // on the rig.
    const std::pair<Ref<Component>, const bool&> cases[] = {
        {Place<TagFindTrigger>("active: true"), walker->slowA},
        {Place<TagTransformTrigger>("avatar: /Player"), avatar->faceStrikeTarget},
        {Place<TagEnterExitFlags2>("rig: /Camera Rig"), rig->smoothBlock},
        {dive, walker->diving},
        {dive, rig->autoPitchBlockB},
    };
    for (const auto& [zone, flag] : cases) {
        SCOPED_TRACE(zone->DebugName());
        Enter(zone);
        EXPECT_TRUE(flag);
        Leave(zone);
        EXPECT_FALSE(flag);
    }
}

TEST_F(AvatarZoneTest, NothingLingersAfterASlowZoneOrADive) {
    const auto mud = Place<TagFindTrigger>("active: true");
    Enter(mud);
    // No exit message follows when a zone is switched off around the player, so the zone has to
    // take the slowness back as it is disabled.
    mud->gameObject()->SetActive(false);
    EXPECT_FALSE(walker->slowA);

    avatar->transform()->SetEulerAngles({0, 70, 0});
    // The model is tilted against the avatar. Leaving the water straightens it relative to the
    // avatar, whose own turn of 70 degrees is not touched.
    walker->currentModel->transform()->SetLocalEulerAngles({30, 0, 20});
    Leave(Place<DiveZone>("walker: /Player, rig: /Camera Rig"));
    EXPECT_THAT(walker->currentModel->transform()->localRotation(), IsNear(Quaternion::identity));
}

TEST_F(AvatarZoneTest, SomeZonesDependOnFlight) {
    const auto swap =
        Place<TagEnableTrigger3>("behaviourA: /A:BoxCollider, behaviourB: /B:BoxCollider, avatar: /Player");
    const auto perch = Place<TagTimedActivate>("objects: [/C], value: false, requireFirstFlyForm: true");
    const auto landing = Place<TagObjectTrigger>("avatar: /Player, anchorObject: /A");
    // These zones look at who enters, so the avatar itself takes the visitor's part. Enter tags it
    // for the call and leaves it untagged afterwards.
    visitor = avatar->gameObject();
    Enter(perch);
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "ABC");

    // Flying in the first form is what the perch asks for, so C is hidden now. The swap zone on
    // the other hand does nothing in flight, and A's collider stays on until the landing zone has
    // ended the flight.
    avatar->flying = true;
    avatar->flyModel1->SetActive(true);
    Enter(perch);
    Enter(swap);
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "AB");
    EXPECT_TRUE(a->GetComponent<Collider>()->enabled());
    Enter(landing);
    Enter(swap);
    EXPECT_FALSE(a->GetComponent<Collider>()->enabled());
}

TEST_F(AvatarZoneTest, ZonesAimTheCameraAndShowTheSticks) {
    const auto sight = Place<TagEnableTrigger>("lookAt: /Player, entryTarget: /A, exitTarget: /B");
    Enter(sight);
    EXPECT_TRUE(sight->lookAt->enabled() && sight->lookAt->target == a->transform());
    Leave(sight);
    EXPECT_TRUE(!sight->lookAt->enabled() && sight->lookAt->target == b->transform());

    // The first zone lacks zoneMode and is never entered, and still the rig ends at 2. The second
    // one sets 5 while the visitor is inside and returns the rig to the 2 that it found.
    Leave(Place<TagFlag3>("rig: /Camera Rig, heightOffset: 2"));
    const auto rise = Place<TagFlag3>("rig: /Camera Rig, heightOffset: 5, zoneMode: true");
    Enter(rise);
    EXPECT_EQ(rig->heightOffset, 5);
    Leave(rise);
    EXPECT_EQ(rig->heightOffset, 2);

    const auto stick = Add("name: Stick, active: false", "TouchThumbstick")->GetComponent<TouchThumbstick>();
    Enter(Place<TagComponentSwitch>("stickObjectA: /Stick, stickObjectB: /HUD/Thumbstick, value: true"));
    EXPECT_TRUE(stick->baseAlwaysVisible && stick->knobAlwaysVisible);
}

TEST_F(AvatarZoneTest, AWideViewIsUndoneUnlessAFormHasTakenOver) {
    const Vector2 usual = View(), wide{10, -14};
    const auto zone = Place<TagSoundTrigger3>(viewSettings);
    avatar->formHudShown = true;
    // An entry with another tag still clears the form's display, although it does not change the
    // view. In ranged mode even the player's entry leaves the view as it was.
    Enter(zone, "Deer");
    EXPECT_FALSE(avatar->formHudShown);
    avatar->actionMode = rangedMode;
    Enter(zone);
    EXPECT_EQ(View(), usual);

    avatar->actionMode = meleeMode;
    Enter(zone);
    EXPECT_EQ(View(), wide);
    Leave(zone);
    EXPECT_EQ(View(), usual);
    Enter(zone);
    // A form that takes over while the player is inside has a view of its own, so the exit does
    // not restore the saved one; it just clears the flag.
    avatar->formHudShown = true;
    Leave(zone);
    EXPECT_EQ(View(), wide);
    EXPECT_FALSE(avatar->formHudShown);
}

TEST_F(AvatarZoneTest, ARidersViewIsSavedAtEveryEntry) {
    const Vector2 usual = View(), wide{10, -14};
    const auto zone = Place<TagMultiTrigger>(viewSettings);
    Leave(zone);
    Enter(zone);
    EXPECT_EQ(View(), usual);
    avatar->legacyAnimationModel = true;
    // The first entry saves the usual view and widens it, and the second saves the wide view over
    // it. The exit then restores (10, -14), so the view remains wide.
    Enter(zone);
    Enter(zone);
    Leave(zone);
    EXPECT_EQ(View(), wide);
}

TEST_F(AvatarZoneTest, DefeatComesAtStartOrOnEntry) {
    const auto pit = Place<DefeatZone>("avatar: /Player, zoneMode: true");
    EXPECT_FALSE(avatar->defeated);
    Enter(pit);
    // Reading and clearing the flag in one step lets the second zone, which has no zoneMode and
    // acts at its start, begin with an avatar that is not defeated.
    EXPECT_TRUE(std::exchange(avatar->defeated, false));
    Place<DefeatZone>("avatar: /Player");
    EXPECT_TRUE(avatar->defeated);
}

TEST_F(AvatarZoneTest, MountingHandsThePlayerToTheFollower) {
    const auto follower = Add("name: Follower", "FollowAndLookAt: {enabled: false}")->GetComponent<FollowAndLookAt>();
    const auto stop =
        Place<TagAnimatorSound>("walker: /Player, follower: /Follower, seat: /A, mountObject: /B, lookObject: /C");
    Enter(stop);
    EXPECT_TRUE(follower->enabled() && follower->lookTarget == c && Sound(b)->isPlaying());
    EXPECT_TRUE(walker->animator->GetBool(rideAnimatorBool));
    stop->dismountOnEntry = true;
    Enter(stop);
    EXPECT_TRUE(walker->enabled() && !follower->enabled() && !Sound(b)->isPlaying());
    // Getting off places the seat A one above the mount object B at (204, 5, 6), and C ends two
    // above its first place at (307, 8, 9).
    EXPECT_THAT(Position(a), IsNear(204, 6, 6));
    EXPECT_THAT(Position(c), IsNear(307, 10, 9));
}

TEST_F(AvatarZoneTest, AMeterRisesInsideItsZoneAndLingersAfterwards) {
    const auto meter = AddMeter();
    const auto zone = Place<MeterFillZone>("meterObject: /Meter");
    Enter(zone, "Deer");
    EXPECT_FALSE(meter->gameObject()->activeSelf() || meter->meterRising);
    Enter(zone);
    RunFrames(10);
    Leave(zone);
    // Two seconds outside add nothing to the arc. With arcSteps at 0 the next entry then shows
    // that it goes on from 17 and does not start anew.
    RunSeconds(2);
    EXPECT_EQ(meter->ringA->arcAngle, 17);
    zone->arcSteps = 0;
    Enter(zone);
    EXPECT_EQ(meter->ringA->arcAngle, 17);
    // The countdown of the first exit, about 3 seconds, would run out during this stay. It must
    // not hide the meter, which is still there 2.9 seconds after the second exit.
    RunSeconds(2);
    Leave(zone);
    RunSeconds(2.9f);
    EXPECT_TRUE(meter->gameObject()->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(meter->gameObject()->activeSelf());
}

TEST_F(AvatarZoneTest, AFullMeterDrainsTheAvatarUntilItSuccumbs) {
    const auto meter = AddMeter();
    // The spared pass comes first because it leaves defeated false for the other one. The second
    // pass counts the same 360 frames from the beginning, so the end of the first also has to
    // empty the ring.
    for (const bool spared : {true, false}) {
        avatar->undefeatable = spared;
        meter->meterRising = true;
        meter->gameObject()->SetActive(true);
        // The arc rises by 1 in each frame. At 360 the meter is not yet taken as full; the drain
        // of 0.2 starts one frame later, and one more frame gives 362.
        RunFrames(360);
        EXPECT_EQ(avatar->ringDrainPerFrame, 0);
        RunFrames();
        EXPECT_EQ(avatar->ringDrainPerFrame, 0.2f);
        RunFrames();
        EXPECT_EQ(meter->ringA->arcAngle, 362) << "a full meter goes on rising until it is reset";
        // This is low enough for the avatar to succumb in the next frame. Its ring is then
        // refilled to 360 and the meter, the outer ring and the marker A are hidden, whether it
        // was defeated or spared.
        avatar->ringAngle = 10.9f;
        RunFrames();
        EXPECT_EQ(avatar->defeated, !spared);
        EXPECT_EQ(avatar->ringAngle, 360);
        EXPECT_FALSE(meter->gameObject()->activeSelf() || At("Outer")->activeSelf() || a->activeSelf());
    }
}

TEST_F(AvatarZoneTest, AMeterSwitchMakesTheMeterHarmlessOrEmpty) {
    const auto meter = AddMeter();
    const auto lever = Place<MeterSwitch>("playerAvatar: /Player, meter: /Meter, meterRing: /Meter, extraObject: /B");
    for (const bool drainOn : {false, true}) {
        lever->drainOn = drainOn;
        lever->ApplyMeterMode();
        EXPECT_EQ(avatar->ringDrainFactor, drainOn ? 1 : 0);
        EXPECT_EQ(lever->meterRing->arcAngle, drainOn ? 0 : 360);
        // The full flag, the meter and the extra object B are all on when the drain is off, and
        // off when it is on.
        for (const bool state : {meter->meterFull, meter->gameObject()->activeSelf(), b->activeSelf()})
            EXPECT_NE(state, drainOn);
    }
}

TEST_F(AvatarZoneTest, AWhirlpoolPullsHarderNearItsCentreAndThenDefeats) {
    // A starts 20 behind B, so the speed is 10 / 20 = 0.5, and the frame that Place runs moves it
    // by 0.5 / 60 from z = -14.
    a->transform()->SetPosition(Position(b) + Vector3::back * 20);
    const auto pool = Place<PanelFadeMover>(R"(mover: /A, moveTarget: /B, moverCollider: /A, moverBaseSpeed: 10,
        scaleSpeedByDistance: true, playerAvatar: /Player, arrivalGroup: /Menu, pausedBehaviour: /C:BoxCollider)");
    EXPECT_FLOAT_EQ(pool->moverSpeed, 0.5f);
    EXPECT_THAT(Position(a), IsNear(204, 5, -14 + 0.5f / 60));
    EXPECT_TRUE(pool->moverCollider->enabled());

    // At distance 0 the quotient has no limit, so the speed is held at 100. The collider is off
    // this close, but with no arrivalDistance given even a distance of 0 is not an arrival.
    a->transform()->SetPosition(Position(b));
    RunFrames();
    EXPECT_EQ(pool->moverSpeed, 100);
    EXPECT_FALSE(pool->moverCollider->enabled() || avatar->defeated);

    // Now the mover counts as arrived. After 1.5 seconds the panel is half faded and the speed
    // factor is raised to 32 for the pause.
    pool->arrivalDistance = 1;
    RunSeconds(1.5f);
    EXPECT_TRUE(avatar->defeated && !pool->pausedBehaviour->enabled());
    EXPECT_NEAR(pool->arrivalGroup->alpha, 0.5f, 0.02f);
    EXPECT_EQ(pool->moverSpeedFactor, 32);
    // Back at 0, so that the mover, which still sits on its target, does not arrive a second time
    // once the pause ends and everything is put back.
    pool->arrivalDistance = 0;
    RunSeconds(3.7f);
    EXPECT_TRUE(!pool->arrived && pool->pausedBehaviour->enabled());
    EXPECT_EQ(pool->arrivalGroup->alpha, 0);
    EXPECT_EQ(pool->moverSpeedFactor, 1);
}

// With no strength to scale, a mover that sits on its target has a speed of 0, where 0 / 0 would make its place NaN.
TEST_F(ZoneTest, AWhirlpoolWithoutStrengthLeavesWhatSitsAtItsCentre) {
    a->transform()->SetPosition(Position(b));
    const auto pool = Place<PanelFadeMover>("mover: /A, moveTarget: /B, moverCollider: /A, scaleSpeedByDistance: true");
    RunFrames();
    EXPECT_EQ(pool->moverSpeed, 0);
    EXPECT_THAT(Position(a), IsNear(Position(b)));
}

TEST_F(AvatarZoneTest, FootstepsFollowTheGround) {
    const auto feet = Place<RandomClipPlayer>(R"(avatar: /Player, volume: 0.5,
        clips: [sounds/birds/owl, sounds/birds/crow, sounds/birds/gull], alternateClips: [sounds/water/splash])");
    avatar->dustUnderModel = true;
    // The choice of clip is random among the ordinary ones, so ten steps make it unlikely that one
    // of them slips through unseen.
    for (int step = 0; step < 10; ++step) {
        feet->PlayRandomClip();
        EXPECT_EQ(Sound(feet)->clip(), feet->alternateClips[0]);
    }
    EXPECT_EQ(Sound(feet)->volume(), 0.5f);
}

TEST_F(AvatarZoneTest, TheRangedButtonsToggleTheModeAndFireWhatIsDue) {
    const auto toggle = Place<RangedModeToggle>("avatar: /Player");
    toggle->ToggleRangedMode();
    EXPECT_EQ(avatar->actionMode, rangedMode);

    const auto button = Place<RangedActionButton>("avatar: /Player");
    // A strike that is under way but not spent has nothing due yet, so the button must not fire;
    // once it is spent, the same button does.
    avatar->strikeInProgress = true;
    button->RangedAction();
    EXPECT_EQ(avatar->shotGuard, 0);
    avatar->strikeSpent = true;
    button->RangedAction();
    EXPECT_EQ(avatar->shotGuard, 1);

    toggle->ToggleRangedMode();
    EXPECT_EQ(avatar->actionMode, meleeMode);
}

TEST_F(AvatarZoneTest, EachSetterWritesItsSettingsIntoItsTarget) {
    Add("name: Follower", "FollowPosition2: {target: /A}");
    Add("name: Herd, active: false", "HerdAnimationTrigger");
    Add("name: Beast, active: false", "NavCreatureAI2");
    Place<SmallFlagScript>("boom: /Camera Rig/Boom, boomTarget: /A, boomDistance: 7")->Apply();
    EXPECT_EQ(std::pair(boom->target, boom->distance), std::pair(a->transform(), 7.0f));
    Place<SmallFieldScript2>("boom: /Camera Rig/Boom, closestDistance: -5")->Apply();
    EXPECT_EQ(boom->closestDistance, -5);
    Place<CompanionSetter>("avatar: /Player, companionObject: /B")->Apply();
    EXPECT_EQ(avatar->companionA, b);
    const auto follower = At<FollowPosition2>("Follower");
    // This setter names no target and gives the follower its own transform in place of A.
    const auto reference = Place<SmallRefScript>("follower: /Follower");
    reference->Apply();
    EXPECT_EQ(follower->targetTransform, reference->transform());
    Place<HerdSilenceSetter>("herdTrigger: /Herd, silenceFlag: true")->Apply();
    EXPECT_TRUE(At<HerdAnimationTrigger>("Herd")->stopSounds);
    Place<SmallFieldScript8>("creature: /Beast, runSpeed: 7, followTarget: /C")->Apply();
    const auto beast = At<NavCreatureAI2>("Beast");
    EXPECT_EQ(std::pair(beast->runSpeed, beast->target), std::pair(7.0f, c->transform()));

    // The menu scene that a setter names is the one that the menu then loads.
    Place<SmallFieldScript4>("optionsMenu: /Menu, menuSceneName: demos/backdrop")->Apply();
    At<MainMenuOptions>("Menu")->LoadMenuScene();
    RunFrames(2);
    EXPECT_EQ(Application::loadedLevelName(), "demos/backdrop");
}

TEST_F(AvatarZoneTest, SettersLeaveAloneWhatTheyAreNotGiven) {
    // No drainFactor is given, so the factor remains 1. The next setter gives one but no
    // undefeatable, and that flag is switched off again.
    Place<SmallFieldScript3>("avatar: /Player, undefeatable: true")->Apply();
    EXPECT_TRUE(avatar->undefeatable && avatar->ringDrainFactor == 1);
    Place<SmallFieldScript3>("avatar: /Player, drainFactor: 0")->Apply();
    EXPECT_TRUE(!avatar->undefeatable && avatar->ringDrainFactor == 0);
    // A setter without any settings has no target, and Apply has to get through all the same.
    Place<SmallCheckScript2>()->Apply();

    const auto toggle = Place<BehaviourToggle>("behaviour: /A:BoxCollider, applyOnSecond: false");
    toggle->ApplyFirst();
    // ApplyFirst has switched the collider off, and the second call, barred by its setting, must
    // not change that.
    toggle->ApplySecond();
    EXPECT_FALSE(toggle->behaviour->enabled());

    Add("name: Comet, active: false", "TranslatorCopy, OrbitCameraByAxes: {target: /B}");
    // No orbit target is named here, so the B from Comet's own settings has to survive while the
    // object is activated.
    const auto view = Place<ViewSettingsWriter>("rateComponent: /Comet, orbitComponent: /Comet");
    view->ApplyViewSettings();
    EXPECT_TRUE(At("Comet")->activeSelf() && view->orbitComponent->target == b->transform());
    EXPECT_THAT(view->rateComponent->velocity, IsNear(0, 0, 16));

    // A thousandth of -1499 is -1.499, and the -1 shows that it is not rounded down to -2.
    EXPECT_EQ(Place<SmallFieldScript5>("value: -1499")->ScaledValue(), -1);
    // Names are compared in exact case, and an empty list matches nothing.
    EXPECT_TRUE(Place<StringMatchFlag2>("names: [Owl, Fox]")->Contains("Fox"));
    EXPECT_FALSE(Place<StringMatchFlag2>("names: [Owl, Fox]")->Contains("fox"));
    EXPECT_FALSE(Place<StringMatchFlag2>("names: []")->Contains(""));
}

}  // namespace
}  // namespace orvenfold
