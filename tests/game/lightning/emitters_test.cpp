/*
 * Exercises the lightning emitters from trigger to finished bolt: timing, batches, light budgets,
 * shader settings, and the paths each shape produces. Most tests set up an emitter through the
 * shared fixture, trigger it, and inspect the ends, groups or segments of the newest bolt. Small
 * spawner subclasses step in where a record is handed over, to keep it, raise, or spoil it, so
 * that failures can be placed at queueing or at building. Several tests rely on state outside the
 * emitter, namely the random sequence, the quality level, the shared light budget and the spline's
 * flat switch, so the order of their calls matters.
 */
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shapes/primitives.h"
#include "game/lightning/bolts/bolt_generators.h"
#include "game/lightning/bolts/bolt_mesh_builder.h"
#include "game/lightning/emitters/lightning_spline.h"
#include "game/lightning/emitters/mesh_surface_emitter.h"
#include "game/lightning/emitters/path_emitters.h"
#include "game/lightning/emitters/shaped_emitters.h"
#include "lightning_fixture.h"

namespace orvenfold {

/// Keeps every record that its spawner fills.
class RecordingSpawner : public LightningSpawner {
public:
    // Grows over all triggers and is not emptied between them; a test that indexes into it counts
    // from the first trigger.
    List<Shared<BoltParameters>> records;

    void SpawnBolt(const Shared<BoltParameters>& record) override {
        records.Add(record);
        LightningSpawner::SpawnBolt(record);
    }

    REFLECT(RecordingSpawner, LightningSpawner)
};

/// Raises for one of the records handed to it, counted over all its batches, as a walk that reads past the end of its
/// row or a mesh with too few normals does.
class FailingSpawner : public LightningSpawner {
public:
    // No record has the number -1, so nothing fails until a test picks one. Counting starts at 0:
    // a value of 1 means the second record.
    int failing = -1;
    int handed = 0;

    void SpawnBolt(const Shared<BoltParameters>& record) override {
        // The count goes up even when this raises, so the next batch moves past the failing
        // number. With failing at 1, the first batch stops at record 1 and the next starts at
        // record 2. The raise comes before the base call, so the failing record itself is not
        // queued.
        if (handed++ == failing) throw IndexError("no such point");
        LightningSpawner::SpawnBolt(record);
    }

    REFLECT(FailingSpawner, LightningSpawner)
};

/// Hands one of its records, counted over all its batches, to the path builder, which cannot build it: the batch's
/// build raises halfway.
class MisbuildingSpawner : public LightningSpawner {
public:
    int failing = -1;
    int handed = 0;

    void SpawnBolt(const Shared<BoltParameters>& record) override {
        // The generator is swapped before the record is passed on, so queueing succeeds and the
        // error appears later, when the whole batch is built.
        if (handed++ == failing) record->Generator = &Global<PathBoltBuilder>();
        LightningSpawner::SpawnBolt(record);
    }

    REFLECT(MisbuildingSpawner, LightningSpawner)
};

/// Hands its own list to the surface walk.
class HandingSurfaceEmitter : public MeshSurfaceLightningEmitter {
public:
    List<Vector3> handed;

