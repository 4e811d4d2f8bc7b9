/*
 * Checks the three effect showcases: spawning in a row, at random places, by click and in a timed
 * loop, stepping through the effects, the buttons of the bar, and cleaning up. The fixture places
 * a camera that looks straight down, so a world position can be turned into a screen point and
 * tapped. Spawned effects are found by their clone name, and each one is reported once, so a test
 * can count what came between two moments. The loop tests choose their waits to end between two
 * passes. A derived fixture does the same for the showcase that uses its own children as effects.
 */
#include "game/showcase/effects/effect_showcase.h"

#include <set>

#include "engine/core/quoting.h"
#include "engine/input/input_feed.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_search.h"
#include "game/showcase/effects/effect_lifetimes.h"
#include "game/showcase/effects/effect_motion.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// Seen from above. A post stands at (8, 0, 2), on the ground of a showcase; the bar at the top of the screen is not.
class EffectShowcases : public EngineTest {
protected:
    // The flare's own height of 2 makes the height rules visible. Its child and grandchild both
    // start off, which shows how deep a spawn wakes them. The post's top is at y = 2, above the
    // ground, so it can take a click first.
    EffectShowcases() {
        WriteContent("prefabs/test_flare.yaml", R"(
            name: Flare
            position: [0, 2, 0]
            children: [{name: Glow, active: false, children: [{name: Spark, active: false}]}]
            )");
        AddObjects(R"(
            - {name: Eye, tag: MainCamera, position: [0, 20, 0], rotation: [90, 0, 0], components: [Camera]}
            - {name: Post, position: [8, 1, 2], components: [BoxCollider: {size: [2, 2, 2]}]}
            )");
    }

    // The settings go inside the braces of the showcase entry, so they are written as
    // comma-separated pairs, and an empty string leaves the defaults. The ground's top is at y =
    // 0.1, and it reaches from -10 to 30 in x and from -2 to 8 in z.
    Ref<EffectShowcase> MakeShowcase(std::string_view settings) {
        AddObjects(Format(R"(
            - name: Stage
              position: [10, 0, 3]
              components:
                - BoxCollider: {{size: [40, 0.2, 10]}}
                - MeshRenderer
                - EffectShowcase: {{{}}}
            )",
                          settings));
        return At<EffectShowcase>("Stage");
    }

    // The button must be on the bar under this very caption. Since the toggles change their
    // caption, a press also checks the state before it.
    void Press(std::string_view caption) { Tap(FindGuiControl(caption).value()); }
    // The point depends on where the main camera looks at the time of the call, so turn the camera
    // first.
    Vector2 ScreenPoint(Vector3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }

    /// The clones that came since the last call, in no set order.
    std::vector<Ref<Transform>> NewClones(std::string_view name = "Flare(Clone)") {
        std::vector<Ref<Transform>> found;
        for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
            // The name is tested first, so the set holds just the ids of matching objects. Calling
            // this and dropping the result marks all present clones as old, which the tests use to
            // start a fresh count.
            if (transform->gameObject()->name() == name && seen_.insert(transform.id()).second) {
                found.push_back(transform);
            }
        }
        return found;
    }

private:
    std::set<int64_t> seen_;
};

