/*
 * Checks the fields that mesh and motion components expose by name, from two sides. A plain test
 * compares the member list of each listed class with the expected names in order, so a field that
 * is added, renamed or moved needs its entry here changed too. The fixture test then writes
 * run-time state as scene text and reads it back, first from the loaded object and then from a
 * clone.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/mesh.h"
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"
#include "game/scene_behaviours/meshes/bending/mesh_bender.h"
#include "game/scene_behaviours/meshes/curve_vertex_animators.h"
#include "game/scene_behaviours/motion/translators.h"
#include "game/scene_behaviours/timing/spawners.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

// The mesh bender and its nodes, the wave animators, the movers and the spawners list their fields, and so scenes
// and dumps give them, in their documented order, the run-time state included.
TEST(MeshesAndMotionFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Both wave animators begin with these ten fields. CurveVertexAnimator ends with speed as
    // well, so that name goes onto a copy of the list, and the list for CurveVertexAnimatorCopy
    // stays without it.
    const std::vector<std::string_view> wave = {
        "meshFilter", "curve",       "curveSpan", "tolerance", "recalculateNormals",
        "animating",  "topVertices", "topHeight", "minX",      "maxX"};
    std::vector<std::string_view> waveWithSpeed = wave;
    waveWithSpeed.push_back("speed");
    ExpectMemberLists({
        {MeshBender::StaticClass(),
         {"nodes", "sourceMesh", "bentMesh", "sourceCollisionMesh", "bentCollisionMesh", "copies", "copyLength",
          "conformToGround", "groundRayLength", "groundLayer", "groundOffset", "uniformSpacing", "closed", "wasClosed",
          "bendAxis", "copyDirection"}},
        {MeshBendPath::StaticClass(),
         {"bender", "index", "handleMode", "position", "up", "inHandle", "outHandle", "distance", "normalizedDistance",
          "samples", "sampleDistances", "sampleSlopes", "sampleParameters", "scaleCrossSection"}},
        {CurveVertexAnimator::StaticClass(), waveWithSpeed},
        {CurveVertexAnimatorCopy::StaticClass(), wave},
        {TranslateTowardTarget::StaticClass(), {"velocity", "target", "distanceFactor", "ownTransform"}},
        {DampedDriftMover::StaticClass(),
         {"velocity", "velocityJitter", "acceleration", "accelerationJitter", "gravity", "damping", "snapThreshold",
          "elapsed", "fallSpeed"}},
        {RandomSpawner::StaticClass(),
         {"prefabs", "spawnsPerSecond", "positionRange", "rotationRange", "interval", "timer", "prefabIndex",
          "spawnPosition", "rotationOffset"}},
        {TrailSpawnerCopy::StaticClass(),
         {"prefabs", "count", "duration", "positionRange", "rotationRange", "keepFirstRotation", "detached", "interval",
          "timer", "spawned", "prefabIndex", "spawnPosition", "rotationOffset", "rotationChosen"}},
    });
}

class MeshesAndMotionFields : public EngineTest {};

TEST_F(MeshesAndMotionFields, RunTimeStateLoadsFromASceneAndIsCloned) {
    // Path is inactive and the test runs no frame, so the values read below are those the scene
    // text gave, not ones that a component worked out for itself.
    AddObjects(R"(
      - name: Path
        active: false
        components:
          - MeshBender: {bentMesh: cube, bentCollisionMesh: cube, copyDirection: [1, 0, 0]}
          - MeshBendPath: {samples: [[1, 2, 3]], sampleDistances: [0.5], sampleSlopes: [2], sampleParameters: [0.25]}
          - CurveVertexAnimator: {topVertices: [3, 1]}
          - CurveVertexAnimatorCopy: {curveSpan: 4}
          - TranslateTowardTarget: {ownTransform: /Path/Inner}
        children: [{name: Inner}]
    )");
    // The first pass reads the loaded object and the second a clone of it, so a field that loads
    // but is not copied fails in the second pass alone.
    for (const Ref<GameObject>& path : {At("Path"), Instantiate(At("Path"))}) {
        const auto bender = path->GetComponent<MeshBender>();
        // Stops the test here when either mesh is missing, since the next check reads through
        // bentMesh.
        ASSERT_TRUE(bender->bentMesh && bender->bentCollisionMesh);
        EXPECT_EQ(bender->bentMesh->name, "cube");
        EXPECT_EQ(bender->copyDirection, Vector3(1, 0, 0));
        const auto node = path->GetComponent<MeshBendPath>();
        EXPECT_THAT(node->samples, ElementsAre(Vector3(1, 2, 3)));
        // 0.5 and 0.25 have exact float values, so these lists can be compared without a
        // tolerance.
        EXPECT_THAT(node->sampleDistances, ElementsAre(0.5f));
        EXPECT_THAT(node->sampleSlopes, ElementsAre(2));
        EXPECT_THAT(node->sampleParameters, ElementsAre(0.25f));
        EXPECT_THAT(path->GetComponent<CurveVertexAnimator>()->topVertices, ElementsAre(3, 1));
        EXPECT_EQ(path->GetComponent<CurveVertexAnimatorCopy>()->curveSpan, 4);
        // A reference inside the copied object follows the copy.
        EXPECT_EQ(path->GetComponent<TranslateTowardTarget>()->ownTransform, path->transform()->Find("Inner"));
    }
}

}  // namespace
}  // namespace orvenfold