    REFLECT(HandingSurfaceEmitter, MeshSurfaceLightningEmitter)

protected:
    // Ignores the list it is given and passes its own, which lets a test see whether the base
    // fills its argument or the emitter's path.
    void PopulatePath(List<Vector3>& /*points*/) override { MeshSurfaceLightningEmitter::PopulatePath(handed); }
};

REGISTER(RecordingSpawner, FailingSpawner, MisbuildingSpawner, HandingSurfaceEmitter)

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Emitters : public LightningFixture<> {
protected:
    /// The ends of the bolt that a trigger gives, if it gives one.
    static std::optional<BoltSegment> Fire(const Ref<LightningSpawner>& spawner) {
        // Older bolts stay in the list, so the count before and after the trigger tells whether
        // this one added a bolt. Without that check the ends of an earlier bolt could be returned.
        const int before = spawner->activeBolts().size();
        spawner->Trigger();
        if (spawner->activeBolts().size() == before) return std::nullopt;
        return EndsOf(NewestTrunk(spawner));
    }

    /// An object for each letter: A stands at x = 0, B at x = 1 and so on. A dash is an unset entry.
    List<Ref<GameObject>> Posts(std::string_view letters) {
        // One object per letter, so a repeated letter gives the same object again: in ABCA the
        // first and last entries are one post.
        std::map<char, Ref<GameObject>> posts;
        List<Ref<GameObject>> row;
        for (const char letter : letters) {
            // Looking up a new letter inserts a null reference, which is what makes this condition
            // true the first time and false after that.
            if (letter != '-' && !posts[letter])
                posts[letter] = MakeObject("Post", {static_cast<float>(letter - 'A'), 0, 0});
            // For a dash nothing was made, so the lookup yields a null reference and the row gets
            // its unset entry.
            row.Add(posts[letter]);
        }
        return row;
    }

    // Each run of three corners becomes a triangle of its own, with no shared vertices: six
    // corners give the indices 0 to 5 and two triangles. The corner count should be a multiple of
    // three.
    static Ref<Mesh> MeshOf(List<Vector3> corners) {
        Ref<Mesh> mesh = New<Mesh>();
        List<int> indices;
        for (int i = 0; i < corners.size(); ++i) indices.Add(i);
        mesh->SetVertices(corners);
        mesh->SetTriangles(indices);
        return mesh;
    }
};

TEST_F(Emitters, SpawnerEmitsOnItsIntervalUntilItsLifeIsOver) {
    const Ref<LightningSpawner> spawner = MakeEmitter<LightningSpawner>();
    spawner->IntervalRange = {0.1f, 0.1f};
    // Long enough that no bolt ends during the count below.
    spawner->DurationRange = {9, 9};
    RunSeconds(1);
    EXPECT_EQ(spawner->activeBolts().size(), 0);
    spawner->ManualMode = false;
    RunSeconds(2);
    // Two seconds at one batch every 0.1 s make 20; the margin of one allows for where the frames
    // fall.
    EXPECT_NEAR(spawner->activeBolts().size(), 20, 1);

    spawner->LifeTime = 2;
    // The clone is looked at 1.9 s and 2.1 s after it is made, on either side of its two seconds
    // of life. A reference to a destroyed object tests as false.
    const Ref<LightningSpawner> mortal = Instantiate(spawner);
    RunSeconds(1.9f);
    EXPECT_TRUE(mortal);
    RunSeconds(0.2f);
    EXPECT_FALSE(mortal);
}

TEST_F(Emitters, ABatchIsOneBoltWithItsOwnBudgetAndValuesAboveTheirMaximum) {
    const Ref<LightningSpawner> spawner = MakeEmitter<LightningSpawner>();
    spawner->CountRange = {3, 5};
    // Without forks each record gives one group, so the number of groups in a bolt equals the
    // number of records in its batch.
    spawner->Forkedness = 0;
    spawner->MaximumLightsPerBatch = 5;
    *spawner->LightParameters = {.LightPercent = 1, .LightRange = 10};
    std::set<int> counts;
    for (int i = 0; i < 20; ++i) {
        // Pins the end and leaves the start to the spawner.
        spawner->EmitBatch(std::nullopt, Vector3(1, 2, 3));
        counts.insert(NewestBolt(spawner).groups.size());
        const BoltSegmentGroup& trunk = NewestTrunk(spawner);
        EXPECT_EQ(EndsOf(trunk).End, Vector3(1, 2, 3));
        // Five lights split over 3, 4 or 5 records come to one whole light each, so the count is 1
        // whichever batch size was drawn.
        EXPECT_EQ(trunk.Lights.size(), 1);
        EXPECT_THAT(trunk.LifeTime, AllOf(Ge(0.12f), Le(0.18f)));
        EXPECT_THAT(trunk.LineWidth, AllOf(Ge(0.2f), Le(0.3f)));
    }
    // The set holds the distinct sizes in ascending order. Seeing 5 shows that the maximum of the
    // range can be drawn; twenty batches make it very unlikely that one of the three sizes is
    // missed.
    EXPECT_THAT(counts, testing::ElementsAre(3, 4, 5));
    // The batches ran with a budget of 5, and the shared value must be back afterwards or other
    // emitters would inherit it.
    EXPECT_EQ(Global<BoltLights>().MaximumLightsPerBatch, 8);
}

// The first record was queued when the second raised; it must not come out with the next batch.
TEST_F(Emitters, ABatchThatFailsHalfwayLeavesNothingForTheNext) {
    const auto spawner = MakeEmitter<FailingSpawner>();
    spawner->CountRange = {3, 3};
    spawner->Forkedness = 0;
    spawner->failing = 1;
    EXPECT_THROW(spawner->Trigger(), IndexError);
    EXPECT_TRUE(spawner->activeBolts().empty());

    spawner->Trigger();
    ASSERT_EQ(spawner->activeBolts().size(), 1);
    // The second batch takes records 2, 3 and 4. A leftover from the failed batch would make four
    // groups.
    EXPECT_EQ(NewestBolt(spawner).groups.size(), 3);
}

// The second record raises as the bolt is built, when the first has taken its light and a mesh.
TEST_F(Emitters, ABatchWhoseBuildFailsGivesBackWhatItTookAndTheSharedBudget) {
    const auto spawner = MakeEmitter<MisbuildingSpawner>();
    spawner->CountRange = {2, 2};
    spawner->Forkedness = 0;
    spawner->MaximumLightsPerBatch = 2;
    *spawner->LightParameters = {.LightPercent = 1, .LightRange = 10};
    spawner->failing = 1;
    EXPECT_THROW(spawner->Trigger(), InvalidCastError);
    EXPECT_TRUE(spawner->activeBolts().empty());
    // The light taken for the first record has to be returned even though the bolt never became
    // active.
    EXPECT_EQ(LightCount(), 0);

    spawner->Trigger();
    ASSERT_EQ(spawner->activeBolts().size(), 1);
    EXPECT_EQ(NewestBolt(spawner).groups.size(), 2) << "nothing of the failed batch";
    EXPECT_EQ(LightCount(), 2);
    RunFrames(2);
    const List<Ref<BoltMeshBuilder>> meshes = spawner->GetComponentsInChildren<BoltMeshBuilder>();
    ASSERT_EQ(meshes.size(), 1) << "the failed bolt's mesh is taken again";
    // Vertices left over from the failed build would make this count larger.
    EXPECT_EQ(meshes[0]->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 2 * 64 * 4) << "and was emptied";

    // Bolts that no spawner builds share out the usual 8 lights
    const Ref<LightningEmitterBase> other = MakeEmitter();
    // Builds a new record with its own light parameters on each call, so the two records share
    // nothing.
    const auto lit = [] {
        Shared<BoltParameters> record = StraightRecord();
        record->LightParameters =
            MakeShared<BoltLightParameters>(BoltLightParameters{.LightPercent = 1, .LightRange = 10});
        return record;
    };
    other->SpawnBolts({lit(), lit()});
    // Eight lights over two records make four each. Had the failed batch left its budget of 2 in
    // place, it would be one each.
    EXPECT_EQ(NewestTrunk(other).Lights.size(), 4);
    // The spawner's bolt still holds its two lights beside these eight.
    EXPECT_EQ(LightCount(), 2 + 8);
}

TEST_F(Emitters, EachShapePlacesItsEnds) {
    const auto arc = MakeEmitter<SourceDestinationLightningEmitter>();
    arc->Destination = MakeObject("To", {0, 5, 0});
    // One end alone is not enough: with the source unset the trigger gives no bolt.
    EXPECT_FALSE(Fire(arc));
    arc->Source = MakeObject("From", {1, 0, 0});
    EXPECT_EQ(Fire(arc).value().ToString(), "(1.0, 0.0, 0.0) to (0.0, 5.0, 0.0)");

    const auto cone = MakeEmitter<ConeLightningEmitter>();
    cone->transform()->SetPosition({50, 0, 0});
    // A quarter turn about y swings forward from z to x. The cone stands at x = 50, yet its bolts
    // are expected to start near 0 and end at x = 4, so the ends follow its rotation but not its
    // position.
    cone->transform()->Rotate(0, 90, 0);
    const auto sphere = MakeEmitter<SphereLightningEmitter>();
    const auto field = MakeEmitter<FieldLightningEmitter>();
    field->FieldBounds = {{10, 0, 0}, {4, 4, 4}};
    field->MinimumLength = 2;
    for (int i = 0; i < 20; ++i) {
        // Asking for the value raises if an emitter gave no bolt, so a missing bolt fails the test
        // as well.
        const BoltSegment ofCone = Fire(cone).value(), ofSphere = Fire(sphere).value(), ofField = Fire(field).value();
        EXPECT_THAT(ofCone.Start, IsNear(0, 0, 0, 0.1f));
        EXPECT_NEAR(ofCone.End.x, 4, 1e-4f);
        // Together with the fixed x this places the end on a disc of radius 4 that faces along x.
        EXPECT_THAT(ofCone.End, IsNear(4, 0, 0, 4));
        EXPECT_THAT(ofSphere.Start, IsNear(0, 0, 0, 0.1f));
        EXPECT_NEAR(ofSphere.End.magnitude(), 4, 1e-4f);
        EXPECT_TRUE(field->FieldBounds.Contains(ofField.Start) && field->FieldBounds.Contains(ofField.End));
        // Drawing stops after sixteen pairs, so this rests on odds and not on a guarantee; sixteen
        // short pairs in a row are very unlikely in this box.
        EXPECT_GE(Vector3::Distance(ofField.Start, ofField.End), 2);
    }
}

TEST_F(Emitters, FieldLightComesOnWithTheFirstBoltEvenInTooSmallABox) {
    auto field = MakeEmitter<FieldLightningEmitter>();
    const Ref<Light> light = field->FieldLight = Make<Light>();
    field->FieldBounds.center = {1, 2, 3};
    // The light is an object of its own, so the clone refers to the same one. From here on the
    // clone is the emitter under test.
    field = Instantiate(field);
    RunFrames();
    // Frames have passed without a bolt, and the light must stay off until the first one.
    EXPECT_FALSE(light->enabled());
    EXPECT_TRUE(Fire(field));
    // Gives the light time to reach its brightness before it is measured.
    RunSeconds(1);
    EXPECT_TRUE(light->enabled());
    EXPECT_NEAR(light->intensity, 3, 0.2f);
    // The light is expected at the centre of the field's box.
    EXPECT_EQ(light->transform()->position(), Vector3(1, 2, 3));
}

// A pair is drawn again only while it is shorter than the least length, and at most 16 pairs are drawn; a least length
// that no comparison can pass ends the drawing at once.
TEST_F(Emitters, FieldDrawsAgainWhileItsBoltIsTooShortAndSixteenTimesAtMost) {
    const auto field = MakeEmitter<FieldLightningEmitter>();
    field->FieldBounds = {{10, 0, 0}, {2, 2, 2}};
    // Repeats the emitter's own drawing, axis by axis in x, y, z order. It has to use up random
    // values in the same order as the emitter, or the comparison below means nothing.
    const auto point = [&] {
        Vector3 drawn;
        for (const int axis : {0, 1, 2}) {
            drawn[axis] = Random::Range(field->FieldBounds.min()[axis], field->FieldBounds.max()[axis]);
        }
        return drawn;
    };
    // Any comparison with NaN is false, and no length is below 0, so both keep the first pair. In
    // a box of side 2 the longest possible bolt is the diagonal, about 3.46, so a least length of
    // 100 rejects each pair and the sixteenth is kept.
    const std::pair<float, int> cases[] = {{std::numeric_limits<float>::quiet_NaN(), 1}, {0, 1}, {100, 16}};
    for (const auto& [minimumLength, pairs] : cases) {
        field->MinimumLength = minimumLength;
        Random::SetSeed(5);
        Random::value();  // the record's delay
        BoltSegment expected;
        // Each pair overwrites the one before, so the last drawn is what remains.
        for (int i = 0; i < pairs; ++i) {
            expected.Start = point();
            expected.End = point();
        }
        // The value that follows the predicted draws. Meeting it again after the real trigger
        // proves that the emitter drew exactly as many numbers.
        const float next = Random::value();

        // Seeding again replays the same sequence for the emitter.
        Random::SetSeed(5);
        const BoltSegment drawn = Fire(field).value();
        EXPECT_EQ(drawn.Start, expected.Start) << minimumLength;
        EXPECT_EQ(drawn.End, expected.End) << minimumLength;
        EXPECT_EQ(Random::value(), next) << minimumLength << ": no further draws";
    }
}

TEST_F(Emitters, EveryRecordCarriesTheSpawnersSettingsAndItsSharedSequence) {
    // Set before the trigger, because the records are limited by the level in force when they are
    // filled.
    QualitySettings::SetQualityLevel(0);
    const auto spawner = MakeEmitter<RecordingSpawner>();
    spawner->QualitySetting = BoltQualitySetting::LimitByQualityLevel;
    spawner->CountRange = {2, 2};
    spawner->DelayRange = {0.2f, 0.4f};
    spawner->ChaosFactor = 0.3f;
    spawner->GlowIntensity = 0.4f;
    spawner->GlowWidthMultiplier = 5;
    spawner->Forkedness = 0.5f;
    spawner->ForkLengthMultiplier = 0.7f;
    spawner->ForkLengthVariance = 0.3f;
    spawner->FadePercent = 0.2f;
    spawner->GrowthMultiplier = 0.6f;
    spawner->EndWidthMultiplier = 0.8f;
    spawner->ForkEndWidthMultiplier = 0.9f;
    const auto other = MakeEmitter<RecordingSpawner>();
    // Fires first so that its record exists for the comparison of random sequences below.
    other->Trigger();
    spawner->Trigger();

    ASSERT_EQ(spawner->records.size(), 2);
    for (const Shared<BoltParameters>& record : spawner->records) {
        EXPECT_EQ(record->QualitySetting, BoltQualitySetting::LimitByQualityLevel);
        EXPECT_EQ(record->Generations(), 3);  // the limit of level 0, since the setting came first
        EXPECT_EQ(record->ChaosFactor, 0.3f);
        EXPECT_EQ(record->GlowIntensity, 0.4f);
        EXPECT_EQ(record->GlowWidthMultiplier, 5);
        EXPECT_EQ(record->Forkedness, 0.5f);
        EXPECT_EQ(record->ForkLengthMultiplier, 0.7f);
        EXPECT_EQ(record->ForkLengthVariance, 0.3f);
        EXPECT_EQ(record->FadePercent, 0.2f);
        EXPECT_EQ(record->GrowthMultiplier(), 0.6f);
        EXPECT_EQ(record->EndWidthMultiplier, 0.8f);
        EXPECT_EQ(record->ForkEndWidthMultiplier, 0.9f);
        EXPECT_THAT(record->Delay, AllOf(Ge(0.2f), Le(0.4f)));
        EXPECT_EQ(record->LightParameters, spawner->LightParameters);
        // Records of two different spawners must draw from the same sequence.
        EXPECT_EQ(record->Random, other->records[0]->Random);
    }
    // The delay is drawn anew for each record, not once for the batch.
    EXPECT_NE(spawner->records[0]->Delay, spawner->records[1]->Delay);
}

TEST_F(Emitters, ShaderTakesTheSettingsInFramesWithBoltsAndLiesFlatOnlyWhenAllowed) {
    AddObjects("[{name: Eye, position: [0, 0, -10], components: [Camera: {orthographic: true}]}]");
    const Ref<LightningEmitterBase> emitter = MakeEmitter();
    emitter->TargetCamera = At<Camera>("Eye");
    emitter->TintColor = Color::red;
    emitter->GlowTintColor = Color::green;
    emitter->JitterMultiplier = 0.5f;
    emitter->Turbulence = 2;
    emitter->TurbulenceVelocity = {1, 2, 3};
    emitter->DestinationBlendMode = BlendMode::OneMinusSrcAlpha;
    emitter->RenderQueue = 3100;
    // One record glows and the other does not, so that both of the emitter's materials come into
    // use.
    const Shared<BoltParameters> glowing = StraightRecord(), plain = StraightRecord();
    glowing->GlowIntensity = 0.1f;
    glowing->GlowWidthMultiplier = 4;
    emitter->SpawnBolt(glowing);
    emitter->SpawnBolt(plain);
    RunFrames();

    List<Ref<Material>> copies;
    // Inactive children are included, and each material is collected once, because several
    // renderers may share one.
    for (const Ref<MeshRenderer>& renderer : emitter->GetComponentsInChildren<MeshRenderer>(true)) {
        if (!copies.Contains(renderer->sharedMaterial())) copies.Add(renderer->sharedMaterial());
    }
    ASSERT_EQ(copies.size(), 2);
    for (const Ref<Material>& copy : copies) {
        EXPECT_EQ(copy->GetColor("tintColor"), Color::red);
        EXPECT_EQ(copy->GetColor("glowTintColor"), Color::green);
        EXPECT_EQ(copy->GetFloat("jitter"), 0.5f);
        EXPECT_EQ(copy->GetFloat("turbulence"), 2);
        // The velocity has three components and the shader vector four; the last is filled with 0.
        EXPECT_EQ(copy->GetVector("turbulenceVelocity"), Vector4(1, 2, 3, 0));
        EXPECT_EQ(copy->GetFloat("sourceBlend"), 5);
        // Blend modes reach the shader as numbers: 10 is the OneMinusSrcAlpha set above, while the
        // source mode keeps its default.
        EXPECT_EQ(copy->GetFloat("destinationBlend"), 10);
        EXPECT_EQ(copy->renderQueue(), 3100);
        EXPECT_TRUE(copy->IsKeywordEnabled("ORTHOGRAPHIC_XY"));
    }

    // The bolts are still alive, so one more round of frames is enough to carry the change to the
    // same copies.
    emitter->AllowOrthographic = false;
    RunFrames();
    for (const Ref<Material>& copy : copies) EXPECT_FALSE(copy->IsKeywordEnabled("ORTHOGRAPHIC_XY"));

    // Waits until both bolts are over; the assertion matters because the checks after it are about
    // frames without any bolt.
    RunSeconds(1.1f);
    ASSERT_TRUE(emitter->activeBolts().empty());
    emitter->AllowOrthographic = true;
    emitter->TintColor = Color::blue;
    RunFrames();
    for (const Ref<Material>& copy : copies) {
        // The new tint and the permission to lie flat were both set with no bolt alive, so the
        // copies keep what they last received.
        EXPECT_EQ(copy->GetColor("tintColor"), Color::red);
        EXPECT_FALSE(copy->IsKeywordEnabled("ORTHOGRAPHIC_XY"));
    }
}

// In the hops, a dash is a bolt left out.
TEST_F(Emitters, WalkHopsAlongItsObjects) {
    // Each row gives the posts, speed, repeat flag and the hops of four triggers. At speed 0.5 a
    // hop takes two triggers, hence AB AB BC BC. In ABCA the last post is the first one again, so
    // CA closes the loop before AB starts over. An unset entry stops the walk for the remaining
    // triggers.
    const std::tuple<std::string_view, float, bool, std::string_view> cases[] = {
        {"ABC", 1, true, "AB BC AB BC "},    {"ABCA", 1, true, "AB BC CA AB "}, {"ABC", 1, false, "AB BC - - "},
        {"ABC", 0.5f, true, "AB AB BC BC "}, {"AB-C", 1, true, "AB - - - "},    {"-B", 1, true, "- - - - "},
    };
    for (const auto& [posts, speed, repeat, expected] : cases) {
        const auto walk = MakeEmitter<PathWalkLightningEmitter>();
        walk->FollowedObjects.Items = Posts(posts);
        walk->Speed = speed;
        walk->Repeat = repeat;
        // The reverse of how posts are placed: x = 1 is B.
        const auto letter = [](Vector3 point) { return static_cast<char>('A' + ToInt(point.x)); };
        // The reset between the rounds must bring the walk back to its start, so the second round
        // expects the same hops as the first.
        for (int round = 0; round < 2; ++round, walk->ResetPath()) {
            std::string hops;
            for (int i = 0; i < 4; ++i) {
                const std::optional<BoltSegment> hop = Fire(walk);
                hops += hop ? Format("{}{} ", letter(hop->Start), letter(hop->End)) : "- ";
            }
            EXPECT_EQ(hops, expected) << posts;
        }
    }
}

// Past the end of its row the walk has nothing to reach, as at an unset entry. Raising there would break off the batch
// and leave the hops already queued in it unbuilt, for good if every later batch breaks off too.
TEST_F(Emitters, WalkThatRunsPastItsRowStillBuildsTheHopsBeforeIt) {
    const auto walk = MakeEmitter<PathWalkLightningEmitter>();
    const List<Ref<GameObject>> posts = walk->FollowedObjects.Items.emplace(Posts("ABC"));
    // This first hop puts the walk at B, from where the batch below continues.
    EXPECT_EQ(Fire(walk).value().End, Vector3(1, 0, 0));
    DestroyImmediate(posts[0]);
    DestroyImmediate(posts[1]);

    // B to C; then the walk starts over at A and B, which are gone, and the fourth bolt reads past C
    walk->CountRange = {4, 4};
    for (int batch = 0; batch < 2; ++batch) {
        std::optional<BoltSegment> hop;
        EXPECT_NO_THROW(hop = Fire(walk));
        if (batch == 0) {
            ASSERT_TRUE(hop);
            // The object at B is already destroyed, so its place has to come from what the walk
            // kept of its last hop.
            EXPECT_EQ(hop->Start, Vector3(1, 0, 0));
            EXPECT_EQ(hop->End, Vector3(2, 0, 0));
        } else {
            EXPECT_FALSE(hop) << "nothing left to reach";
        }
    }
}

TEST_F(Emitters, SplineFollowsItsObjectsAndNeedsFour) {
    const auto path = MakeEmitter<PathLightningEmitter>();
    // Without chaos the bolt stays on the spline, so its ends can be compared with the posts.
    path->ChaosFactor = 0;
    EXPECT_FALSE(Fire(path));
    // The unset entry is passed over and does not end the path: four posts remain, and D stands at
    // x = 3.
    const List<Ref<GameObject>> posts = path->FollowedObjects.Items.emplace(Posts("AB-CD"));
    EXPECT_THAT(Fire(path).value().End, IsNear(3, 0, 0, 0.04f));
    EXPECT_NEAR(NewestTrunk(path).Segments.size(), 100, 1);
    EXPECT_EQ(path->Generations, 5);

    // The emitter must read the positions at each trigger, not keep those of the first.
    posts[0]->transform()->SetPosition({0, 7, 0});
    EXPECT_EQ(Fire(path).value().Start, Vector3(0, 7, 0));

    // Leaves three posts, one too few. The two errors are expected in this order, first from the
    // spline and then from the bolt that received no points.
    DestroyImmediate(posts[1]);
    path->Trigger();
    ExpectError("at least 4");
    ExpectError("at least two points");

    path->TriggerPath({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}}, true);
    // Three points and two segments: the points are joined as they stand, so the minimum of four
    // does not apply here.
    EXPECT_EQ(NewestTrunk(path).Segments.size(), 2);
    EXPECT_EQ(EndsOf(NewestTrunk(path)).End, Vector3(9, 9, 0));
}

