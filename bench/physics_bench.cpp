/*
 * Times ray casts and resting frames in a hilly country of rocks. `Country` makes the heights,
 * rocks and rays from a fixed seed; one benchmark casts the rays through the engine, another
 * straight on Bullet against shapes of the same sizes, and a target limits the ratio of the two. A
 * third times whole frames with 5,000 colliders. The ray benchmarks also report their hits, which
 * shows whether both worlds answer alike.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <random>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/runtime.h"
#include "engine/terrain/terrain_data.h"

namespace orvenfold {
namespace {

// 257 samples leave 256 intervals over 512 metres, so neighbours are 2 metres apart. That 2 is
// repeated in `Country` and in the Bullet scaling, and must change with these numbers.
constexpr int resolution = 257;
constexpr Vector3 landSize{512, 40, 512};
constexpr Vector3 rockSize{3, 4, 2};
constexpr float rockRadius = 2;
constexpr float rayLength = 25;

/// Hills strewn with square and round rocks, and the rays of a flock that flies low over them.
struct Country {
    explicit Country(int rockCount) {
        for (int row = 0; row < resolution; ++row) {
            for (int column = 0; column < resolution; ++column) {
                heights(row, column) = Height({static_cast<float>(column) * 2, 0, static_cast<float>(row) * 2});
            }
        }
        // One generator serves the rocks and then the rays, so the same rock count gives the same
        // country, while another count changes the rays too.
        std::mt19937 random(1);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        const auto above = [&](float altitude) {
            // Braces evaluate from left to right, which fixes the order of the draws.
            const Vector3 place{between(0, landSize.x), 0, between(0, landSize.z)};
            return place.WithY(Height(place) * landSize.y + altitude);
        };
        // The centres lie 1 metre above the ground. Box and ball both reach 2 metres down from
        // there, so their lowest points are sunk by about a metre.
        for (int i = 0; i < rockCount; ++i) rocks.push_back(above(1));
        // Every sixth ray, starting with the first, points straight down from 6 metres, well
        // within `rayLength`; the others fly off at random, mostly level or downward.
        for (int i = 0; i < 1500; ++i) {
            const Vector3 origin = above(6);
            rays.emplace_back(origin,
                              i % 6 ? Vector3{between(-1, 1), between(-0.4f, 0.2f), between(-1, 1)} : Vector3::down);
        }
    }

    // A fraction of the land's full height, from 0.1 to 0.9, so the ground lies between 4 and 36
    // metres.
    static float Height(Vector3 place) { return 0.5f + 0.4f * Mathf::Sin(place.x / 30) * Mathf::Cos(place.z / 40); }

    /// Gives the rocks' colliders.
    std::vector<Ref<Collider>> AddToScene() const {
        const Ref<TerrainData> data = New<TerrainData>();
        data->SetHeightmapResolution(resolution);
        data->SetSize(landSize);
        data->SetHeights(0, 0, heights);
        GameObject::Create()->AddComponent<TerrainCollider>()->SetTerrainData(data);

        std::vector<Ref<Collider>> colliders;
        for (const Vector3 place : rocks) {
            const Ref<GameObject> rock = GameObject::Create();
            rock->transform()->SetPosition(place);
            // The count so far is this rock's index: rock 0 is a ball, rock 1 a box, and so on in
            // turn.
            if (colliders.size() % 2) {
                rock->AddComponent<BoxCollider>()->SetSize(rockSize);
            } else {
                rock->AddComponent<SphereCollider>()->SetRadius(rockRadius);
            }
            colliders.push_back(rock->GetComponent<Collider>());
        }
        return colliders;
    }

    Grid<float> heights{resolution, resolution};
    std::vector<Vector3> rocks;
    std::vector<Ray> rays;
};

void RaysThroughTheEngine(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const Country country(2000);
    country.AddToScene();
    RaycastHit hit;
    // One cast comes before the clock starts, so work done on a first cast alone stays out of the
    // figure.
    Physics::Raycast(country.rays[0], hit);
    int hits = 0;
    for (auto _ : state) {
        // Reset in each pass, so the counter tells the hits of one pass, 1,500 at most, however
        // many iterations run.
        hits = 0;
        for (const Ray& ray : country.rays) hits += Physics::Raycast(ray, hit, rayLength);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(RaysThroughTheEngine);

void RaysOnBullet(benchmark::State& state) {
    const Country country(2000);
    // The shape keeps the pointer to the heights rather than a copy, so `country` must outlive it.
    // Heights run from 0 to 1 along axis 1, which is y.
    btHeightfieldTerrainShape ground(resolution, resolution, country.heights.cells().items().data(), 0.0, 1.0, 1,
                                     false);
    // Turns samples one unit apart into samples 2 metres apart, and height fractions into metres.
    ground.setLocalScaling({2, landSize.y, 2});
    ground.buildAccelerator();
    // Bullet takes half the sides: 3 x 4 x 2 becomes 1.5, 2 and 1.
    btBoxShape box(ToBullet(rockSize / 2));
    btSphereShape ball(rockRadius);

    // The world keeps pointers to these objects. A deque leaves its elements in place as it grows,
    // and being declared before `world` it is destroyed after it.
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    const auto add = [&](btCollisionShape& shape, Vector3 place) {
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(&shape);
        object.getWorldTransform().setOrigin(ToBullet(place));
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    };
    // Bullet centres a height field on its origin, so (256, 20, 256) brings its corner to zero and
    // its heights to 0 to 40 metres.
    add(ground, landSize / 2);
    // The ground is already counted, so rock 0 sees a size of 1 and becomes a ball, as it does in
    // `AddToScene`.
    for (const Vector3 place : country.rocks)
        add(objects.size() % 2 ? static_cast<btCollisionShape&>(ball) : box, place);

    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& ray : country.rays) {
            btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(ray.origin), ToBullet(ray.GetPoint(rayLength)));
            world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
            hits += nearest.hasHit();
        }
    }
    state.counters["hits"] = hits;
}
BENCHMARK(RaysOnBullet);

TARGET(.what = "a ray cast through the engine, over the same cast made on Bullet", .of = "RaysThroughTheEngine",
       .over = "RaysOnBullet", .atMost = 1.5);

/// The whole frame is counted, with a physics step in each and a character standing by.
void FrameOfRestingColliders(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const std::vector<Ref<Collider>> colliders = Country(static_cast<int>(state.range())).AddToScene();
    // Indices 0, 3, 6 and so on: 1,667 of 5,000 become triggers.
    for (size_t i = 0; i < colliders.size(); i += 3) colliders[i]->SetIsTrigger(true);
    const Ref<CharacterController> walker = GameObject::Create()->AddComponent<CharacterController>();
    // Collider 0 has just become a trigger, so the walker starts within a ball that does not block
    // it.
    walker->transform()->SetPosition(colliders[0]->transform()->position());
    // These untimed frames let the scene come to rest before the measuring starts.
    for (int frame = 0; frame < 200; ++frame) runtime.RunFrame(Time::fixedDeltaTime());
    for (auto _ : state) runtime.RunFrame(Time::fixedDeltaTime());
}
BENCHMARK(FrameOfRestingColliders)->Arg(5000);

TARGET(.what = "a frame of 5,000 resting colliders and triggers", .of = "FrameOfRestingColliders/5000",
       .over = plainLoop, .atMost = 0.25);

}  // namespace
}  // namespace orvenfold
