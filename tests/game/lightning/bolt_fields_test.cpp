#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/bolts/bolt_mesh_builder.h"
#include "game/lightning/bolts/bolt_mesh_pool.h"
#include "game/lightning/emitters/lightning_emitter_base.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

// The bolt records, the bolt, its mesh pool and the mesh builder list their fields, and so dumps give them, in their
// documented order.
TEST(BoltFieldsTest, RecordsTheBoltAndItsMeshesFollowTheirDocumentedOrder) {
    ExpectMemberLists({
        {RecordInfo<BoltSegment>(), {"Start", "End"}},
        {RecordInfo<BoltQualityLimits>(), {"MaxGenerations", "MaxLightPercent", "MaxShadowPercent"}},
        {RecordInfo<BoltLightParameters>(),
         {"RenderMode", "LightColor", "LightPercent", "LightShadowPercent", "LightIntensity", "BounceIntensity",
          "ShadowStrength", "ShadowBias", "ShadowNormalBias", "LightRange", "LightCullingMask"}},
        {RecordInfo<BoltSegmentGroup>(),
         {"LineWidth", "StartIndex", "Generation", "Delay", "PeakStart", "PeakEnd", "LifeTime", "EndWidthMultiplier",
          "GroupColor", "Segments", "Lights", "LightParameters"}},
        {BoltMeshBuilder::StaticClass(),
         {"indices", "vertices", "tangents", "colors", "normals", "uv", "uv2", "uv3", "uv4", "boundsMin", "boundsMax",
          "mesh", "meshRenderer"}},
        {RecordInfo<BoltMeshPool>(),
         {"currentBuilder", "idleBuilders", "Script", "GlowMaterial", "PlainMaterial", "GlowWidthMultiplier",
          "GlowIntensity"}},
        {RecordInfo<BoltInstance>(),
         {"elapsedTime", "lifeTime", "meshPool", "flashLight", "flashLightParameters", "HasLight", "groups",
          "lightGroups", "ParentObject", "MinimumDelay", "HasGlow", "TargetCamera", "UseWorldSpace", "SortingLayerName",
          "SortingOrder", "Script"}},
    });
}

using BoltMeshBuilderFields = EngineTest;

// The builder's lists and tracked box were held out of its list: a scene could not give them and a clone came without
// its quads. Waking each copy and showing its mesh gives what it holds.
TEST_F(BoltMeshBuilderFields, QuadsAndTheirBoxLoadFromASceneAndAreCloned) {
    AddObjects(R"(
      - name: Builder
        active: false
        components:
          - MeshFilter
          - MeshRenderer
          - BoltMeshBuilder:
              indices: [0, 1, 2, 2, 1, 3]
              vertices: [[0, 0, 0], [4, 0, 0], [0, 0, 0], [4, 0, 0]]
              tangents: [[4, 0, 0, 0.5], [4, 0, 0, 0.5], [4, 0, 0, -0.5], [4, 0, 0, -0.5]]
              uv4: [[2, 3], [2, 3], [2, 3], [2, 3]]
              boundsMin: [0, 0, 0]
              boundsMax: [4, 0, 0]
    )");
    const Ref<GameObject> held = At("Builder");
    for (const Ref<GameObject>& object : {Instantiate(held), held}) {
        object->SetActive(true);
        const Ref<BoltMeshBuilder> builder = object->GetComponent<BoltMeshBuilder>();
        builder->ApplyMesh();
        const Ref<Mesh> mesh = object->GetComponent<MeshFilter>()->sharedMesh();
        EXPECT_TRUE(builder->BuilderRenderer()->enabled());
        EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 2, 1, 3));
        EXPECT_EQ(mesh->tangents()[2], Vector4(4, 0, 0, -0.5f));
        EXPECT_EQ(mesh->uv4()[3], Vector2(2, 3));
        EXPECT_EQ(mesh->bounds().center, Vector3(2, 0, 0));
    }
}

}  // namespace
}  // namespace orvenfold