// A list setting that a scene or prefab file builds holds a list, even where the file names no objects; only one made
// in code has none, and stays silent.
TEST_F(Emitters, PathEmittersThatAFileBuildsFollowAListEvenWithoutObjects) {
    constexpr std::string_view materials =
        "LightningMaterial: materials/lightning/glowing, LightningMaterialNoGlow: materials/lightning/plain";
    // In the format string a doubled brace is a literal one, so three in a row are a brace of the
    // file's syntax followed by a placeholder.
    WriteContent("prefabs/spline.yaml", Format("components: [PathLightningEmitter: {{{}}}]", materials));
    AddObjects(Format(R"(
        - {{name: Unnamed, components: [PathLightningEmitter: {{{0}}}]}}
        - {{name: Empty, components: [PathLightningEmitter: {{{0}, FollowedObjects: {{}}}}]}}
        - {{name: Unset, components: [PathLightningEmitter: {{{0}, FollowedObjects: {{Items: null}}}}]}}
        - {{name: Placed, prefab: prefabs/spline}}
        - {{name: Walk, components: [PathWalkLightningEmitter: {{{0}}}]}}
    )",
                      materials));
    // Four ways to name no objects: the setting left out, given empty, its list given as null, and
    // the component coming from a prefab. All must end with a list that exists and is empty.
    for (const std::string_view name : {"Unnamed", "Empty", "Unset", "Placed"}) {
        const Ref<PathLightningEmitter> path = At<PathLightningEmitter>(name);
        // Stops the emitter from firing by itself, so the errors below stem from the one trigger.
        path->ManualMode = true;
        ASSERT_TRUE(path->FollowedObjects.Items) << name;
        EXPECT_TRUE(path->FollowedObjects.Items->empty()) << name;
        path->Trigger();
        ExpectError("at least 4");
        ExpectError("at least two points");
    }
    const Ref<PathWalkLightningEmitter> walk = At<PathWalkLightningEmitter>("Walk");
    walk->ManualMode = true;
    EXPECT_TRUE(walk->FollowedObjects.Items);
    EXPECT_FALSE(Fire(walk)) << "a walk needs two objects";
    EXPECT_TRUE(Instantiate(At<PathLightningEmitter>("Unnamed"))->FollowedObjects.Items) << "a clone keeps it";
    // The prefab is cloned directly here, without a scene file in between.
    EXPECT_TRUE(Instantiate(Resources::Load<PathLightningEmitter>("prefabs/spline"))->FollowedObjects.Items);

    const Ref<PathLightningEmitter> made = MakeEmitter<PathLightningEmitter>();
    EXPECT_FALSE(made->FollowedObjects.Items);
    EXPECT_FALSE(Fire(made));
    EXPECT_FALSE(Instantiate(made)->FollowedObjects.Items);
}

