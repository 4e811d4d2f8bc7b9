/*
 * Spawns bolts from small parameter records and checks what they leave in the scene: segment
 * groups, meshes, lights, particle bursts and pixels. The records start from the fixture's
 * straight bolt, which runs 64 m along x for one second with a trunk 2 m wide, so many expected
 * numbers below can be worked out from 64, 1 and 2. A test reads the newest bolt or the emitter's
 * children, then lets simulated time run past the bolt's end to see what is released and what is
 * kept. Bolts, groups and meshes are used again by later strikes, so the order of spawning,
 * reading and running time matters.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "game/lightning/bolts/bolt_generators.h"
#include "game/lightning/bolts/bolt_mesh_builder.h"
#include "lightning_fixture.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class Bolt : public LightningFixture<> {
protected:
    // Read what is needed through this reference before time runs past the bolt's end, because a
    // finished bolt and its groups wait to be used again for later ones.
    const BoltInstance& Spawn(const Shared<BoltParameters>& record) {
        emitter->SpawnBolt(record);
        return NewestBolt(emitter);
    }

    static Shared<BoltParameters> ForkedRecord(int seed) {
        Shared<BoltParameters> record = StraightRecord(seed);
        // Chaos bends the path, so a different seed shows as a different shape. Without it the
        // trunk would stay a straight line whatever the seed.
        record->ChaosFactor = 0.2f;
        record->Forkedness = 1;
        return record;
    }

    static Shared<BoltParameters> LitRecord(float lightPercent = 0.05f, int generations = 6) {
        Shared<BoltParameters> record = StraightRecord();
        record->SetGenerations(generations);
        // Each record gets light settings of its own, so changing or dropping them leaves other
        // records of a batch alone. LightPercent is the share of segments that carry a light: 0.05
        // of 64 segments gives 3. With zero generations the record makes a flash instead, which
        // has a single light.
        record->LightParameters = MakeShared<BoltLightParameters>();
        record->LightParameters->LightRange = 10;
        record->LightParameters->LightPercent = lightPercent;
        return record;
    }

    std::vector<Ref<Mesh>> ShownMeshes() {
        std::vector<Ref<Mesh>> meshes;
        for (const Ref<MeshRenderer>& renderer : emitter->GetComponentsInChildren<MeshRenderer>()) {
            // Meshes stay behind as disabled children when their bolt has ended, so without this
            // check the spare ones would be counted too.
            if (renderer->enabled()) meshes.push_back(renderer->GetComponent<MeshFilter>()->sharedMesh());
        }
        return meshes;
    }

    // The fixture is built anew for each test, so this emitter serves one test and lives in the
    // scene open at that moment. A test that restarts or loads another scene makes a second
    // emitter there.
    const Ref<LightningEmitterBase> emitter = MakeEmitter();
};

TEST_F(Bolt, GenerationsAreKeptWithinTheirLimits) {
    constexpr auto own = BoltQualitySetting::UseEmitterValues, limited = BoltQualitySetting::LimitByQualityLevel;
    const std::tuple<BoltQualitySetting, int, int, int> cases[] = {{own, 0, 12, 8},    {own, 0, -1, 0},
                                                                   {limited, 0, 7, 3}, {limited, 3, 7, 5},
                                                                   {limited, 5, 8, 7}, {limited, 5, 2, 2}};
    for (const auto& [setting, level, asked, stored] : cases) {
        QualitySettings::SetQualityLevel(level);
        const Shared<BoltParameters> record = StraightRecord();
        // The limit is applied while the generations are set, so both the quality level and this
        // setting have to be in place first.
        record->QualitySetting = setting;
        record->SetGenerations(asked);
        EXPECT_EQ(record->Generations(), stored);
        // Zero generations leave a flash without a trunk, so asking for -1 also brings the width
        // from 2 down to 0.
        EXPECT_EQ(record->TrunkWidth, stored == 0 ? 0 : 2);
    }
}

// A level that the table has no row for, below it as above it, limits nothing and names itself once for each ask.
TEST_F(Bolt, AQualityLevelWithoutARowLimitsNothingAndIsLogged) {
    WriteContent("project.yaml", "qualityLevel: -1");
    Restart();
    const Ref<LightningEmitterBase> lit = MakeEmitter();
    const Shared<BoltParameters> record = LitRecord(0.5f);
    record->QualitySetting = BoltQualitySetting::LimitByQualityLevel;
    for (const auto& [asked, stored] : {std::pair{7, 7}, {12, 8}}) {
        record->SetGenerations(asked);
        EXPECT_EQ(record->Generations(), stored);
        ExpectError("quality level -1");
    }

    // Setting the generations logs the level as well. That message is taken away here, so the one
    // expected at the end can only come from the spawn. Half of 64 segments would ask for 32
    // lights; the 8 that appear are the most a spawn gives, not a quality limit.
    record->SetGenerations(6);
    TakeErrors();
    lit->SpawnBolt(record);
    EXPECT_EQ(NewestTrunk(lit).Lights.size(), 8);
    ExpectError("quality level -1");
}

TEST_F(Bolt, JoinsItsEndsWithTwoToTheGenerationsSegments) {
    for (int generations = 1; generations <= 8; ++generations) {
        const Shared<BoltParameters> record = ForkedRecord(generations);
        record->SetGenerations(generations);
        const BoltSegmentGroup& trunk = *Spawn(record).groups[0];
        EXPECT_EQ(trunk.SegmentCount(), 1 << generations);
        Vector3 reached = record->Start;
        // The chain begins at StartIndex, not at zero. Points are compared exactly, because
        // neighbours must share their point and not merely come close: three generations give 8
        // segments with 7 shared points between the two ends.
        for (int i = trunk.StartIndex; i < trunk.Segments.size(); ++i) {
            ASSERT_EQ(trunk.Segments[i].Start, reached);
            reached = trunk.Segments[i].End;
        }
        EXPECT_EQ(reached, record->End);
    }
}

TEST_F(Bolt, ASeedGivesTheSameBoltAlsoFromReusedGroups) {
    const auto shapeOf = [&](int seed) {
        std::vector<Vector3> points;
        for (const Shared<BoltSegmentGroup>& group : Spawn(ForkedRecord(seed)).groups) {
            for (const BoltSegment& segment : group->Segments) points.push_back(segment.End);
        }
        // The points are copied out first. Running past the one-second life then ends the bolt, so
        // the next call can build on the groups it gives back.
        RunSeconds(1.1f);
        return points;
    };
    const std::vector<Vector3> first = shapeOf(7);
    EXPECT_NE(shapeOf(8), first);
    // By now the groups have held seed 8 as well, so a segment left over from it would show up
    // here.
    EXPECT_EQ(shapeOf(7), first);
}

TEST_F(Bolt, ForksComeFromTheCoarsePassesAndAreThinnerFainterAndLater) {
    const Shared<BoltParameters> record = ForkedRecord(1);
    record->ForkableGenerations = 3;
    const BoltInstance& bolt = Spawn(record);
    std::vector<int> generations;
    for (const Shared<BoltSegmentGroup>& group : bolt.groups) generations.push_back(group->Generation);
    EXPECT_THAT(generations, ElementsAre(6, 5, 4, 4, 4));

    const BoltSegmentGroup& fork = *bolt.groups[2];
    // A fork is scaled by the square of its generation over the trunk's, here 4/6 squared or
    // 16/36. The full alpha of 255 becomes 113.3 and is stored as 113, and the width of 2 becomes
    // 0.89.
    EXPECT_EQ(fork.GroupColor.a, 113);
    EXPECT_NEAR(fork.LineWidth, 2 * 16 / 36.0f, 1e-5f);
    // The delay is random, 0.26 s give or take 0.18. The life is shortened by the same amount, so
    // the fork still ends together with the trunk at 1 s.
    EXPECT_NEAR(fork.Delay, 2 * 0.65f / 5, 2 * 0.45f / 5);
    EXPECT_NEAR(fork.Delay + fork.LifeTime, 1, 1e-5f);
}

TEST_F(Bolt, PathForksReachFurtherTheMorePointsLieBeforeTheNextControlPoint) {
    const std::pair<int, std::vector<float>> cases[] = {{3, {2, 1, 2, 1}}, {1, {1, 1, 1, 1}}};
    for (const auto& [pointsPerControlSegment, reaches] : cases) {
        const auto record = MakeShared<PathBoltParameters>();
        record->Points =
            MakeShared<List<Vector3>>(List<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
        record->pointsPerControlSegment = pointsPerControlSegment;
        record->SetGenerations(2);
        record->Forkedness = 1;
        record->LifeTime = 1;
        record->Random = MakeShared<SeededRandom>(3);
        std::vector<float> seen;
        // Each step of 1 m forks, and the fork ends beyond the step by 0.3 to 0.4 m for each unit of its reach.
        for (const Shared<BoltSegmentGroup>& group : Spawn(record).groups) {
            const BoltSegment fork = group->Segments[0];
            // Generation 1 picks the forks, as the trunk has 2. One unit of reach is 0.3 to 0.4 m,
            // which gives 0.86 to 1.14 here and rounds to 1; two units give 1.71 to 2.29 and round
            // to 2.
            if (group->Generation == 1) seen.push_back(std::round((fork.End.x - fork.Start.x - 1) / 0.35f));
        }
        EXPECT_EQ(seen, reaches) << pointsPerControlSegment;
    }
}

TEST_F(Bolt, LiesFlatUnderAnOrthographicCamera) {
    AddObjects("[{name: Eye, position: [0, 0, -10], components: [Camera: {orthographic: true}]}]");
    emitter->TargetCamera = At<Camera>("Eye");
    for (const bool upright : {true, false}) {
        emitter->AllowOrthographic = upright;
        const Shared<BoltParameters> record = LitRecord();
        record->ChaosFactor = 0.2f;
        const BoltSegmentGroup& trunk = *Spawn(record).groups[0];
        Vector3 strayed;
        // Absolute values are added up so that strays to both sides cannot cancel out. A sum of
        // exactly zero then means that no point left the plane.
        for (const BoltSegment& segment : trunk.Segments) strayed += Vector3::Abs(segment.End);
        EXPECT_EQ(strayed.z == 0, upright);
        EXPECT_EQ(strayed.y == 0, !upright);
        // The light takes the camera's z of -10 in both rounds, although the trunk itself lies
        // around z = 0.
        EXPECT_EQ(trunk.Lights[0]->transform()->position().z, -10);
    }
}

TEST_F(Bolt, MeshCarriesWidthsJointsAndTimesAndShowsAfterTheDelay) {
    const Shared<BoltParameters> record = StraightRecord();
    record->ChaosFactor = 0.1f;
    record->Delay = 0.3f;
    record->FadePercent = 0.25f;
    record->SetGrowthMultiplier(0.64f);
    // Taken before the spawn, because the mesh stores absolute level times and the clock moves on
    // with the frames run below.
    const float due = Time::timeSinceLevelLoad() + 0.3f;
    Spawn(record);
    RunSeconds(0.25f);
    EXPECT_TRUE(ShownMeshes().empty());
    RunSeconds(0.1f);

    const Mesh& mesh = *ShownMeshes().at(0);
    // Each of the 64 segments is a quad of its own, with 4 vertices and 6 triangle indices.
    EXPECT_EQ(mesh.vertexCount(), 256);
    EXPECT_EQ(mesh.triangles().size(), 384);
    EXPECT_EQ(mesh.tangents()[2], Vector4(mesh.vertices()[1] - mesh.vertices()[0], -1));
    // Vertices 4 and 6 begin the second segment and take over the tangents of 1 and 3, which end
    // the first. With the same direction on both sides of the joint, the quads meet at the bend
    // without a gap.
    EXPECT_EQ(mesh.tangents()[4], mesh.tangents()[1]);
    EXPECT_EQ(mesh.tangents()[6], mesh.tangents()[3]);
    // The half-width falls from 1 towards 0.5 in 64 steps. The last segment has taken 63 of them:
    // 1 - 0.5 * 63 / 64 = 0.5078.
    EXPECT_NEAR(mesh.tangents()[253].w, 0.5f + 0.5f / 64, 1e-4f);
    // Vertex 40 belongs to segment 10. Growth spreads the starts over 0.64 s, so this segment
    // appears 0.64 * 10 / 64 = 0.1 s after the delay and is full 0.25 s later. It fades out over
    // the last quarter of the one-second life.
    EXPECT_THAT(mesh.uv3()[40], IsNear(Vector2(due + 0.1f, due + 0.35f)));
    EXPECT_THAT(mesh.uv4()[40], IsNear(Vector2(due + 0.75f, due + 1)));

    RunSeconds(1);
    EXPECT_TRUE(ShownMeshes().empty());
    EXPECT_TRUE(emitter->activeBolts().empty());
}

TEST_F(Bolt, BoundsAreCentredOnTheTruncatedBox) {
    const Ref<BoltMeshBuilder> builder = Make<BoltMeshBuilder>();
    builder->AddSegment({{0.9f, 2.5f, -1.7f}, {3.2f, 0.1f, 0.4f}}, {});
    builder->ApplyMesh();
    // Coordinates are cut towards zero before the box is formed, so the corners become (0, 2, -1)
    // and (3, 0, 0), with the centre halfway between. The size of 3 by 2 by 1 is then enlarged by
    // a fifth.
    EXPECT_THAT(builder->BuilderRenderer()->bounds().center, IsNear(1.5f, 1, -0.5f));
    EXPECT_THAT(builder->BuilderRenderer()->bounds().size(), IsNear(3.6f, 2.4f, 1.2f));
}

TEST_F(Bolt, ALargeBatchSpillsIntoFurtherMeshesWhichAreReused) {
    for (int round = 0; round < 2; ++round) {
        emitter->SpawnBolts(BoltBatch(300, StraightRecord()));
        RunFrames(2);
        ASSERT_EQ(ShownMeshes().size(), 2u);
        // The fuller mesh takes 253 bolts, or 64,768 vertices, and the other 47 go to the second
        // mesh. The larger count is looked for because the order of the two children does not
        // matter.
        EXPECT_EQ(Mathf::Max(ShownMeshes()[0]->vertexCount(), ShownMeshes()[1]->vertexCount()), 253 * 256);
        EXPECT_EQ(ShownMeshes()[0]->vertexCount() + ShownMeshes()[1]->vertexCount(), 300 * 256);
        RunSeconds(1.1f);
    }
    // Two children after two rounds mean that the second batch was drawn with the meshes of the
    // first.
    EXPECT_EQ(emitter->transform()->childCount(), 2);
}

// A mesh that the scene destroys while its bolt shows is passed over when the bolt ends and when the next one takes a
// mesh, so the bolt still ends whole and the next one is drawn.
TEST_F(Bolt, AMeshDestroyedInMidStrikeIsPassedOver) {
    // A lit bolt is used so that its lights reveal whether the end was carried through after the
    // missing mesh was met.
    Spawn(LitRecord());
    RunFrames(2);
    Destroy(emitter->GetComponentInChildren<BoltMeshBuilder>()->gameObject());
    RunSeconds(1.1f);
    EXPECT_TRUE(emitter->activeBolts().empty());
    EXPECT_EQ(LightCount(), 0);

    Spawn(StraightRecord());
    RunFrames(2);
    ASSERT_EQ(ShownMeshes().size(), 1u);
    EXPECT_EQ(ShownMeshes()[0]->vertexCount(), 256);
}

TEST_F(Bolt, LightsAreSpreadAlongTheTrunkAndFadeWithIt) {
    const Shared<BoltParameters> record = LitRecord();
    record->LightParameters->LightShadowPercent = 0.5f;
    record->FadePercent = 0.25f;
    // This is a copy of the list, because the lights are looked at again after the bolt has ended
    // and its group may have been cleared for reuse.
    const List<Ref<Light>> lights = Spawn(record).groups[0]->Lights;
    ASSERT_EQ(lights.size(), 3);
    for (const int i : {0, 1, 2}) {
        // Three lights share 64 segments of 1 m, so one comes every 21 segments, in the middle of
        // its own. Segment 10 runs from 10 to 11 m, which gives 10.5, then 31.5 and 52.5.
        EXPECT_THAT(lights[i]->transform()->position(), IsNear(10.5f + 21.0f * static_cast<float>(i), 0, 0));
        EXPECT_EQ(lights[i]->shadows, i == 1 ? LightShadows::None : LightShadows::Soft);
    }
    // Frames end at 0.2, 0.4, 0.6 and 0.8 s. A fade of 0.25 s at either end gives 0.2 / 0.25 = 0.8
    // of the full 0.5 in the first and last, and the full value between. The next frame reaches
    // 1.1 s, past the end.
    for (const float intensity : {0.4f, 0.5f, 0.5f, 0.4f}) {
        RunFrames(1, 0.2f);
        EXPECT_NEAR(lights[0]->intensity, intensity, 1e-4f);
    }
    RunFrames(1, 0.3f);
    EXPECT_FALSE(lights[0]->isActiveAndEnabled());
    EXPECT_EQ(LightCount(), 0);
}

TEST_F(Bolt, QualityThinsTheLightsOfTheTrunkAloneButKeepsTheFirstShadow) {
    QualitySettings::SetQualityLevel(2);
    const Shared<BoltParameters> record = LitRecord(0.5f);
    record->QualitySetting = BoltQualitySetting::LimitByQualityLevel;
    record->SetGenerations(6);
    record->Forkedness = 1;
    record->LightParameters->LightShadowPercent = 0.5f;
    const BoltInstance& bolt = Spawn(record);

    const List<Ref<Light>>& lights = bolt.groups[0]->Lights;
    ASSERT_EQ(lights.size(), 3) << "a tenth of 32 segments";
    for (const int i : {0, 1, 2}) {
        // The level allows five generations, so the segments are 2 m long and a light comes every
        // tenth one. Segment 5 runs from 10 to 12 m, which gives 11, then 31 and 51.
        EXPECT_THAT(lights[i]->transform()->position(), IsNear(11 + 20.0f * static_cast<float>(i), 0, 0));
        EXPECT_EQ(lights[i]->shadows, i == 0 ? LightShadows::Soft : LightShadows::None);
    }
    // Without at least one fork the loop below would check nothing and still pass.
    ASSERT_GT(bolt.groups.size(), 1);
    for (int i = 1; i < bolt.groups.size(); ++i) EXPECT_TRUE(bolt.groups[i]->Lights.empty());
    EXPECT_EQ(LightCount(), 3);
}

TEST_F(Bolt, LightsKeepToTheBudgetAndTheCap) {
    emitter->SpawnBolts(BoltBatch(3, LitRecord(1)));
    // A batch shares 8 lights among its bolts in whole numbers: 8 / 3 gives 2 each, so 6 in all.
    // For the nine bolts below 8 / 9 gives none, and the count stays.
    EXPECT_EQ(LightCount(), 6);
    emitter->SpawnBolts(BoltBatch(9, LitRecord(1)));
    EXPECT_EQ(LightCount(), 6);
    for (int i = 0; i < 20; ++i) Spawn(LitRecord(1));
    // Fifteen spawns of 8 bring the count from 6 to 126. The next has room for just two, and the
    // rest add nothing.
    EXPECT_EQ(LightCount(), 128);

    Spawn(LitRecord(1, 0));
    Spawn(LitRecord(1));
    EXPECT_EQ(LightCount(), 129) << "a flash passes the cap, which must still stop other lights";
}

TEST_F(Bolt, ABatchHasOneFlashAndNoneWithoutSettings) {
    const Shared<BoltParameters> unlit = LitRecord(1, 0);
    unlit->LightParameters = nullptr;
    // EXPECT_EQ takes its operands by reference, so currentBolt is read for the comparison after
    // Spawn has run, whichever side is evaluated first.
    EXPECT_EQ(Global<BoltSubdivider>().currentBolt, &Spawn(unlit)) << "a flash too is its generator's bolt";
    EXPECT_EQ(LightCount(), 0);
    emitter->SpawnBolts({LitRecord(1, 0), LitRecord(1, 0), unlit});
    RunSeconds(0.5f);
    EXPECT_EQ(LightCount(), 1);
    EXPECT_EQ(emitter->GetComponentInChildren<Light>()->intensity, 0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(LightCount(), 0);
}

TEST_F(Bolt, NoLightStaysCountedAfterASceneChangeInMidStrike) {
    // A light destroyed from outside still counts until its bolt ends or the scene changes, so 8
    // is expected a few frames later.
    Destroy(Spawn(LitRecord(1)).groups[0]->Lights[0]->gameObject());
    RunFrames(5);
    EXPECT_EQ(LightCount(), 8);
    WriteContent("scenes/next.yaml", "objects: []");
    LoadScene("next");
    EXPECT_EQ(LightCount(), 0);

    const Ref<LightningEmitterBase> next = MakeEmitter();
    next->SpawnBolt(LitRecord(1));
    EXPECT_EQ(next->GetComponentsInChildren<Light>().size(), 8);
}

// A bolt and its groups wait to be used again while the scene plays, and do not outlive it.
TEST_F(Bolt, SparesGoWithTheScene) {
    emitter->SpawnBolt(ForkedRecord(1));
    // Weak references are held so that the test itself does not keep the bolt or its trunk alive.
    // What keeps them after the end is the store of spares.
    const Weak<BoltInstance> bolt = emitter->activeBolts().Last();
    const Weak<BoltSegmentGroup> trunk = bolt->groups[0];
    RunSeconds(1.1f);
    ASSERT_TRUE(emitter->activeBolts().empty());
    EXPECT_TRUE(bolt);
    EXPECT_TRUE(trunk);
    WriteContent("scenes/next.yaml", "objects: []");
    LoadScene("next");
    EXPECT_FALSE(bolt);
    EXPECT_FALSE(trunk);
}

TEST_F(Bolt, InLocalSpaceMeshLightsAndBurstsAreAllAtTheEmitter) {
    AddObjects(R"(
        - {name: Sparks, components: [ParticleSystem: {playOnAwake: false, emissionRate: 7.9}]}
        - {name: Flare, components: [ParticleSystem: {playOnAwake: false, emissionRate: 3}]})");
    const Ref<ParticleSystem> sparks = emitter->EndParticleSystem = At<ParticleSystem>("Sparks");
    const Ref<ParticleSystem> flare = emitter->StartParticleSystem = At<ParticleSystem>("Flare");
    emitter->UseWorldSpace = false;
    emitter->transform()->SetPosition({0, 100, 0});
    // The turn must leave no trace: the bolt is moved by the emitter's position but still runs
    // along x, so its far end is expected at (64, 100, 0).
    emitter->transform()->Rotate(0, 90, 0);
    const Shared<BoltParameters> record = LitRecord();
    record->Delay = 1;
    EXPECT_THAT(Spawn(record).groups[0]->Lights[0]->transform()->position(), IsNear(10.5f, 100, 0));
    RunSeconds(0.95f);
    EXPECT_EQ(flare->particleCount(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(flare->particleCount(), 3);
    EXPECT_THAT(flare->transform()->position(), IsNear(0, 100, 0));
    EXPECT_EQ(sparks->particleCount(), 0);
    RunSeconds(0.1f);
    // The emission rate is used as the size of the burst and cut to a whole number, so 7.9 gives 7
    // particles.
    EXPECT_EQ(sparks->particleCount(), 7);
    EXPECT_THAT(sparks->transform()->position(), IsNear(64, 100, 0));
    EXPECT_THAT(emitter->GetComponentInChildren<MeshRenderer>()->bounds().center, IsNear(32, 100, 0));
}

TEST_F(Bolt, MaterialsAreCopiedAgainOnlyForANewTexture) {
    const auto materialOfNextBolt = [&] {
        Spawn(StraightRecord());
        RunSeconds(1.1f);
        return emitter->GetComponentInChildren<MeshRenderer>()->sharedMaterial();
    };
    const Ref<Material> bare = materialOfNextBolt();
    // The renderer draws with a copy, so a texture set on it does not change the material assigned
    // to the emitter.
    EXPECT_NE(bare, emitter->LightningMaterialNoGlow);
    emitter->LightningTexture = Resources::Load<Texture>("textures/clouds");
    const Ref<Material> textured = materialOfNextBolt();
    EXPECT_NE(textured, bare);
    EXPECT_EQ(textured->mainTexture(), emitter->LightningTexture);
    EXPECT_EQ(materialOfNextBolt(), textured);
}

// The copies made at start do not count as carrying a texture given before it: the first spawn copies the materials
// again, as they are by then, and later spawns keep those copies.
TEST_F(Bolt, ATextureGivenBeforeStartIsCopiedForAgainByTheFirstSpawn) {
    const Ref<LightningEmitterBase> early = Make<LightningEmitterBase>();
    early->LightningMaterial = emitter->LightningMaterial;
    early->LightningMaterialNoGlow = emitter->LightningMaterialNoGlow;
    early->LightningTexture = Resources::Load<Texture>("textures/clouds");
    RunFrames();
    // Swapped in after the frames that let the emitter start. A marker of 7 on the bolt's material
    // can therefore only come from a copy made by a spawn.
    const Ref<Material> marked = early->LightningMaterialNoGlow = New<Material>(*emitter->LightningMaterialNoGlow);
    marked->SetFloat("marker", 7);

    List<Ref<Material>> used;
    for (int spawn = 0; spawn < 2; ++spawn) {
        early->SpawnBolt(StraightRecord());
        used.Add(early->GetComponentInChildren<MeshRenderer>()->sharedMaterial());
        RunSeconds(1.1f);
    }
    EXPECT_EQ(used[0]->GetFloat("marker"), 7);
    EXPECT_EQ(used[0]->mainTexture(), early->LightningTexture);
    EXPECT_EQ(used[1], used[0]);
}

using BoltPicture = LightningFixture<RenderTest>;

TEST_F(BoltPicture, IsAWhiteLineInABlueGlowFromItsDelayToItsEnd) {
    const Ref<Camera> camera = MakeCamera({1032, 0, -40});
    const Ref<LightningEmitterBase> emitter = MakeEmitter();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        camera->orthographicSize = 23;
        const Shared<BoltParameters> record = StraightRecord(), later = StraightRecord();
        record->Start.x += 1000;
        record->End.x += 1000;
        record->GlowIntensity = 0.1f;
        record->GlowWidthMultiplier = 4;
        later->Start = record->Start.WithY(15);
        later->End = record->End.WithY(15);
        later->Delay = 1.5f;
        emitter->SpawnBolts({record, later});

        // At 0.2 s the first bolt shows at y = 0, while the second, at y = 15, waits for its delay
        // of 1.5 s. The glow is sampled at y = 3, outside the line's half-width of 1.
        RunFrames(2, 0.1f);
        RenderFrame();
        EXPECT_THAT(CentrePixel(), LooksLike(Color::white));
        const Color glow = PixelAt({1032, 3, 0});
        EXPECT_GT(glow.b, 0.15f);
        EXPECT_LT(glow.r, glow.b / 2);
        EXPECT_THAT(PixelAt({1032, 15, 0}), LooksLike(Color::black));

        // This reaches 2 s: the first bolt ended at 1 s, and the second shows from 1.5 to 2.5 s.
        RunFrames(6, 0.3f);
        RenderFrame();
        EXPECT_THAT(CentrePixel(), LooksLike(Color::black));
        EXPECT_THAT(PixelAt({1032, 15, 0}), LooksLike(Color::white));
        // Runs on to 2.9 s, so that neither bolt is left over in the orthographic round.
        RunFrames(3, 0.3f);
    }
}

}  // namespace
}  // namespace orvenfold