TEST_F(EffectShowcases, TheRowBeginsAtItsLeftEndThenRunsBackFromItsRightAtThePrefabsHeight) {
    const Ref<EffectShowcase> showcase = MakeShowcase("effectPrefabs: [prefabs/test_flare]");
    RunFrames();
    Press("Keep spawning");
    EXPECT_TRUE(showcase->looping);

    std::vector<float> rowPlaces;
    // With a pass every 0.5 s, this offset of 0.25 s keeps every later check midway between two
    // passes, where a frame more or less does not change the count.
    RunSeconds(0.25f);  // between passes
    for (int pass = 0; pass < 5; ++pass) {
        const std::vector<Ref<Transform>> clones = NewClones();
        ASSERT_EQ(clones.size(), 1u) << "pass " << pass;
        const Ref<Transform>& clone = clones[0];
        // The stage stands at x = 10, so taking off 10 leaves the place in the row.
        rowPlaces.push_back(clone->position().x - 10);
        EXPECT_NEAR(clone->position().y, 2, 1e-5f);
        EXPECT_NEAR(clone->position().z, 3, 1e-5f);
        EXPECT_TRUE(clone->Find("Glow")->gameObject()->activeSelf());
        EXPECT_FALSE(clone->Find("Glow/Spark")->gameObject()->activeSelf()) << "only the direct children are woken";
        RunSeconds(0.5f);
    }
    EXPECT_THAT(rowPlaces, testing::ElementsAre(-5, 5, 4, 3, 2));

    Press("Stop spawning");
    // The sixth clone, spawned during the last wait of the loop, is dropped here, so that what
    // follows counts only spawns after the stop.
    NewClones();
    RunSeconds(1);
    EXPECT_TRUE(NewClones().empty());
    // The offset holds the place of the next spawn: after the pass at 1 it has already moved on to
    // 0.
    EXPECT_FLOAT_EQ(showcase->lineOffset, 0) << "the row goes on where it stopped, after a sixth pass at 1";
}

TEST_F(EffectShowcases, ScatteredSpawnsLandWithinTheRangeAtThePrefabsHeight) {
    MakeShowcase("effectPrefabs: [prefabs/test_flare], lineLayout: false, spawnRange: 2");
    RunFrames();
    Press("Keep spawning");
    RunSeconds(5);
    const std::vector<Ref<Transform>> clones = NewClones();
    // Five seconds at the default half second give about ten passes; nine leaves room for the
    // frames at either end.
    ASSERT_GE(clones.size(), 9u);
    for (const Ref<Transform>& clone : clones) {
        // The range of 2 is taken to both sides of the stage at (10, 0, 3): x from 8 to 12 and z
        // from 1 to 5.
        EXPECT_THAT(clone->position().x, testing::AllOf(testing::Ge(8), testing::Le(12)));
        EXPECT_NEAR(clone->position().y, 2, 1e-5f);
        EXPECT_THAT(clone->position().z, testing::AllOf(testing::Ge(1), testing::Le(5)));
    }
}

TEST_F(EffectShowcases, AnIntervalThatIsNoFiniteNumberKeepsTheLastOneThatWas) {
    // The second showcase takes its effects from its children as it starts.
    const char* showcases[] = {
        "components: [MeshRenderer, EffectShowcase: {effectPrefabs: [prefabs/test_flare]}]",
        ("components: [MeshRenderer, EffectShowcase2: {groundRenderer: .}]\n"
         "  children: [{name: Flare, active: false, position: [0, 2, 0]}]"),
        "components: [MeshRenderer, EffectShowcase3: {effectPrefabs: [prefabs/test_flare]}]",
    };
    for (const char* placed : showcases) {
        // The list mixes text that is no number at all, numbers beyond the largest float, about
        // 3.4e38, and words for infinity and not-a-number that a common parser might accept.
        for (const char* typed :
             {"", "soon", "1e999", "-1e39", "1000000000000000000000000000000000000000", "inf", "nan", "0.5.5", "."}) {
            AddObjects(Format("- name: Looper\n  {}", placed));
            // The second showcase has no effects to spawn until this has run.
            RunFrames();
            const Ref<EffectShowcaseBase> showcase = At<EffectShowcaseBase>("Looper");
            showcase->SetEnabled(false);  // the loop goes on, and the bar no longer filters the text
            showcase->intervalText = typed;
            // The loop is started by its name because the disabled component shows no button to
            // press.
            showcase->StartCoroutine("spawnLoop");
            RunSeconds(0.75f);
            // No good interval has been read yet, so the half second applies: passes at 0 and 0.5
            // s.
            EXPECT_EQ(NewClones().size(), 2u) << placed << " " << typed << ": the default interval at first";

            showcase->intervalText = "0.25";
            // The loop now stands at 1.125 s. The pass at 1 s has read 0.25, so the next one is
            // due at 1.25 s.
            RunSeconds(0.375f);  // the pass at 1 s reads it
            NewClones();
            showcase->intervalText = typed;
            RunSeconds(1);
            // Passes at 1.25, 1.5, 1.75 and 2 s make four. Falling back to the default would give
            // only 1.25 and 1.75.
            EXPECT_EQ(NewClones().size(), 4u) << placed << " " << typed << ": the last good interval";
            // The loop must leave the typed text alone, even when it can't use it.
            EXPECT_EQ(showcase->intervalText, typed);
            EXPECT_TRUE(TakeErrors().empty()) << placed << " " << typed;
            DestroyImmediate(showcase->gameObject());
        }
    }
}