TEST_F(Emitters, SplineSpacingShapeAndFlatness) {
    List<Vector3> curve;
    PathLightningEmitter::PopulateSpline(curve, {{0, 0, 0}, {2, 0, 0}, {4002, 0, 0}, {4004, 0, 0}}, 3, nullptr, 12);
    // Sides of length 2, 4000 and 2 give 261 points in all, so a very long side is split into a
    // few hundred steps and not into thousands.
    EXPECT_EQ(curve.size(), 2 + 257 + 2);

    // The last corner shapes the first side, which therefore bulges as it would in a closed square.
    const Ref<Camera> camera = Make<Camera>();
    camera->orthographic = true;
    PathLightningEmitter::PopulateSpline(curve, {{0, 0, 5}, {1, 0, 6}, {1, 1, 7}, {0, 1, 8}}, 1, camera, 0.5f);
    // The list still held the previous curve, so it must have been refilled from the start.
    // Halfway along the first side the neighbours weigh -1, 9, 9 and -1 sixteenths: x is (9 - 1) /
    // 16 = 0.5 and y is (-1 - 1) / 16 = -0.125. The orthographic camera drops the depth to 0.
    EXPECT_THAT(curve[1], IsNear(0.5f, -0.125f, 0));
    EXPECT_EQ(LightningSpline::Interpolate({0, 1, 8}, {0, 0, 5}, {1, 0, 6}, {1, 1, 7}, 0.5f), curve[1]);
    // The flat mode that the last call switched on is shared by all spline functions, so the depth
    // of 12 is ignored: 3 and 4 give 5. With depth counted again below, 3, 4 and 12 give 13.
    EXPECT_EQ(LightningSpline::Distance({0, 0, 0}, {3, 4, 12}), 5);
    LightningSpline::SetFlat(false);
    EXPECT_EQ(LightningSpline::Distance({0, 0, 0}, {3, 4, 12}), 13);

    curve.Clear();
    EXPECT_NEAR(LightningSpline::SampleBezier(curve, 7, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}, 0), 0.125f, 1e-5f);
    // Index 4 is the middle of the curve. With ends at (0, 0) and (4, 0) and controls at (0, 4)
    // and (4, 4), x is (3 * 4 + 4) / 8 = 2 and y is (3 * 4 + 3 * 4) / 8 = 3. The ends are
    // therefore passed before the controls.
    EXPECT_THAT(curve[4], IsNear(2, 3, 0));
}

