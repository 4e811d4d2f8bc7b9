/*
 * Plays short scenes with herds, greetings, spawners and movers and checks what the player would
 * see or hear. The tests build their objects from text, then send a tagged visitor into or out of
 * a zone, move something or call a component directly, and let time pass where the effect needs
 * it. Fields that a test sets before its first RunFrames are in place when the new objects run
 * their first frame. Where frames are counted, 60 of them make a second.
 */
#include "creature_test.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/creatures/greeting_zone.h"
#include "game/creatures/ground_placers.h"
#include "game/creatures/herd_zones.h"
#include "game/creatures/movers/carried_companion.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/wildlife/wing_flapper.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/scene_behaviours/motion/bobbing.h"

namespace orvenfold {
namespace {

class HerdTest : public CreatureTest {
protected:
    HerdTest() {
        // Murmur loops from the start while Answer waits to be started, so a change in either is
        // the work of the zones. The volume of 0.2 lets a test tell a sound brought back at full
        // volume from one left as it was.
        AddObjects(R"(
          - {name: Herd, prefab: prefabs/creatures/herd}
          - {name: Murmur, components: [AudioSource: {clip: sounds/weather/wind, loop: true, volume: 0.2}]}
          - {name: Answer, components: [AudioSource: {clip: sounds/weather/wind, playOnAwake: false}]}
          - {name: Field, components: [HerdAnimationStop: {herd: /Herd, soundObjects: [/Murmur], soundObject: /Murmur}]}
        )");
    }

    bool IsSounding(std::string_view path) { return At<AudioSource>(path)->isPlaying(); }
    bool RamIsWatching() { return At<SmoothLookAtTarget3>("Herd/Ram")->enabled(); }
};

TEST_F(HerdTest, LooksUpOutOfStepAndGrazesAgainThoughThePlayerHasFlownOff) {
    const auto herd = At<HerdAnimationTrigger>("Herd");
    herd->stopZone = At<HerdAnimationStop>("Field");
    herd->afterSound = At("Answer");
    RunFrames();
    Enter("Herd", playerTag);
    EXPECT_TRUE(player->inHerd && RamIsWatching());
    EXPECT_TRUE(IsSounding("Murmur"));
    EXPECT_NE(At<Animation>("Herd/Ram")->State(herdClip).time, At<Animation>("Herd/Ewe")->State(herdClip).time);

    // No time passes between Enter and Leave, so the waits of 5.9 and 0.6 seconds place the end of
    // the clip between 5.9 and 6.5 seconds after both: leaving does not cut it short. With the
    // model hidden the crickets are off and Answer stays silent;
    // FallsSilentThenCallsAndResumesWhenThePlayerLeaves, which leaves the model shown, expects the
    // opposite.
    At("Player/Model")->SetActive(false);
    Leave("Herd", playerTag);
    EXPECT_FALSE(player->inHerd || At("Herd/Crickets")->activeSelf());
    RunSeconds(5.9f);
    EXPECT_TRUE(Shows("Herd/Ram", herdClip));
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("Herd/Ram", herdSecondAfterClip) && !RamIsWatching());
    EXPECT_FALSE(IsSounding("Answer"));

