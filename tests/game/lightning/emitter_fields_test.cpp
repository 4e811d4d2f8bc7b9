/*
 * Checks the reflected fields of the lightning emitters in two ways. The first test builds
 * expected name lists by appending each emitter's own fields to those of its base and compares
 * them, order included, with what the classes report. The second loads run-time state from scene
 * text, clones the object, and reads the same values back from both. A probe class derived from
 * the surface emitter opens up its inherited state for that second test.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/member_ref.h"
#include "game/lightning/emitters/mesh_surface_emitter.h"
#include "game/lightning/emitters/shaped_emitters.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {

// Reaches the surface emitter's run-time state.
class SurfaceEmitterProbe : public MeshSurfaceLightningEmitter {
public:
    // These hand out references to the emitter's own fields, so a test sees the live state and not
    // a snapshot.
    const List<Vector3>& path() const { return pathPoints; }
    const Ref<Mesh>& meshSampled() const { return sampledMesh; }
    const Shared<MeshTriangleSampler>& triangleSampler() const { return sampler; }

    REFLECT(SurfaceEmitterProbe, MeshSurfaceLightningEmitter)
};

REGISTER(SurfaceEmitterProbe)

namespace {

using Fields = std::vector<std::string_view>;

// The first list is taken by value and extended, so a shared base list such as the spawner's can
// be reused for several emitters without growing.
Fields Then(Fields first, const Fields& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// This must stay above the spawner's list, which is built from it: objects at namespace scope in
// one file are initialised from top to bottom.
const Fields emitterBase = {
    "TargetCamera",         "AllowOrthographic", "UseWorldSpace",     "QualitySetting",          "RenderQueue",
    "SortingLayerName",     "SortingOrder",      "LightningMaterial", "LightningMaterialNoGlow", "LightningTexture",
    "StartParticleSystem",  "EndParticleSystem", "TintColor",         "GlowTintColor",           "SourceBlendMode",
    "DestinationBlendMode", "JitterMultiplier",  "Turbulence",        "TurbulenceVelocity"};

// The last two names are run-time timers and not settings; they belong to the spawner and so come
// before the fields of each emitter derived from it.
const Fields spawner = Then(emitterBase, {"IntervalRange",
                                          "CountRange",
                                          "DelayRange",
                                          "DurationRange",
                                          "TrunkWidthRange",
                                          "LifeTime",
                                          "Generations",
                                          "ChaosFactor",
                                          "GlowIntensity",
                                          "GlowWidthMultiplier",
                                          "Forkedness",
                                          "ForkLengthMultiplier",
                                          "ForkLengthVariance",
                                          "FadePercent",
                                          "GrowthMultiplier",
                                          "EndWidthMultiplier",
                                          "ForkEndWidthMultiplier",
                                          "LightParameters",
                                          "MaximumLightsPerBatch",
                                          "ManualMode",
                                          "intervalTimer",
                                          "remainingLife"});

// The emitters list their settings and the run-time state they keep, the base's first, in their documented order.
TEST(EmitterFieldsTest, EmittersFollowTheirDocumentedOrder) {
    // Each row pairs a type with its full expected list. The triangle sampler is looked up through
    // its record info, whereas the emitters give their class, and its list starts from nothing
    // because no base fields are put before it.
    ExpectMemberLists({
        {LightningSpawner::StaticClass(), spawner},
        {SourceDestinationLightningEmitter::StaticClass(), Then(spawner, {"Source", "Destination"})},
        {ConeLightningEmitter::StaticClass(), Then(spawner, {"InnerRadius", "OuterRadius", "Length"})},
        {FieldLightningEmitter::StaticClass(),
         Then(spawner, {"MinimumLength", "minimumLengthSquared", "FieldBounds", "FieldLight"})},
        {MeshSurfaceLightningEmitter::StaticClass(),
         Then(spawner, {"SurfaceMeshFilter", "SurfaceMeshCollider", "MeshOffsetRange", "PathLengthRange",
                        "MinimumDistanceRange", "MaximumDistance", "maximumDistanceSquared", "Spline",
                        "DistancePerSegment", "pathPoints", "sampledMesh", "sampler"})},
        {RecordInfo<MeshTriangleSampler>(), {"mesh", "triangles", "vertices", "normals", "areaTable"}},
    });
}

using EmitterFields = EngineTest;

// The timers, the squared limits, the path and the sampler were held out of the member lists: a scene could not give
// them and a clone started without them. The objects are inactive, so nothing starts or walks anew.
TEST_F(EmitterFields, RunTimeStateLoadsFromASceneAndIsCloned) {
    // The mesh name quad appears three times, and the checks below expect one shared mesh behind
    // all three. The sampler is written out in full, with one triangle over three vertices.
    AddObjects(R"(
      - {name: Shape, components: [MeshFilter: {mesh: quad}]}
      - name: Emitters
        active: false
        components:
          - LightningSpawner: {intervalTimer: 0.25, remainingLife: 7}
          - FieldLightningEmitter: {minimumLengthSquared: 4}
          - SurfaceEmitterProbe:
              maximumDistanceSquared: 9
              pathPoints: [[1, 2, 3], [4, 5, 6]]
              sampledMesh: quad
              sampler: {mesh: quad, triangles: [0, 1, 2], vertices: [[0, 0, 0], [0, 1, 0], [1, 0, 0]], areaTable: [0]}
    )");
    const Ref<Mesh> mesh = At<MeshFilter>("Shape")->sharedMesh();
    ASSERT_TRUE(mesh);
    const Ref<GameObject> held = At("Emitters");
    // These values have exact binary forms, so they can be compared for equality without a
    // tolerance.
    const std::tuple<std::string_view, std::string_view, float> numbers[] = {
        {"LightningSpawner", "intervalTimer", 0.25f},
        {"LightningSpawner", "remainingLife", 7},
        {"FieldLightningEmitter", "minimumLengthSquared", 4},
        {"SurfaceEmitterProbe", "maximumDistanceSquared", 9},
    };
    // The clone is made while the list is built, before the first check runs, so it copies the
    // state exactly as the scene gave it.
    for (const Ref<GameObject>& object : {held, Instantiate(held)}) {
        for (const auto& [component, field, value] : numbers) {
            // The field is read by its reflected name, which works the same for members that a
            // test could not name directly.
            EXPECT_EQ(MemberRef::GetField(*object->GetComponent(component), field).As<float>(), value) << field;
        }
        const auto surface = object->GetComponent<SurfaceEmitterProbe>();
        EXPECT_THAT(surface->path(), testing::ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
        // A clone must go on pointing at the same mesh and not at a copy of it.
        EXPECT_EQ(surface->meshSampled(), mesh);
        // Stops the test on a null sampler, since the lines below dereference it.
        ASSERT_TRUE(surface->triangleSampler());
        EXPECT_EQ(surface->triangleSampler()->mesh(), mesh);
        EXPECT_THAT(surface->triangleSampler()->vertices(), testing::SizeIs(3));
        // With a single triangle, 0 is the one valid answer, so the result does not depend on the
        // random draw.
        EXPECT_EQ(surface->triangleSampler()->PickTriangle(), 0);
    }
}

}  // namespace
}  // namespace orvenfold