TEST_F(Emitters, SurfaceBoltsHoverOverTheMeshWheneverThereIsOne) {
    const Ref<MeshFilter> filter = CreatePrimitive(PrimitiveType::Sphere)->GetComponent<MeshFilter>();
    filter->transform()->SetLocalScale({10, 10, 10});
    const auto surface = MakeEmitter<MeshSurfaceLightningEmitter>();
    surface->SurfaceMeshFilter = filter;
    surface->ChaosFactor = 0;
    surface->MeshOffsetRange = {0.5f, 0.5f};
    surface->MinimumDistanceRange = {0, 0};

    const Ref<Mesh> ball = filter->sharedMesh();
    // The ball comes back after the null mesh, so the emitter has to recover and not merely stop.
    // The lone triangle gives no bolt because the walk has no second triangle to go on to.
    const std::pair<Ref<Mesh>, bool> cases[] = {
        {ball, true}, {nullptr, false}, {ball, true}, {MeshOf({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}), false}};
    for (const auto& [mesh, emits] : cases) {
        filter->SetSharedMesh(mesh);
        // The emitter gets frames to take up the exchanged mesh before it is triggered.
        RunFrames();
        const std::optional<BoltSegment> bolt = Fire(surface);
        ASSERT_EQ(bolt.has_value(), emits);
        if (!bolt) continue;
        EXPECT_NEAR(bolt->End.magnitude(), 10, 0.4f);
        EXPECT_THAT(NewestTrunk(surface).Segments.size(), AllOf(Ge(2), Le(5)));
    }
}

