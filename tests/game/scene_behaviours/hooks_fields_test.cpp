/*
 * Checks that fields of scene components can be listed by name and survive copying. The first test
 * is a table that pairs a class with the ordered field names expected of it, and it builds no
 * scene. The second builds one inactive object from YAML, clones it, and compares what the
 * original and the clone hold with their own components. The tests share no state, but both lean
 * on the same field names: the table lists them and the scene text sets them.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/ui/canvas/text.h"
#include "game/flow/levels/level_gates.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/scene_behaviours/hooks/configurators.h"
#include "game/scene_behaviours/hooks/story_hooks.h"
#include "game/scene_behaviours/hooks/timed_sequences.h"
#include "game/scene_behaviours/hooks/toggles.h"
#include "game/scene_behaviours/interaction/hit_counter.h"
#include "game/scene_behaviours/timing/self_destruction.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The configurators, the story and level hooks, the timed sequences and the toggles list their settings and what
// they found in their documented order. The trail tuners keep the group they gathered, and the toggle gives its
// shared base's settings between its own.
TEST(HooksFieldsTest, HooksListTheirFieldsInTheirDocumentedOrder) {
    // The names are plain strings, so the compiler cannot tie them to the fields: a renamed or
    // moved field has to be carried over here by hand. TrailRendererSetup and TrailToggle repeat
    // the tuner's names, so a change there touches both rows.
    ExpectMemberLists({
        {ComponentConfigurator::StaticClass(),
         {"objectA", "objectB", "lookTargetB", "sharedTarget", "moverMaxSpeed", "lookDamping", "moverSpeedFactor",
          "lookA", "moverA", "lookB"}},
        {TrailRendererSetup::StaticClass(),
         {"chaseSmoothTime", "lookDamping", "trailTime", "trailStartWidth", "chasers2", "chasers", "looks", "trails"}},
        {TrailToggle::StaticClass(),
         {"root", "active", "chaseSmoothTime", "lookDamping", "trailTime", "trailStartWidth", "translatorSpeed",
          "firstLookDamping", "firstLookTarget", "chasers2", "chasers", "looks", "trails"}},
        {DelayedActiveCheck::StaticClass(), {"director", "anyInactive", "watched", "delay", "done"}},
        {DynamicToggleByComponent::StaticClass(),
         {"hideObjects", "hideMarkers", "showObjects", "showMarkers", "level"}},
        {TimedDetachDestroyer::StaticClass(), {"delay", "releaseChildren"}},
        {TimedMoveActivate::StaticClass(),
         {"creature", "spawnPoint", "followTarget", "walkSpeed", "replacement", "keepNearPlayer", "nearPlayerDistance",
          "creatureAi"}},
        {TimedLocalRotate::StaticClass(), {"target", "x", "y", "z", "delay"}},
        {ChildNameTextWriter::StaticClass(), {"textObject", "root", "label", "names"}},
        {ParticleTagTrigger::StaticClass(), {"avatar", "zoneLoop", "entryEffect", "surfaceHeight"}},
        {HitCounter::StaticClass(), {"limit", "flagHolder", "behaviour", "count"}},
        {NearestCandidateMarker::StaticClass(),
         {"candidates", "origin", "marker", "altTarget", "pickActive", "moveMarker", "markerTransform"}},
    });
}

using HooksSceneTest = EngineTest;

// The group is inactive, so nothing gathers or looks things up again: what the clone holds is what it copied.
TEST_F(HooksSceneTest, WhatTheHooksFoundIsSetByASceneAndKeptByAClone) {
    AddObjects(R"(
        - name: Group
          active: false
          components:
            - TargetChaser
            - TargetChaser2
            - SmoothLookAtCamera
            - TrailRenderer
            - TrailRendererSetup: {chasers2: [.], chasers: [.], looks: [.], trails: [.]}
            - TrailToggle: {root: ., chasers2: [.], chasers: [.], looks: [.], trails: [.]}
            - ChildNameTextWriter: {label: ./Label}
            - NearestCandidateMarker: {markerTransform: ./Label}
          children:
            - {name: Label, components: [Text]})");
    const Ref<GameObject> original = At("Group");
    // The clone is made while the loop's list is built, before the original is checked. The
    // expectations ask the current group for its components, so a clone whose fields still pointed
    // into the original would fail on the second pass.
    for (const Ref<GameObject>& group : {original, Instantiate(original)}) {
        const Ref<Transform> label = group->transform()->Find("Label");
        // label is dereferenced below, so a missing child ends the test here.
        ASSERT_TRUE(label);
        // Takes the base type, so the same four checks serve the setup and the toggle. ElementsAre
        // also fixes the length: one entry per list, with no duplicate.
        const auto expectGroup = [&](const TrailGroupTuner& tuner) {
            EXPECT_THAT(tuner.chasers2, testing::ElementsAre(group->GetComponent<TargetChaser2>()));
            EXPECT_THAT(tuner.chasers, testing::ElementsAre(group->GetComponent<TargetChaser>()));
            EXPECT_THAT(tuner.looks, testing::ElementsAre(group->GetComponent<SmoothLookAtCamera>()));
            EXPECT_THAT(tuner.trails, testing::ElementsAre(group->GetComponent<TrailRenderer>()));
        };
        expectGroup(*group->GetComponent<TrailRendererSetup>());
        expectGroup(*group->GetComponent<TrailToggle>());
        // The same path, ./Label, fills a Text field in one hook and a Transform field in the
        // other: the type of the field decides what the reference resolves to.
        EXPECT_EQ(group->GetComponent<ChildNameTextWriter>()->label, label->GetComponent<Text>());
        EXPECT_EQ(group->GetComponent<NearestCandidateMarker>()->markerTransform, label);
    }
}

}  // namespace
}  // namespace orvenfold