// Typed numbers are read as written in the invariant style: blanks round them, a sign, an exponent, and commas that
// group the whole digits. A quarter second gives five spawns in the first 1.125 s; the default half second three.
TEST_F(EffectShowcases, AnIntervalIsReadWithBlanksSignsExponentsAndGroupedDigits) {
    struct Case {
        const char* typed;
        size_t spawns;
    };
    // Commas are dropped wherever they stand among the whole digits: "2,50e-3" is 250e-3, or 0.25,
    // and "0,0,0.25" is 0.25 too. The second row is refused because the comma comes before any
    // digit, after the point or in the exponent, or because a blank stands inside the number.
    const Case cases[] = {
        {" +0.25\t", 5}, {"\v0.25\f", 5}, {"2.5e-1", 5},  {"2,50e-3", 5}, {"0,0,0.25", 5},
        {",25", 3},      {"0.2,5", 3},    {"0.25e,0", 3}, {"0 ,25", 3},
    };
    for (const Case& each : cases) {
        const Ref<EffectShowcase> showcase = MakeShowcase("effectPrefabs: [prefabs/test_flare]");
        RunFrames();
        showcase->SetEnabled(false);  // the bar would filter the text
        showcase->intervalText = each.typed;
        showcase->StartCoroutine("spawnLoop");
        RunSeconds(1.125f);
        EXPECT_EQ(NewClones().size(), each.spawns) << Quoted(each.typed);
        EXPECT_TRUE(TakeErrors().empty()) << Quoted(each.typed);
        DestroyImmediate(showcase->gameObject());
    }
}

// A number too small for a float is the float nearest it, 0: every pass waits the shortest wait, one frame.
TEST_F(EffectShowcases, AnIntervalTooSmallForAFloatIsReadAsZero) {
    // This is 1e-50 written out in full: 49 zeros after the point, then the 1.
    const std::string fiftyPlaces = "0." + std::string(49, '0') + "1";
    // The smallest float above zero is about 1.4e-45, and 1e-46 is less than half of it, so it
    // rounds to 0. The last two exponents don't fit a 64-bit and a 32-bit integer, so they must
    // not wrap round or count as errors.
    for (const char* typed : {"1e-50", " -1e-50 ", "+1e-46", "1,000e-60", fiftyPlaces.c_str(),
                              "0.1e-99999999999999999999", "1e-2147483649"}) {
        const Ref<EffectShowcase> showcase = MakeShowcase("effectPrefabs: [prefabs/test_flare]");
        RunFrames();
        showcase->SetEnabled(false);  // the bar would filter the text
        // Starting from a good interval tells zero from a refusal: refused text would keep 0.25 s,
        // and ten frames, a sixth of a second, would bring one spawn at the most.
        showcase->intervalText = "0.25";
        showcase->StartCoroutine("spawnLoop");
        RunSeconds(0.375f);
        showcase->intervalText = typed;
        RunSeconds(0.125f);  // the pass at 0.5 s reads it
        NewClones();
        RunFrames(10);
        // One spawn a frame shows that even a zero or negative-zero interval gives up the frame
        // after each pass and does not spin within it.
        EXPECT_EQ(NewClones().size(), 10u) << Quoted(typed);
        EXPECT_TRUE(TakeErrors().empty()) << Quoted(typed);
        DestroyImmediate(showcase->gameObject());
    }
}