// A strip of six triangles, each a metre along from the last. A negative length walks on until an end of the strip,
// and the walk fills the emitter's own path whichever list it is handed.
TEST_F(Emitters, SurfaceWalkRunsItsLengthOrToAnEndIntoItsOwnPath) {
    List<Vector3> strip;
    // Consecutive triangles are neighbours in the index list and one metre apart, so the number of
    // segments in a bolt shows how far the walk went.
    for (float x = 0; x < 6; ++x) strip.AddRange({{x, 0, 0}, {x, 1, 0}, {x + 1, 0, 0}});
    const Ref<MeshFilter> filter = MakeObject("Strip", {0, 0, 0})->AddComponent<MeshFilter>();
    filter->SetSharedMesh(MeshOf(strip));

    // Six triangles give at most six points and so five segments. For the other two ranges the
    // longest walk is one below the maximum: 2 for the range 2 to 3, and none at all for 0 to 1.
    const std::pair<IntRange, int> cases[] = {{{-1, -1}, 5}, {{2, 3}, 2}, {{0, 1}, 0}};
    for (const auto& [length, longest] : cases) {
        for (const bool handing : {false, true}) {
            const Ref<MeshSurfaceLightningEmitter> surface =
                handing ? Ref<MeshSurfaceLightningEmitter>(MakeEmitter<HandingSurfaceEmitter>())
                        : MakeEmitter<MeshSurfaceLightningEmitter>();
            surface->SurfaceMeshFilter = filter;
            surface->ChaosFactor = 0;
            surface->Forkedness = 0;
            surface->MeshOffsetRange = {0, 0};
            surface->MinimumDistanceRange = {0, 0};
            surface->MaximumDistance = 100;
            surface->PathLengthRange = length;
            RunFrames();
            int segments = 0;
            // Where a walk starts is left to chance, so many triggers are needed to be nearly sure
            // of seeing the longest one. A trigger without a bolt leaves the record at 0.
            for (int i = 0; i < 60; ++i) {
                if (Fire(surface)) segments = std::max(segments, NewestTrunk(surface).Segments.size());
            }
            EXPECT_EQ(segments, longest) << length.Minimum << " to " << length.Maximum << (handing ? ", handing" : "");
            if (handing) {
                // The handed list stays empty although bolts appeared, so the points went into the
                // emitter's own path.
                EXPECT_THAT(surface.As<HandingSurfaceEmitter>()->handed, testing::IsEmpty());
            }
        }
    }
}

