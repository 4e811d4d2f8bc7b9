/*
 * Checks that the mesh builders' settings and remembered build state can be listed by name, filled
 * from a scene and carried over by a clone. The first test compares member lists from class
 * information and needs no scene. The others describe an object in YAML, clone it and compare
 * fields or meshes. Where a mesh is compared, a frame has to run after each change, because that
 * is when the builders bring their meshes up to date.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/box/box_mesh_data.h"
#include "game/scene_behaviours/meshes/box/scaled_uv_box_mesh.h"
#include "game/scene_behaviours/meshes/double_sided_tube_mesh.h"
#include "game/scene_behaviours/meshes/mesh_merging.h"
#include "game/scene_behaviours/meshes/radial_fan_mesh.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The ring, the fan, the box, the tube and the merge list their settings and the memory of their last build, so a
// dump shows why a build was skipped and a clone starts from the same state.
TEST(BuiltMeshFieldsTest, BuildersListTheirSettingsAndBuildStateInTheirDocumentedOrder) {
    // Components are looked up through StaticClass, plain records through RecordInfo. An applied
    // member holds its setting's value as of the last build: the fan has one for its segments and
    // its radius, while the ring has none for its segments. Adding, renaming or moving a member
    // means changing its list here.
    ExpectMemberLists({
        {SectorMeshBuilder::StaticClass(),
         {"segments",
          "startAngle",
          "appliedStartAngle",
          "arcAngle",
          "appliedArcAngle",
          "innerRadius",
          "appliedInnerRadius",
          "ringWidth",
          "vertices",
          "uvs",
          "triangles",
          "innerUv",
          "outerUv",
          "mesh",
          "closed",
          "appliedClosed",
          "spokeCount",
          "appliedSpokeCount",
          "building",
          "innerPulseSpeed",
          "outerPulseSpeed"}},
        {RadialFanMesh::StaticClass(),
         {"segments", "appliedSegments", "radius", "appliedRadius", "vertices", "uvs", "triangles", "centreUv", "rimUv",
          "mesh", "building"}},
        {ScaledUvBoxMesh::StaticClass(),
         {"uniformTileSize", "upTileSize",   "downTileSize",     "leftTileSize",      "rightTileSize",
          "forwardTileSize", "backTileSize", "uniformOffset",    "upOffset",          "downOffset",
          "leftOffset",      "rightOffset",  "forwardOffset",    "backOffset",        "upRotation",
          "downRotation",    "leftRotation", "rightRotation",    "forwardRotation",   "backRotation",
          "upSubMesh",       "downSubMesh",  "leftSubMesh",      "rightSubMesh",      "forwardSubMesh",
          "backSubMesh",     "lastScale",    "cachedMeshFilter", "cachedMeshRenderer"}},
        {RecordInfo<BoxMeshData>(), {"vertices", "normals", "subMeshTriangles", "uvs", "tangents"}},
        {ScaleOscillator::StaticClass(), {"minScale", "maxScale", "targetScale"}},
        {RecordInfo<TubeShape>(), {"topRadius", "bottomRadius", "height", "radialSegments", "heightSegments"}},
        {DoubleSidedTubeMesh::StaticClass(), {"shape"}},
        {RecordInfo<MeshMergeInstance>(), {"mesh", "subMeshIndex", "matrix"}},
        {CombineChildrenByMaterial::StaticClass(), {"joinAsStrips"}},
    });
}

using BuiltMeshFieldsSceneTest = EngineTest;

TEST_F(BuiltMeshFieldsSceneTest, BuildStateIsSetByASceneAndKeptByAClone) {
    // The builders are disabled and no frame is run, so that no build replaces the made-up state.
    // The triangle indices are all 0 because there is a single vertex to point to. A dot as a
    // reference means the object itself, from which the component of the field's type is taken.
    AddObjects(R"(
        - name: Ring
          components:
            - MeshFilter
            - MeshRenderer
            - SectorMeshBuilder: {enabled: false, appliedStartAngle: 12, appliedArcAngle: 90, appliedInnerRadius: 7,
                                  vertices: [[1, 2, 3]], uvs: [[0, 1]], triangles: [0, 0, 0], appliedClosed: true,
                                  appliedSpokeCount: 16, building: true}
            - RadialFanMesh: {enabled: false, appliedSegments: 5, appliedRadius: 9, vertices: [[4, 5, 6]],
                              triangles: [0, 0, 0], building: true}
            - ScaledUvBoxMesh: {enabled: false, cachedMeshFilter: ., cachedMeshRenderer: .}
    )");
    const Ref<GameObject> original = At("Ring");
    // Both objects go through the same checks. The list is complete before the loop begins, so the
    // clone is taken before anything is compared.
    for (const Ref<GameObject>& object : {original, Instantiate(original)}) {
        const Ref<SectorMeshBuilder> ring = object->GetComponent<SectorMeshBuilder>();
        EXPECT_EQ(ring->appliedStartAngle, 12);
        EXPECT_EQ(ring->appliedArcAngle, 90);
        EXPECT_EQ(ring->appliedInnerRadius, 7);
        EXPECT_THAT(ring->vertices, testing::ElementsAre(Vector3(1, 2, 3)));
        EXPECT_THAT(ring->uvs, testing::ElementsAre(Vector2(0, 1)));
        EXPECT_EQ(ring->triangles.size(), 3);
        EXPECT_TRUE(ring->appliedClosed);
        EXPECT_EQ(ring->appliedSpokeCount, 16);
        EXPECT_TRUE(ring->building);

        const Ref<RadialFanMesh> fan = object->GetComponent<RadialFanMesh>();
        EXPECT_EQ(fan->appliedSegments, 5);
        EXPECT_EQ(fan->appliedRadius, 9);
        EXPECT_THAT(fan->vertices, testing::ElementsAre(Vector3(4, 5, 6)));
        EXPECT_EQ(fan->triangles.size(), 3);
        EXPECT_TRUE(fan->building);

        const Ref<ScaledUvBoxMesh> box = object->GetComponent<ScaledUvBoxMesh>();
        // This compares with the components of the object at hand, so a clone whose reference
        // still led to the original's filter would fail.
        EXPECT_EQ(box->cachedMeshFilter, object->GetComponent<MeshFilter>());
        EXPECT_EQ(box->cachedMeshRenderer, object->GetComponent<MeshRenderer>());
    }
}

// The mesh a ring or fan draws into is its object's own: a clone of a built one keeps drawing into a copy of its own,
// neither reshaping the original nor following it.
TEST_F(BuiltMeshFieldsSceneTest, AClonedRingDrawsIntoAMeshOfItsOwn) {
    AddObjects("- {name: Ring, components: [MeshFilter, MeshRenderer, SectorMeshBuilder]}");
    // The original has to be built before it is cloned, otherwise there would be no mesh yet to
    // copy.
    RunFrames();
    const Ref<GameObject> original = At("Ring");
    const Ref<GameObject> clone = Instantiate(original);
    const Ref<SectorMeshBuilder> ring = clone->GetComponent<SectorMeshBuilder>();
    EXPECT_EQ(ring->mesh, clone->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_NE(ring->mesh, original->GetComponent<SectorMeshBuilder>()->mesh);
    ring->arcAngle = 240;
    RunFrames();
    // 120 vertices against 82 shows that the arc of 240 reached the clone's mesh alone; with a
    // shared mesh both counts would be equal.
    EXPECT_EQ(original->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 120);
    EXPECT_EQ(clone->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 82);
}

TEST_F(BuiltMeshFieldsSceneTest, AClonedFanKeepsItsShapeWhenTheOriginalChanges) {
    // No MeshFilter is listed here, yet one is read below, so the fan has to bring it along.
    AddObjects("- {name: Fan, components: [RadialFanMesh]}");
    RunFrames();
    const Ref<GameObject> original = At("Fan");
    const Ref<GameObject> clone = Instantiate(original);
    RunFrames();
    EXPECT_EQ(clone->GetComponent<RadialFanMesh>()->appliedRadius, 50);
    EXPECT_EQ(clone->GetComponent<RadialFanMesh>()->mesh, clone->GetComponent<MeshFilter>()->sharedMesh());
    original->GetComponent<RadialFanMesh>()->radius = 25;
    RunFrames();
    // Vertex 1 lies straight up from the origin at the fan's radius, so its y tells which radius
    // was drawn last: 25 in the original, still 50 in the clone.
    EXPECT_THAT(original->GetComponent<MeshFilter>()->sharedMesh()->vertices()[1], IsNear(0, 25, 0));
    EXPECT_THAT(clone->GetComponent<MeshFilter>()->sharedMesh()->vertices()[1], IsNear(0, 50, 0));
    // The same the other way round: the clone shrinks to 10 and the original stays at 25.
    clone->GetComponent<RadialFanMesh>()->radius = 10;
    RunFrames();
    EXPECT_THAT(clone->GetComponent<MeshFilter>()->sharedMesh()->vertices()[1], IsNear(0, 10, 0));
    EXPECT_THAT(original->GetComponent<MeshFilter>()->sharedMesh()->vertices()[1], IsNear(0, 25, 0));
}

}  // namespace
}  // namespace orvenfold