TEST_F(EffectShowcases, TheArrowKeysStepRoundTheEffectsAndChooseTheGround) {
    WriteContent("prefabs/test_wave.yaml", "name: Water Wave");
    WriteContent("prefabs/test_frost.yaml", "name: Frost Ice");
    const Ref<EffectShowcase> showcase = MakeShowcase(R"(
        effectPrefabs: [prefabs/test_flare, prefabs/test_frost, prefabs/test_wave],
        defaultGroundMaterial: {color: "#808080"}, alternateGroundMaterial: {color: "#4080ff"})");
    const Ref<Renderer> ground = At<Renderer>("Stage");

    // Both keys go down before any frame runs, so the showcase sees them together. From 0 the step
    // back goes round to 2; taking both would end at 0 again.
    InputFeed::KeyDown(KeyCode::LeftArrow);
    InputFeed::KeyDown(KeyCode::RightArrow);
    RunFrames();
    EXPECT_EQ(showcase->currentIndex, 2) << "both arrows: back only, and round to the last";
    EXPECT_EQ(ground->sharedMaterial(), showcase->alternateGroundMaterial);
    KeyUp(KeyCode::LeftArrow);
    KeyUp(KeyCode::RightArrow);

    // The steps go on from 2: right wraps to 0, and right again reaches 1, the ice effect.
    const std::pair<KeyCode, int> steps[] = {{KeyCode::RightArrow, 0}, {KeyCode::RightArrow, 1}};
    for (const auto& [key, index] : steps) {
        PressKey(key);
        EXPECT_EQ(showcase->currentIndex, index);
    }
    EXPECT_EQ(ground->sharedMaterial(), showcase->alternateGroundMaterial) << "an effect named for ice";
    // The button must do the same as the left arrow, and going back to the flare must bring the
    // default ground back.
    Press("<");
    EXPECT_EQ(showcase->currentIndex, 0);
    EXPECT_EQ(ground->sharedMaterial(), showcase->defaultGroundMaterial);
}

TEST_F(EffectShowcases, AClickOnTheGroundSpawnsThereRaisedByThePrefabsHeight) {
    MakeShowcase("effectPrefabs: [prefabs/test_flare]");
    RunFrames();
    Tap(ScreenPoint({3, 0.1f, -1}));
    const std::vector<Ref<Transform>> clones = NewClones();
    ASSERT_EQ(clones.size(), 1u);
    // The click meets the ground's top at 0.1, and the prefab's height of 2 is added to it. Spawns
    // of the row and the scatter stand at 2 instead.
    EXPECT_THAT(clones[0]->position(), IsNear(3, 2.1f, -1, 0.01f));

    // This point lies on the post's top, with the ground below it. The nearest hit counts, so the
    // click must not go through to the ground.
    Tap(ScreenPoint({8, 2, 2}));
    EXPECT_TRUE(NewClones().empty()) << "the post took the click";
}

TEST_F(EffectShowcases, TheBarSwitchesTheCamerasTheGroundAndSlowMotion) {
    const Ref<EffectShowcase> showcase = MakeShowcase("effectPrefabs: [prefabs/test_flare]");
    RunFrames();
    Press("Pause camera");
    EXPECT_FALSE(ShowcaseAutoOrbit::orbitEnabled());
    Press("Turn camera");
    EXPECT_TRUE(ShowcaseAutoOrbit::orbitEnabled());

    Press("Hide ground");
    EXPECT_FALSE(At<Renderer>("Stage")->enabled());
    // Hiding turns off just the drawing. The collider stays, so clicks on the ground can still
    // find it.
    EXPECT_TRUE(At<Collider>("Stage")->enabled());
    Press("Show ground");
    EXPECT_TRUE(At<Renderer>("Stage")->enabled());

    Press("Slow motion");
    // The time scale is global state, so the test goes back to full speed before it ends.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.33f);
    Press("Full speed");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(showcase->slowMotion);
}

