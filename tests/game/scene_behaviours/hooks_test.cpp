/*
 * Runs the scene hooks in small scenes written as YAML and checks what they leave behind on other
 * objects. Simple hooks go through a table: Check restarts the engine for a row, adds its objects,
 * lets a second pass and reads one field by name. Hooks with delays, triggers or messages get
 * tests of their own, which step time by hand and look both before and after the moment of change.
 * A loop over cases calls Restart first where its rows must not see each other's objects.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/ui/canvas/text.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/nav_creature.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/scene_behaviours/hooks/story_hooks.h"
#include "game/scene_behaviours/hooks/timed_sequences.h"
#include "game/scene_behaviours/interaction/hit_counter.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Each case is some objects and, after a second, a field of the first one's component: `Class.field`.
class Hooks : public EngineTest {
protected:
    struct Case {
        const char* objects;
        const char* field;
        float expected;
    };

    // The part of field before the dot finds the component on #1, the first object of the row, and
    // the part after it names the member. The value is read as a float, so a bool is expected as 0
    // or 1, and the comparison is exact. Reflection lets one table cover classes whose headers are
    // not included here.
    void Check(std::initializer_list<Case> cases) {
        for (const Case& row : cases) {
            Restart();
            // The row holds bare YAML items separated by commas; the brackets make them one list,
            // so a row can add a second object.
            AddObjects(Format("[{}]", row.objects));
            RunSeconds(1);
            const std::vector<std::string_view> name = Split(row.field, '.');
            EXPECT_EQ(MemberRef::GetField(*At("#1")->GetComponent(name[0]), name[1]).As<float>(), row.expected)
                << row.objects << ": " << row.field;
        }
    }
};

TEST_F(Hooks, ConfiguratorsHandTheirSettingsOn) {
    // The second, empty object exists to be /#2, the sharedTarget. FollowMover starts disabled,
    // and its fields are still expected to receive the settings.
    const char* follower =
        "{components: [SmoothLookAtCamera, FollowMover: {enabled: false}, ComponentConfigurator: {objectA: ., objectB: "
        "., sharedTarget: /#2}]}, {}";
    const char* zone =
        "{components: [ControlSwitchZone: {verticalSensitivityValue: 7}, ArrayPropertyApplier: {targets: [.]}]}";
    // Numbers that a row does not mention are settings the hook has by default, such as 9 for
    // maxSpeed or 8 for slerpRate. The zone rows show two fields after the applier ran:
    // maximumHeight ends at 230 though the scene does not set it, while verticalSensitivityValue
    // still has the 7 it was given. Two rows keep their first object inactive, and the settings
    // reach it all the same.
    Check({
        {follower, "FollowMover.maxSpeed", 9},
        {follower, "FollowMover.speedPerMetre", 1},
        {follower, "SmoothLookAtCamera.damping", 3},
        {"{active: false, components: [WingFlapper]}, {components: [ComponentConfigurator2: {target: /#1}]}",
         "WingFlapper.slerpRate", 8},
        {zone, "ControlSwitchZone.maximumHeight", 230},
        {zone, "ControlSwitchZone.verticalSensitivityValue", 7},
        {"{components: [TargetChaser: {enabled: false}, TrailRendererSetup]}", "TargetChaser.smoothTime", 1},
        {"{components: [SmoothLookAtCamera, TrailRenderer]},"
         "{components: [TrailToggle: {root: /#1, active: false, trailTime: 4}]}",
         "TrailRenderer.time", 4},
        {"{active: false, components: [SmoothLookAtCamera, TranslatorCopy]},"
         "{components: [TrailToggle: {root: /#1, firstLookTarget: .}]}",
         "SmoothLookAtCamera.damping", 2},
    });
}

TEST_F(Hooks, TogglesAndSequencesSwitchWhatTheyName) {
    // The expected number is the end state, and the class names do not predict it:
    // ParticleEmissionOn leaves enableEmission at 0 and ParticleEmissionOff leaves it at 1. Where
    // a row expects 1, the scene starts the field switched off or leaves it at its default, so
    // that the hook has something to change.
    Check({
        {"{components: [ParticleSystem, ParticleEmissionOn: {system: .}]}", "ParticleSystem.enableEmission", 0},
        {"{components: [ParticleSystem: {enableEmission: false}, ParticleEmissionOff: {system: .}]}",
         "ParticleSystem.enableEmission", 1},
        {"{components: [GUIText: {enabled: false}, GuiTextRevealer]}", "GUIText.enabled", 1},
        {"{components: [Light, EnableIfExists: {behaviour: '.:Light'}]}", "Light.enabled", 0},
        {"{active: false, components: [CombinationCheck]}, {components: [PuzzleSolvedMarker: {puzzles: [/#1]}]}",
         "CombinationCheck.presetSolved", 1},
        {"{components: [FollowCameraRig: {enabled: false}, TimedRotate: {first: ., firstValue: 7}]}",
         "FollowCameraRig.followSpeed", 7},
        {"{components: [SmoothLookAtCamera, TimedRotate: {viewer: ., resetAndTilt: true}]}",
         "SmoothLookAtCamera.enabled", 0},
    });
}

// A viewer is either pointed at its target, or held still, squared up and then tilted down after the delay.
TEST_F(Hooks, ATimedRotationPointsTheViewerOrTiltsIt) {
    // Aim starts turned 90 degrees about y, so that squaring it up is a visible change. Point
    // starts with its SmoothLookAtCamera disabled, so the hook has to enable it as well as set its
    // target.
    AddObjects(R"(
        - {name: Aim, rotation: [0, 90, 0], components: [SmoothLookAtCamera]}
        - {name: Point, components: [SmoothLookAtCamera: {enabled: false}, CameraCollisionFollow: {enabled: false}]}
        - {name: Sight}
        - components: [TimedRotate: {viewer: /Aim, resetAndTilt: true, delay: 0.3}]
        - components: [TimedRotate: {viewer: /Point, viewerTarget: /Sight, second: /Point}])");
    // One step is well short of Aim's 0.3 s delay, so this sees the squared-up rotation before the
    // tilt.
    RunFrames();
    EXPECT_FALSE(At<SmoothLookAtCamera>("Aim")->enabled());
    EXPECT_THAT(At<Transform>("Aim")->localRotation(), IsNear(Quaternion::identity));
    EXPECT_TRUE(At<SmoothLookAtCamera>("Point")->enabled());
    EXPECT_EQ(At<SmoothLookAtCamera>("Point")->target, At<Transform>("Sight"));
    EXPECT_EQ(At<CameraCollisionFollow>("Point")->smoothTime, 0.3f);
    // Now 0.4 s more have passed and the delay is over: the tilt of 16.47 degrees about x is the
    // whole rotation, with nothing left of the first 90.
    RunSeconds(0.4f);
    EXPECT_THAT(At<Transform>("Aim")->localRotation(), IsNear(Quaternion::Euler(16.47f, 0, 0)));
}

TEST_F(Hooks, TheStoryMovesOnOnceWhenTheWatchedAreOffOrTheDelayIsOver) {
    // An empty list counts as all off, and so does a null entry next to an inactive one. One
    // active object holds the story back unless anyInactive is set, when a single inactive one is
    // enough. A positive delay takes the place of the watch: with 0.5 the step comes although On
    // is active, and with 2 it has not come after a second although Off is inactive.
    const std::pair<const char*, bool> cases[] = {
        {"watched: []", true},
        {"watched: [/On, /Off]", false},
        {"watched: [/Off, null]", true},
        {"watched: [/On, /Off], anyInactive: true", true},
        {"watched: [/On], delay: 0.5", true},
        {"watched: [/Off], delay: 2", false},
    };
    for (const auto& [settings, advances] : cases) {
        Restart();
        // Doubled braces come out as single ones, and the lone pair in the middle takes the
        // settings. On carries the director and the check, and is itself one of the watched
        // objects.
        AddObjects(
            Format("[{{name: On, components: [ScenarioDirector, DelayedActiveCheck: {{director: ., {}}}]}}, {{name: "
                   "Off, active: false}}]",
                   settings));
        RunSeconds(1);
        // The index is compared with 1, not just with more than 0: the check goes on living for
        // the rest of the second and must not advance the story again.
        EXPECT_EQ(At<ScenarioDirector>("On")->currentStepIndex, advances ? 1 : 0) << settings;
    }

    // A delay that is not a number is no delay, so the watch decides, and On is still on.
    Restart();
    AddObjects("[{name: On, components: [ScenarioDirector, DelayedActiveCheck: {director: ., watched: [/On]}]}]");
    At<DelayedActiveCheck>("On")->delay = std::numeric_limits<float>::quiet_NaN();
    RunSeconds(1);
    EXPECT_EQ(At<ScenarioDirector>("On")->currentStepIndex, 0);
}

TEST_F(Hooks, PlacersPutThingsOnTheirAnchors) {
    // Prop starts at the origin, so {} means it was not moved. In PlaceAtTarget the lists pair by
    // index, and a null pair is passed over without stopping the next. For the marker, Far is
    // inactive at 9 and Near is active at 2: without pickActive the inactive Far is chosen
    // although it is farther, and with pickActive it is Near.
    const std::pair<const char*, Vector3> cases[] = {
        {"PositionSetters: {mover: /Prop, anchor: /Far}", {9, 0, 0}},
        {"ScenarioDirector: {hasAdvanced: true}, PositionSetters: {director: ., mover: /Prop, anchor: /Far, "
         "onlyBeforeAdvance: true}",
         {}},
        {"PlaceAtTarget: {objects: [null, /Prop], anchors: [null, /Near]}", {2, 0, 0}},
        {"TimedLocalMove: {target: /Prop, y: 3, delay: 0.5}", {0, 3, 0}},
        {"TimedMoveActivate: {replacement: /Prop, spawnPoint: /Far}", {9, 0, 0}},
        {"NearestCandidateMarker: {candidates: [/Far, null, /Near], origin: ., marker: /Prop}", {9, 0, 0}},
        {"NearestCandidateMarker: {candidates: [/Far, /Near], origin: ., marker: /Prop, pickActive: true}", {2, 0, 0}},
        // The marker is the origin and moves at once onto Near, which it then matches as a candidate itself.
        {"NearestCandidateMarker: {candidates: [/Near, /Prop], origin: /Prop, marker: /Prop, pickActive: true}",
         {2, 0, 0}},
    };
    for (const auto& [placer, position] : cases) {
        Restart();
        // Far is inactive in all the rows and still has to work as an anchor or spawn point.
        AddObjects(Format(R"([{{name: Prop}}, {{name: Near, position: [2, 0, 0]}},
                              {{name: Far, position: [9, 0, 0], active: false}}, {{components: [{}]}}])",
                          placer));
        RunSeconds(1);
        EXPECT_EQ(At<Transform>("Prop")->position(), position) << placer;
    }
}

TEST_F(Hooks, AChildGivesItsLinesToTheStepAndNamesRunTogether) {
    // Two hooks are checked in one scene. The child's lines replace the old ones of the step on
    // its parent instead of being added to them. The writer joins the root's own name and its
    // child's without a separator, Step and Lines giving StepLines, and leaves out the inactive
    // Hidden.
    AddObjects(R"(
        - name: Step
          components: [ScenarioStep: {lines: [old]}, Text, ChildNameTextWriter: {textObject: ., root: .}]
          children: [{name: Lines, components: [ParentComponentLookup: {lines: [a, b]}]}, {name: Hidden, active: false}])");
    RunFrames();
    EXPECT_THAT(At<ScenarioStep>("Step")->lines, testing::ElementsAre("a", "b"));
    EXPECT_EQ(MemberRef::GetField(*At("Step")->GetComponent("Text"), "text").As<std::string>(), "StepLines");
}

TEST_F(Hooks, LinesGoToTheSetStepWhenTheParentHasNone) {
    const char* lookup = "{name: Lines, components: [ParentComponentLookup: {step: /Step, lines: [new]}]}";
    // The parent's own step comes before the one that is set. With a parent that has no step, or
    // with no parent at all, the lines go to /Step. In the last case the parent takes them, so
    // /Step keeps old.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{{name: Parent, children: [{}]}}", lookup), "new"},
        {lookup, "new"},
        {Format("{{name: Parent, components: [ScenarioStep], children: [{}]}}", lookup), "old"},
    };
    for (const auto& [objects, line] : cases) {
        Restart();
        AddObjects(Format("[{{name: Step, components: [ScenarioStep: {{lines: [old]}}]}}, {}]", objects));
        RunFrames();
        EXPECT_THAT(At<ScenarioStep>("Step")->lines, testing::ElementsAre(line)) << objects;
    }
    Restart();
    AddObjects("[{components: [ParentComponentLookup: {lines: [new]}]}]");
    RunFrames();  // no step anywhere: nothing to fill, and no error
}

TEST_F(Hooks, AFlickerIsTwoFlashesAndARotationIsWrittenRaw) {
    // With a threshold of 99 the random roll does not start a flicker, so the flashes seen here
    // come from the messages sent below.
    AddObjects(R"(
        - {name: Storm, components: [RandomTimedActivator: {flashObject: /Flash, threshold: 99}, TimedLocalRotate: {target: ., y: 1}]}
        - {name: Flash, active: false})");
    At("Storm")->SendMessage("flickerFixed");
    std::string seen;
    // The state is read before the frame is stepped, so the first mark shows what the message did
    // at once. A mark stands for 0.1 s: lit for one, dark for two, then the same again.
    for (int frame = 0; frame < 6; ++frame, RunFrames(1, 0.1f)) seen += At("Flash")->activeSelf() ? '*' : '.';
    EXPECT_EQ(seen, "*..*..");
    // The y of 1 goes straight into the quaternion and is not an angle in degrees. (0, 1, 0,
    // 0.70711) has a length of about 1.225; brought to length 1 it is (0, 0.816, 0, 0.577), a turn
    // of about 109.5 degrees about y.
    EXPECT_THAT(At<Transform>("Storm")->rotation(), IsNear(Quaternion(0, 1, 0, 0.70711f).normalized(), 0.01f));

    // The plain flicker reads its flash time at each wait: one changed during the first flash sets the rest.
    At("Storm")->SendMessage("flicker");
    // The first wait has already begun and keeps its old length, one mark. The dark gap then takes
    // four marks and the second flash two.
    At<RandomTimedActivator>("Storm")->flashTime = 0.2f;
    seen.clear();
    for (int frame = 0; frame < 9; ++frame, RunFrames(1, 0.1f)) seen += At("Flash")->activeSelf() ? '*' : '.';
    EXPECT_EQ(seen, "*....**..");
}

TEST_F(Hooks, ZonesRunTheirParticlesWhileThePlayerIsInside) {
    AddObjects(R"(
        - name: Ford
          components:
            - BoxCollider: {isTrigger: true}
            - ParticleSystem: {enableEmission: false, loop: false}
            - TagParticleEmission: {systems: [.]}
            - ParticleTagTrigger: {avatar: /Avatar, zoneLoop: ., entryEffect: ./Splash}
          children: [{name: Splash, components: [ParticleSystem]}]
        - {name: Avatar, active: false, components: [PlayerAvatarController]}
        - {name: Walker, tag: Player, components: [CharacterController]})");
    // The order matters: Walker starts at the origin, inside the trigger, and the end of the first
    // pass moves it out for the second.
    for (const bool inside : {true, false}) {
        RunFrames(3);
        EXPECT_EQ(At<ParticleSystem>("Ford")->enableEmission, inside);
        EXPECT_EQ(At<ParticleSystem>("Ford")->loop, inside);
        // Splash runs the other way round from the zone's own particles: it is not alive while
        // Walker is inside and is alive after Walker has left.
        EXPECT_EQ(At<ParticleSystem>("Ford/Splash")->IsAlive(), !inside);
        EXPECT_EQ(
            MemberRef::GetField(*At("Avatar")->GetComponent("PlayerAvatarController"), "dustUnderModel").As<bool>(),
            inside);
        At<Transform>("Walker")->SetPosition({9, 0, 0});
    }
}

TEST_F(Hooks, ACreatureIsLetLooseWithItsOrders) {
    AddObjects(R"(
        - name: Wolf
          active: false
          components: [NavMeshAgent: {enabled: false}, NavCreatureAI2: {enabled: false, walkSpeed: 3}]
        - {name: Den, position: [4, 0, 6]}
        - {name: Guide}
        - components:
            - TimedMoveActivate: {creature: /Wolf, spawnPoint: /Den, followTarget: /Guide, walkSpeed: 1.5,
                                  keepNearPlayer: true, nearPlayerDistance: 7})");
    // The scene sets no delay. Wolf is still off after 0.05 s and loose after 0.15 s in all, so a
    // change to the default wait can break either check.
    RunSeconds(0.05f);
    EXPECT_FALSE(At("Wolf")->activeSelf());
    RunSeconds(0.1f);
    const Ref<NavCreatureAI2> wolf = At<NavCreatureAI2>("Wolf");
    EXPECT_TRUE(At("Wolf")->activeSelf());
    EXPECT_TRUE(At<NavMeshAgent>("Wolf")->enabled());
    EXPECT_EQ(wolf->target, At<Transform>("Guide"));
    // Wolf came with a walkSpeed of 3; the order overwrites it.
    EXPECT_EQ(wolf->walkSpeed, 1.5f);
    EXPECT_TRUE(wolf->leashEnabled);
    EXPECT_EQ(wolf->leashDistance, 7);
    // The hook has no name, so it is found by its place, fourth in the list. It keeps the
    // creature's AI that it found.
    EXPECT_EQ(At<TimedMoveActivate>("#4")->creatureAi, wolf);
}

TEST_F(Hooks, TheSavedToggleChoosesWhichObjectShows) {
    // The registry is disabled and serves only as the holder of the flag. Neither object may show
    // before the wait is over; after it exactly one does, and the chooser turns itself off.
    for (const bool set : {true, false}) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Registry, components: [UnlockRegistry: {{enabled: false, modelToggleB: {}}}]}}
            - {{name: IfSet, active: false}}
            - {{name: IfClear, active: false}}
            - {{name: Chooser, components: [DelayedEnable: {{registry: /Registry, objectIfSet: /IfSet, objectIfClear: /IfClear}}]}})",
                          set));
        RunSeconds(0.05f);
        EXPECT_FALSE(At("IfSet")->activeSelf() || At("IfClear")->activeSelf());
        RunSeconds(0.1f);
        EXPECT_EQ(At("IfSet")->activeSelf(), set);
        EXPECT_EQ(At("IfClear")->activeSelf(), !set);
        EXPECT_FALSE(At<DelayedEnable>("Chooser")->enabled());
    }
}

TEST_F(Hooks, OnlyTheExpectedVisitorPutsItsMessageOnThePanel) {
    // Panel plays three parts for the director, as panel, group and text, so one object shows the
    // whole result. Both visitors start 9 units away, so that entering the gate is the test's
    // doing.
    AddObjects(R"(
        - name: Level
          components: [SceneDirector: {enabled: false, textPanel: /Panel, textGroup: /Panel, lineText: /Panel}]
        - {name: Panel, active: false, components: [Text: {text: old}, CanvasGroup: {alpha: 0}]}
        - {name: Gate, components: [BoxCollider: {isTrigger: true}, DelayedActivate: {hud: /Level, expectedCollider: /Guest, message: Welcome}]}
        - {name: Stranger, position: [9, 0, 0], components: [CharacterController]}
        - {name: Guest, position: [-9, 0, 0], components: [CharacterController]})");
    RunFrames();
    At<Transform>("Stranger")->SetPosition({});
    // Three frames give the trigger time to report Stranger; a single one could pass just because
    // nothing had been noticed yet.
    RunFrames(3);
    EXPECT_FALSE(At("Panel")->activeSelf());
    At<Transform>("Guest")->SetPosition({});
    RunFrames();
    EXPECT_TRUE(At("Panel")->activeSelf());
    EXPECT_EQ(At<Text>("Panel")->text, "Welcome");
}

TEST_F(Hooks, AFlickerStartsWhenTheRollIsAboveTheThreshold) {
    // The thresholds lie far to either side, so the random roll does not decide the result: 99 is
    // not exceeded and -1 is.
    for (const auto& [threshold, flickers] : {std::pair{99.0f, false}, {-1.0f, true}}) {
        Restart();
        AddObjects(Format(R"([{{name: Flash, active: false}},
                              {{components: [RandomTimedActivator: {{flashObject: /Flash, threshold: {}}}]}}])",
                          threshold));
        bool seen = false;
        // A flash is short and may be over by the last frame, so seen gathers the state of every
        // frame.
        for (int frame = 0; frame < 120; ++frame, RunFrames()) seen = seen || At("Flash")->activeSelf();
        EXPECT_EQ(seen, flickers) << threshold;
    }
}

TEST_F(Hooks, ACounterGivesWayAtItsExactLimitAndFreesALockedWalker) {
    struct Row {
        int limit, hits;
        bool locked, givesWay;
    };
    // A limit of 0 means no limit: three hits change nothing. With a limit of 2 the second hit
    // turns Log off, and a third neither brings it back nor frees anything again. When Ox is not
    // locked, Log still goes but the light stays off, since the behaviour is enabled only together
    // with freeing the walker.
    for (const Row row :
         {Row{0, 3, true, false}, {3, 2, true, false}, {2, 2, true, true}, {2, 3, true, true}, {2, 2, false, true}}) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Ox, components: [SimpleWalker2: {{enabled: false, speedLocked: {}}}, Light: {{enabled: false}}]}}
            - {{name: Log, components: [HitCounter: {{limit: {}, flagHolder: /Ox, behaviour: /Ox:Light}}]}})",
                          row.locked, row.limit));
        RunFrames();
        const Ref<HitCounter> counter = At<HitCounter>("Log");
        // Hits are counted by direct calls, so the third one of the {2, 3} row still raises the
        // count on an object that is already inactive.
        for (int hit = 0; hit < row.hits; ++hit) counter->countHit();
        EXPECT_EQ(counter->count, row.hits);
        EXPECT_EQ(At("Log")->activeSelf(), !row.givesWay) << row.limit << " " << row.hits;
        EXPECT_EQ(At<Light>("Ox")->enabled(), row.givesWay && row.locked) << row.limit << " " << row.hits;
        EXPECT_EQ(At<SimpleWalker2>("Ox")->speedLocked, row.locked && !row.givesWay);
    }
}

TEST_F(Hooks, ANameListStopsForGoodOnceItsWriterIsDisabled) {
    AddObjects(R"(
        - {name: Label, components: [Text]}
        - {name: Group, children: [{name: A}]}
        - {name: Writer, components: [ChildNameTextWriter: {textObject: /Label, root: /Group}]})");
    RunFrames();
    EXPECT_EQ(At<Text>("Label")->text, "GroupA");
    At<ChildNameTextWriter>("Writer")->SetEnabled(false);
    MakeChild(At("Group"), "B");
    // B is added and time passes while the writer is off. After it is enabled again, two more
    // seconds would be ample for GroupAB to appear, and the text must still be GroupA.
    RunSeconds(1.1f);
    At<ChildNameTextWriter>("Writer")->SetEnabled(true);
    RunSeconds(2);
    EXPECT_EQ(At<Text>("Label")->text, "GroupA");
}

}  // namespace
}  // namespace orvenfold