TEST_F(Emitters, SamplerPicksByAreaDespiteSlivers) {
    const auto shareOfLast = [](const List<Vector3>& corners) {
        const MeshTriangleSampler sampler(MeshOf(corners));
        int hits = 0;
        // A pick is the index of the triangle's first corner, not the triangle's number, so the
        // last triangle is the corner count less three.
        for (int i = 0; i < 2000; ++i) hits += sampler.PickTriangle() == corners.size() - 3;
        return hits / 2000.0;
    };
    List<Vector3> corners;
    // The three corners of each sliver lie on the line y = x, so its area is zero but for
    // rounding, and such areas must not upset the table.
    for (float x = 0.1f; x < 0.9f; x += 0.037f) corners.AddRange({{0, 0, 0}, {x, x, 0}, {1.1f, 1.1f, 0}});
    // The two real triangles have areas 0.5 and 1.5, so the last one should get 1.5 / 2 = 0.75 of
    // the picks. With 2000 picks the margin of 0.04 is about four standard deviations.
    corners.AddRange({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 3, 0}, {1, 0, 0}});
    EXPECT_NEAR(shareOfLast(corners), 0.75, 0.04);
    // Twelve corners at the origin make four triangles without any area; the picks must then
    // spread evenly, a quarter each.
    EXPECT_NEAR(shareOfLast(List<Vector3>(12)), 0.25, 0.04);
}

}  // namespace
}  // namespace orvenfold