// The steps wrap at the ends of the list only, so an empty list, or an index set beyond the end, steps on and fails.
TEST_F(EffectShowcases, AStepThatLeavesTheListFails) {
    struct Case {
        const char* settings;
        KeyCode key;
        int index;  // after the step
    };
    // With two effects the last index is 1. From 2 a step right gives 3, because 2 is not the last
    // index, and from 5 a step left gives 4. With no effects the step goes from 0 to 1 or to -1.
    const Case cases[] = {
        {"", KeyCode::RightArrow, 1},
        {"", KeyCode::LeftArrow, -1},
        {"effectPrefabs: [prefabs/test_flare, prefabs/test_flare], currentIndex: 2", KeyCode::RightArrow, 3},
        {"effectPrefabs: [prefabs/test_flare, prefabs/test_flare], currentIndex: 5", KeyCode::LeftArrow, 4},
    };
    for (const Case& each : cases) {
        const Ref<EffectShowcase> showcase = MakeShowcase(each.settings);
        PressKey(each.key);
        // The index keeps its new value although looking up the effect then fails, so the failure
        // does not undo the step.
        EXPECT_EQ(showcase->currentIndex, each.index) << each.settings;
        ExpectError("index out of range");
        DestroyImmediate(showcase->gameObject());
    }
}

// ---- The showcase of its own children

class ChildShowcase : public EffectShowcases {
protected:
    // The effects start off and serve as templates on the stage. Ground and collider are separate
    // objects here, and the ground is 40 deep, so taps at z = 5 also land on it. The frames at the
    // end let the showcase gather its children before a test taps.
    ChildShowcase() {
        // The flame loops and its particles live a second; the puff plays once.
        AddObjects(R"(
            - name: Ground
              components: [BoxCollider: {size: [40, 0.2, 40]}, MeshRenderer]
            - name: Stage
              components: [EffectShowcase2: {groundRenderer: /Ground, groundCollider: /Ground}]
              children:
                - name: Flame
                  active: false
                  components: [ParticleSystem: {startLifetime: 1, lifetimeVariation: 0}]
                - name: Puff
                  active: false
                  components: [ParticleSystem: {loop: false, startLifetime: 0.2, lifetimeVariation: 0}]
            )");
        showcase = At<EffectShowcase2>("Stage");
        RunFrames();
    }

    Ref<EffectShowcase2> showcase;
};