    // Field had no Enter before this: its leave alone stops the herd it was given.
    Leave("Field", playerTag);
    EXPECT_FALSE(At<Animation>("Herd/Ram")->isPlaying());
}

TEST_F(HerdTest, FallsSilentThenCallsAndResumesWhenThePlayerLeaves) {
    const auto herd = At<HerdAnimationTrigger>("Herd");
    herd->stopSounds = true;
    herd->stopZone = At<HerdAnimationStop>("Field");
    herd->afterSound = At("Answer");
    RunFrames();
    Enter("Herd", playerTag);
    EXPECT_FALSE(IsSounding("Murmur"));
    RunSeconds(6.5f);
    EXPECT_TRUE(IsSounding("Answer") && Shows("Herd/Ram", herdAfterClip));
    Leave("Herd", playerTag);
    EXPECT_TRUE(IsSounding("Murmur") && At("Herd/Crickets")->activeSelf());
    // The sound resumes at full volume, not at the 0.2 it had before.
    EXPECT_EQ(At<AudioSource>("Murmur")->volume(), 1);
}

TEST_F(HerdTest, HandsAnObjectOverAndBack) {
    AddObjects(R"(
      - {name: Bell, position: [3, 3, 3]}
      - name: Fold
        components:
          - AudioSource
          - HerdAnimationAndAttach: {player: /Player, animals: [/Herd/Ram], stopOnEnter: /Murmur, afterSound: /Answer,
              exitSound: ., hideOnEnter: /Field, attachObject: /Bell, enterHolder: /Player, exitHolder: /Camera}
    )");
    Enter("Fold", playerTag);
    RunSeconds(6.5f);
    // The path finds Bell only as a child of Player, and since Bell began at 3, 3, 3, equal
    // positions show that it was also moved onto its holder.
    EXPECT_EQ(PositionOf("Player/Bell"), PositionOf("Player"));
    EXPECT_TRUE(!IsSounding("Murmur") && Shows("Herd/Ram", herdAfterClip));
    Leave("Fold", playerTag);
    EXPECT_EQ(PositionOf("Camera/Bell"), PositionOf("Camera"));
}

TEST_F(CreatureTest, AGreetingShowsOnceUntilThePlayerLeavesAndTheLaterFadeWins) {
    AddObjects(R"(
      - {name: Speech, prefab: prefabs/creatures/speech}
      - {name: Compass, tag: GreetingHide, components: [ClipSetHolder: {secondSet: [sounds/animals/bark]}]}
      - name: Hare
        prefab: prefabs/creatures/greeter
        components: [GreetingZone: {greetLine1: Hello, slowPlayer: true, soundSet: /Compass, useSecondSoundSet: true}]
    )");
    const auto card = At<CanvasGroup>("Speech/Card");
    RunFrames();
    Enter("Hare", playerTag);
    // This wording must not appear: a second entry without a leave in between is ignored.
    At<GreetingZone>("Hare")->greetLine1 = "Again";
    Enter("Hare", playerTag);
    // After 14 frames, about 0.23 seconds, the card is half faded in, so the leave below
    // interrupts that fade. If the fade-in ran on, it would lift alpha from 0 again.
    RunFrames(14);
    EXPECT_EQ(At<Text>("Speech/Card/First Line")->text, "Hello");
    EXPECT_NEAR(card->alpha, 0.5f, 0.04f);
    EXPECT_TRUE(player->walker->slowA && !At("Compass")->activeSelf() && Shows("Hare", "greet"));
    EXPECT_EQ(At<AudioSource>("Hare")->clip(), Resources::Load<AudioClip>("sounds/animals/bark"));

    Leave("Hare", playerTag);
    RunSeconds(0.6f);
    EXPECT_EQ(card->alpha, 0);
    EXPECT_TRUE(!player->walker->slowA && At("Compass")->activeSelf() && Shows("Hare", "idle"));

    Enter("Hare", playerTag);
    // No leave is sent here, so the zone has to undo the slowing and bring Compass back as it is
    // switched off, or both effects would last.
    At("Hare")->SetActive(false);
    EXPECT_TRUE(!player->walker->slowA && At("Compass")->activeSelf());
}

/// Notes, as its object is hidden, what its `Text` says, and as it is shown again, whether a sound is playing.
class PanelWitness : public MonoBehaviour {
public:
    Ref<AudioSource> sound;
    std::vector<std::string> textsOnHide;
    std::vector<bool> soundingOnShow;

    REFLECT(PanelWitness, MonoBehaviour, sound)

private:
    void OnDisable() { textsOnHide.push_back(GetComponent<Text>()->text); }
    void OnEnable() {
        // AddComponent enables the witness before the test can set the sound, so that first call
        // has to record nothing.
        if (sound) soundingOnShow.push_back(sound->isPlaying());
    }
};

REGISTER(PanelWitness)

// A greeting empties its lines before it hides its first panel to show it again, and sounds before the panel shows.
TEST_F(CreatureTest, AGreetingEmptiesItsLinesAndSoundsBeforeItsPanelShows) {
    AddObjects(R"(
      - {name: Speech, prefab: prefabs/creatures/speech}
      - {name: Hare, prefab: prefabs/creatures/greeter}
    )");
    const auto witness = At("Speech/Card/First Line")->AddComponent<PanelWitness>();
    witness->sound = At<AudioSource>("Hare");
    RunFrames();
    // With words left in the line, an empty text at the hide can only come from the greeting
    // clearing it first.
    At<Text>("Speech/Card/First Line")->text = "Left over";
    At<Text>("Speech/Card/Second Line")->text = "Left over";

    Enter("Hare", playerTag);
    EXPECT_THAT(witness->textsOnHide, testing::ElementsAre(""));
    EXPECT_THAT(witness->soundingOnShow, testing::ElementsAre(true));
    EXPECT_EQ(At<Text>("Speech/Card/First Line")->text, "Good day, traveller!");
    EXPECT_EQ(At<Text>("Speech/Card/Second Line")->text, "");
}

TEST_F(CreatureTest, AOnePanelGreetingShowsItsObjectInsteadOfTheSecondLine) {
    AddObjects(R"(
      - {name: Speech, prefab: prefabs/creatures/speech}
      - {name: Sign, active: false}
      - name: Hare
        prefab: prefabs/creatures/greeter
        components: [GreetingZone: {secondPanel: false, showOnEnter: /Sign, silent: true}]
    )");
    RunFrames();
    Enter("Hare", playerTag);
    EXPECT_TRUE(At("Sign")->activeSelf() && At("Speech/Card/First Line")->activeSelf());
    EXPECT_FALSE(At("Speech/Card/Second Line")->activeSelf() || At<AudioSource>("Hare")->isPlaying());
    Leave("Hare", playerTag);
    EXPECT_FALSE(At("Sign")->activeSelf());
}

TEST_F(CreatureTest, AGroundSpawnerKeepsItsPopulationAroundAndAhead) {
    AddObjects(R"(
      - name: Flora
        children:
          - {name: Group, tag: SpawnGroup, children: [{name: Fern, tag: SpawnedObject, components: [BoxCollider]}]}
          - {name: Loose, tag: SpawnedObject}
      - name: Spawner
        position: [0, 8, 0]
        components: [SphereCollider: {isTrigger: true}, GroundSpawner: {anchor: ., root: /Flora, scale: [2, 2, 2], initialSpread: 60}]
    )");
    const Ref<Transform> fern = At("Flora/Group/Fern")->transform();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(At<SphereCollider>("Spawner")->radius(), 51.2f);
    EXPECT_NEAR(fern->position().y, ground, 0.01f);
    EXPECT_EQ(fern->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(PositionOf("Flora/Loose"), PositionOf("Spawner"));

    // A jump of 120 is more than twice the radius of 51.2, so Fern has to be fetched. The spawner
    // is unturned and faces along z, so the new place is 32 ahead, give or take 16: x from 104 to
    // 136, z from 16 to 48.
    Put("Spawner", {120, 8, 0});
    RunFrames(3);
    EXPECT_NEAR(fern->position().x, 120, 16);
    EXPECT_NEAR(fern->position().z, 32, 16);

    Put("Spawner", {-120, 8, 0});
    // Nothing runs between these calls and their checks, so they must move and scale the members
    // themselves.
    At<GroundSpawner>("Spawner")->relocateFar();
    EXPECT_NEAR(fern->position().x, -120, 16);
    At<GroundSpawner>("Spawner")->setScale(3);
    EXPECT_EQ(At("Flora/Loose")->transform()->localScale(), Vector3(3, 3, 3));
}

// Over ground that is no terrain, a placed member comes down onto what the ray hit before the missing terrain is
// asked for its height; the error leaves it unturned and unscaled.
TEST_F(CreatureTest, AGroundSpawnerWithoutATerrainLeavesAMemberWhereItsRayHit) {
    AddObjects(R"(
      - {name: Deck, position: [0, 2, 0], components: [BoxCollider: {size: [400, 1, 400]}]}
      - name: Flora
        children: [{name: Group, tag: SpawnGroup, children: [{name: Fern, tag: SpawnedObject, scale: 0.5}]}]
      - name: Spawner
        position: [0, 8, 0]
        components: [SphereCollider: {isTrigger: true}, GroundSpawner: {anchor: ., root: /Flora, scale: [2, 2, 2]}]
    )");
    At("Ground")->SetActive(false);
    const auto spawner = At<GroundSpawner>("Spawner");
    const Ref<Transform> fern = At("Flora/Group/Fern")->transform();
    EXPECT_THROW(spawner->place(fern->gameObject(), true), NullReferenceError);
    // Deck is centred at 2 and is 1 high, which puts its top at 2.5.
    EXPECT_NEAR(fern->position().y, 2.5f, 0.01f);
    EXPECT_NEAR(fern->position().x, 0, 16);
    EXPECT_EQ(fern->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(CreatureTest, ARandomPlacerGoesHighOverGroundOrBackToItsLastPlace) {
    // Plain is centred at 750 and 1500 across, so it lies under x and z from 0 to 1500.
    AddObjects(R"(
      - {name: Plain, position: [750, 50, 750], components: [BoxCollider: {size: [1500, 1, 1500]}]}
      - {name: Cloud, components: [RandomGroundPlacer]}
    )");
    Enter("Cloud", respawnTag);
    const Vector3 place = PositionOf("Cloud");
    EXPECT_NEAR(place.y, 150, 50);
    EXPECT_NEAR(place.x, At<RandomGroundPlacer>("Cloud")->lastX, 0.01f);

    // With both grounds gone, the second visit has to fall back on the place kept from the first.
    // Cloud is put at the origin so that its return can be seen.
    At("Plain")->SetActive(false);
    At("Ground")->SetActive(false);
    Put("Cloud", {});
    Enter("Cloud", respawnTag);
    EXPECT_EQ(PositionOf("Cloud"), place);
}

TEST_F(CreatureTest, AFollowMoverKeepsItsDistanceAndRisesToATargetAbove) {
    AddObjects(R"(
      - name: Ray
        position: [0, 30, 0]
        components:
          - CharacterController
          - AudioSource
          - FollowMover: {target: /Player, reportSpeed: true, speedReceiver: .}
          - PitchSetter
    )");
    // The rows fit 0.2 a second for each metre beyond 20: 40 away gives (40 - 20) * 0.2 = 4, and
    // 10 away gives -2, backing off. At 100 the same sum would give 16, but the speed stops at 10.
    // A row runs for one frame, hence the factor of 60.
    for (const auto& [distance, speed, pitch] :
         {std::tuple{10.0f, -2.0f, 0.2f}, {40.0f, 4.0f, 0.8f}, {100.0f, 10.0f, 1.0f}}) {
        const float start = PositionOf("Ray").z;
        PutPlayerBy("Ray", distance);
        RunFrames();
        EXPECT_NEAR((PositionOf("Ray").z - start) * 60, speed, 0.01f);
        EXPECT_NEAR(At<AudioSource>("Ray")->pitch, pitch, 0.001f);
    }
    Put("Player", {0, 90, 0});
    RunSeconds(11);
    EXPECT_EQ(At<FollowMover>("Ray")->verticalSpeed, 2);
}

TEST_F(CreatureTest, ACartRollsWithItsOxToTheEndOfTheRoute) {
    // Lure is a child of Stray and stays 30 ahead however far Stray walks, so Stray shows the pace
    // of a walker without a speedSource, 3 a second. Cart takes its speed from Ox and covers 8,
    // and its wheel turns one degree for each unit.
    AddObjects(R"(
      - {name: A, position: [0, 6, 20]}
      - {name: B, position: [30, 6, 20]}
      - name: Ox
        position: [0, 6.1, 0]
        components: [CharacterController, SimpleWalker2: {route: [/A, /B], reach: 2, lookAt: .}, SmoothLookAtTarget3: {damping: 9}]
      - name: Cart
        position: [-9, 6.1, 0]
        components: [CharacterController, AudioSource, SimpleWalker: {target: /Ox, speedSource: /Ox, moveSound: ., spinners: [./Wheel]}]
        children: [{name: Wheel}]
      - {name: Stray, position: [-20, 6.1, 0], components: [CharacterController, SimpleWalker: {target: ./Lure}], children: [{name: Lure, position: [0, 0, 30]}]}
    )");
    RunSeconds(1);
    EXPECT_NEAR(PositionOf("Cart").z, 8, 0.1f);
    EXPECT_NEAR(At("Cart/Wheel")->transform()->localEulerAngles().z, 8, 0.1f);
    EXPECT_NEAR(PositionOf("Stray").z, 3, 0.1f);
    // The route is 20 + 30 = 50 long, a little over 6 seconds at 8 a second, so by now Ox rests
    // within its reach of B and Cart has fallen silent.
    RunSeconds(8);
    EXPECT_THAT(PositionOf("Ox"), IsNear(PositionOf("B"), 2));
    EXPECT_EQ(At<AudioSource>("Cart")->volume(), 0);
}

TEST_F(CreatureTest, ACompanionIsCarriedToItsReleaseAndShrinksAway) {
    AddObjects(R"(
      - name: Chick
        children:
          - name: Zone
            components: [FollowerLookAndActivate: {player: /Player, anchor: /Player, onlyOnce: true, scaleOnRelease: true, scaleStep: -0.1}]
    )");
    RunFrames();
    player->hasFollower = true;
    Enter("Chick/Zone", playerTag);
    EXPECT_FALSE(At<FollowerLookAndActivate>("Chick/Zone")->following);
    player->hasFollower = false;
    Enter("Chick/Zone", playerTag);
    RunFrames();
    EXPECT_EQ(PositionOf("Chick"), PositionOf("Player"));
    EXPECT_EQ(player->walker->animator->GetLayerWeight(1), 1);

    const Ref<GameObject> nest = Enter("Chick/Zone", releaseTag);
    // This entry follows straight on the release; onlyOnce must turn it away, or the chick would
    // be carried off again instead of shrinking.
    Enter("Chick/Zone", playerTag);
    EXPECT_FALSE(player->hasFollower);
    // Ten steps of -0.1 take the size from 1 to 0, so 15 frames leave some to spare.
    RunFrames(15);
    EXPECT_THAT(PositionOf("Chick"), IsNear(nest->transform()->position(), 0.43f));
    EXPECT_FALSE(At("Chick")->activeSelf());
}

TEST_F(CreatureTest, FliersAreStirredUpWithin23MetresAndRiseEachTime) {
    AddObjects(R"(
      - name: Swarm
        components:
          - RandomWanderInBounds: {subject: /Player, partsRoot: ., proximityReceiver: "./Moth:Bobbing.amplitude"}
        children: [{name: Moth, active: false, components: [WingFlapper, Bobbing]}]
    )");
    // The rows build on one another. Coming within 23 lifts the swarm by 5, going off to 50 leaves
    // it up there, and the next approach adds 5 more. The amplitude is what is left of 32: 8 at a
    // distance of 24, and 0 at 50.
    for (const auto& [distance, interval, height] :
         {std::tuple{24.0f, 0.3f, 0.0f}, {22.0f, 0.1f, 5.0f}, {50.0f, 0.3f, 5.0f}, {2.0f, 0.1f, 10.0f}}) {
        PutPlayerBy("Swarm", distance);
        RunFrames();
        EXPECT_EQ(At<WingFlapper>("Swarm/Moth")->flapInterval, interval);
        EXPECT_EQ(At<Bobbing>("Swarm/Moth")->amplitude, Mathf::Max(32 - distance, 0));
        EXPECT_EQ(PositionOf("Swarm").y, height);
    }
    EXPECT_NEAR(At<Bobbing>("Swarm/Moth")->frequency, 0.8f, 0.15f);
}

TEST_F(CreatureTest, AFlierBobsAndFlapsUntilItIsStopped) {
    AddObjects(R"(
      - name: Moth
        components:
          - AudioSource
          - Bobbing2: {amplitude: 2, frequency: 0.25}
          - WingFlapper: {wingA: ./A, wingB: ./B, toggledObject: ./Dust, flapScale: 1, flapInterval: 0.25,
              soundThreshold: 0, sounds: [sounds/birds/wings]}
        children: [{name: A}, {name: B}, {name: Dust}]
    )");
    const auto flapper = At<WingFlapper>("Moth");
    flapper->startNamedRoutine();
    RunSeconds(1);
    // At 0.25 cycles a second, one second is a quarter of a wave, its crest, so the height equals
    // the amplitude.
    EXPECT_NEAR(PositionOf("Moth").y, 2, 0.01f);
    EXPECT_EQ(flapper->audioSource->pitch, 1.75f);

    flapper->stopFlapping();
    // The amount held when the flapping stops fixes where the wings come to rest, and their angles
    // add up to 90: an amount of 0.5 gives 22.5 and 67.5.
    const float angle = flapper->flapAmount * 45;
    RunSeconds(2);
    EXPECT_THAT(flapper->wingA->localRotation(), IsNear(Quaternion::Euler(angle, 0, 0), 0.1f));
    EXPECT_THAT(flapper->wingB->localRotation(), IsNear(Quaternion::Euler(90 - angle, 0, 0), 0.1f));
}

TEST_F(CreatureTest, AGuideDrawsTheWayRoundAWall) {
    AddObjects(R"(
      - {name: Wall, position: [0, 6, 10], components: [BoxCollider: {size: [12, 4, 1]}]}
      - {name: Goal, position: [0, 5, 20]}
      - {name: Guide, position: [0, 5, 0], components: [NavMeshAgent, LineRenderer, NavPathGuide: {target: /Goal}]}
    )");
    RunFrames(2);
    const List<Vector3>& line = At<LineRenderer>("Guide")->positions;
    // A straight way would have only two points. Wall spans x from -6 to 6, so the first corner
    // must lie beyond one of its ends.
    ASSERT_GE(line.size(), 3);
    EXPECT_EQ(line[0], Vector3(0, ground, 0));
    EXPECT_GT(Mathf::Abs(line[1].x), 6);
    EXPECT_THAT(line.Last(), IsNear(PositionOf("Goal"), 0.5f));

    // The copy is needed because line refers to the list in the renderer itself, and comparing
    // that list with itself would prove nothing. Moving the goal must not change the drawn way
    // within these frames.
    const List<Vector3> drawn = line;
    Put("Goal", {20, 5, 20});
    RunFrames(3);
    EXPECT_EQ(At<LineRenderer>("Guide")->positions, drawn);
}

}  // namespace
}  // namespace orvenfold