TEST_F(ChildShowcase, ALoopingEffectIsStoppedThenRemovedAndForgottenAtTheNextPass) {
    ASSERT_EQ(showcase->effectPrefabs.size(), 2);
    // Five flames and one puff are spawned, in that order, so index 0 is a flame and index 5 the
    // puff.
    for (int i = 0; i < 5; ++i) Tap(ScreenPoint({static_cast<float>(i), 0.1f, 0}));
    showcase->currentIndex = 1;
    Tap(ScreenPoint({0, 0.1f, 5}));
    ASSERT_EQ(showcase->spawnedEffects.size(), 6);
    const Ref<GameObject> flame = showcase->spawnedEffects[0], puff = showcase->spawnedEffects[5];
    // The template holds neither component, so the spawn adds both to a looping effect. The puff
    // ends by itself and gets none.
    EXPECT_TRUE(flame->GetComponent<ParticleStopTimer>());
    EXPECT_TRUE(flame->GetComponent<ParticleAutoDestruct>());
    EXPECT_FALSE(puff->GetComponent<ParticleStopTimer>());
    EXPECT_FALSE(puff->GetComponent<ParticleAutoDestruct>());

    RunSeconds(2);  // the taps took a few frames each
    EXPECT_TRUE(flame->GetComponent<ParticleSystem>()->isPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(flame->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(flame);
    // The particles live 1 s after the stop, and the next look comes at most 0.5 s later, so 1.5 s
    // is enough for the object to go.
    RunSeconds(1.5f);  // the last particles die, and the next look sees it
    EXPECT_FALSE(flame);
    EXPECT_EQ(showcase->spawnedEffects.size(), 6) << "until the pass at 5 s";
    // The waits add up to 4.9 s, and the frames of the six taps carry the total past the pass at 5
    // s. That pass drops the entries whose objects are gone.
    RunSeconds(1);
    EXPECT_EQ(showcase->spawnedEffects.size(), 1);
    // The puff has long played out, but nothing removes its object, so it stays in the list.
    EXPECT_EQ(showcase->spawnedEffects[0], puff);
}

TEST_F(ChildShowcase, DeleteClearsTheStageAndAClickOnTheSkySpawnsNothing) {
    // Clearing an empty stage must do no harm.
    PressKey(KeyCode::Delete);
    EXPECT_TRUE(showcase->spawnedEffects.empty());

    Tap(ScreenPoint({1, 0.1f, 1}));
    Tap(ScreenPoint({2, 0.1f, 1}));
    // At a pitch of -30 degrees the view is centred above the horizon. The tapped point is seen
    // about 27 degrees up, where a ray meets no collider, so the count stays at 2.
    Camera::main()->transform()->SetEulerAngles({-30, 0, 0});  // up at the sky
    Tap(ScreenPoint({0, 25, 10}));
    ASSERT_EQ(showcase->spawnedEffects.size(), 2);
    const Ref<GameObject> first = showcase->spawnedEffects[0];

    PressKey(KeyCode::Delete);
    EXPECT_TRUE(showcase->spawnedEffects.empty());
    // The list is not merely emptied: the objects themselves are destroyed.
    EXPECT_FALSE(first);
}

// ---- The showcase that places effects by name

TEST_F(EffectShowcases, HeightsAndGroundsGoByTheEffectsName) {
    struct Case {
        std::string name;
        float height;
        bool alternateGround;
    };
    // Heights go by a part of the name, so "Splash" and "Splash Big" both stand at 0.05. The
    // ground is stricter, as only the first of them gets the alternate one. "Ice Shards" keeps the
    // default ground here, unlike the ice effect of the first showcase.
    const Case cases[] = {
        {"Firework Burst", 2, false},  // before the shorter "Fire"
        {"Fireball", 0.05f, false},   {"Hit Ring", 1, false},       {"Mist", 0, false},      {"Splash", 0.05f, true},
        {"Ripple", 0.05f, true},      {"Splash Big", 0.05f, false}, {"Deep Water", 0, true}, {"Ice Shards", 0, false},
    };
    int made = 0;
    for (const Case& each : cases) {
        // A new path for each case keeps one case from being given the prefab of another.
        const std::string prefab = Format("prefabs/test_named_{}", made++);
        WriteContent(prefab + ".yaml", Format("{{name: '{}', position: [0, 3, 0]}}", each.name));
        // The same prefab is listed twice, so the step from 0 to 1 below chooses the ground anew
        // for the very same name.
        AddObjects(Format(R"(
            - name: Named
              components:
                - MeshRenderer
                - EffectShowcase3:
                    effectPrefabs: [{0}, {0}]
                    defaultGroundMaterial: {{color: "#808080"}}
                    alternateGroundMaterial: {{color: "#4080ff"}}
            )",
                          prefab));
        const Ref<EffectShowcase3> showcase = At<EffectShowcase3>("Named");
        const Ref<GameObject> clone = showcase->spawnCurrent();
        // The prefab's own height of 3 must not show up: the height from the name replaces it and
        // is not added.
        EXPECT_THAT(clone->transform()->position(), IsNear(0, each.height, 0, 1e-6f)) << each.name;
        showcase->showNext();
        EXPECT_EQ(At<Renderer>("Named")->sharedMaterial(),
                  each.alternateGround ? showcase->alternateGroundMaterial : showcase->defaultGroundMaterial)
            << each.name;
        DestroyImmediate(showcase->gameObject());
        // The clone is destroyed separately from its showcase, so that nothing is left for the
        // next case.
        DestroyImmediate(clone);
    }
}

}  // namespace
}  // namespace orvenfold
