/*
 * Joins colliders and bodies in one Bullet broadphase and runs the physics step. Bodies are added
 * to the dynamics world, whereas colliders are entered in the broadphase alone, as obstacles or
 * for queries only. Colliders queue themselves when they change, and Refresh brings them up to
 * date before and after the simulation. Messages go out at the very end, when both kinds of
 * encounter have been gathered, so handlers cannot disturb the search.
 */
#include "engine/physics/simulation/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>

#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/physics/simulation/body_proxy.h"

namespace orvenfold {
namespace {

constexpr double contactReach = 0.02;  // metres by which boxes are grown, so that resting contacts stay pairs
constexpr int solverIterations = 20;   // enough to keep a chain of a dozen links from stretching

bool ShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    return PhysicsWorld::MayCollide(ColliderProxy::Of(*a), ColliderProxy::Of(*b));
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (Ref<Transform> above = transform.parent(); above; above = above->parent()) ++depth;
    return depth;
}

/// The pools spill into the heap, so they can start small.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

}  // namespace

struct PhysicsWorld::Dynamics {
    explicit Dynamics(btBroadphaseInterface& broadphase) : world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity({0, 0, 0});  // each body adds its own
        world.getSolverInfo().m_numIterations = solverIterations;
        // A body's shape is always a compound, so these two see every pair of colliders.
        gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = &ShapesMayCollide;
    }

    // The world is given pointers to these three, so they are declared before it: they are built
    // first and destroyed last.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
};

PhysicsWorld::PhysicsWorld() : dynamics_(std::make_unique<Dynamics>(broadphase_)) {
    Global<Stages>().Schedule(Stage::Pointers, [this] { picker_.Update(); });
    Global<Stages>().Schedule(Stage::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Refresh() {
    // Goes first, because a collider whose source has changed queues itself here for the loop
    // below.
    changingColliders.ForEach([](const Collider& collider) { ColliderProxy::Of(collider)->CheckSource(); });
    // Goes by index and reads the size anew each time, so that entries added during a refresh are
    // reached as well.
    for (size_t i = 0; i < stale_.size(); ++i) {
        if (const Collider* const collider = stale_[i].get()) ColliderProxy::Of(*collider)->Refresh();
    }
    stale_.clear();
}

void PhysicsWorld::Place(ColliderProxy& collider, const Extent& extent, bool isObstacle) {
    const Extent box = extent.Grown(contactReach);
    if (btBroadphaseProxy* const handle = collider.getBroadphaseHandle()) {
        // Wakes what rested against the old place; the call after the move wakes what is near the
        // new one.
        WakeBodiesNear(*handle);
        broadphase_.setAabb(handle, box.min, box.max, &dynamics_->dispatcher);
    } else {
        // Obstacles pair only with bodies, never with each other, and the zero mask keeps
        // query-only colliders out of all pairs. The cast comes first because Bullet stores a void
        // pointer and reads it back as a btCollisionObject.
        collider.setBroadphaseHandle(broadphase_.createProxy(
            box.min, box.max, collider.getCollisionShape()->getShapeType(), static_cast<btCollisionObject*>(&collider),
            isObstacle ? obstacleGroup : queryOnlyGroup, isObstacle ? bodyGroup : 0, &dynamics_->dispatcher));
    }
    WakeBodiesNear(*collider.getBroadphaseHandle());
    triggers_.Notice(collider);
}

void PhysicsWorld::Withdraw(ColliderProxy& collider) {
    // Needs the box, so it precedes the handle's destruction; a sleeping body would otherwise stay
    // hanging where its support had been. Triggers need no notice, since their search treats an
    // absent collider as looked for.
    WakeBodiesNear(*collider.getBroadphaseHandle());
    broadphase_.destroyProxy(collider.getBroadphaseHandle(), &dynamics_->dispatcher);
    collider.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::Simulate(BodyProxy& body) {
    dynamics_->world.addRigidBody(&body, bodyGroup, bodyGroup | obstacleGroup);
    body.activate();
}

void PhysicsWorld::Withdraw(BodyProxy& body) {
    WakeBodiesNear(*body.getBroadphaseHandle());
    dynamics_->world.removeRigidBody(&body);
}

bool PhysicsWorld::MayCollide(const ColliderProxy& a, const ColliderProxy& b) { return !a.Ignores(b); }

void PhysicsWorld::Step() {
    bodies.ForEach([](Rigidbody& body) { BodyProxy::Of(&body)->ReadKind(); });
    Refresh();
    SimulateBodies(Time::deltaTime());
    // Publishing the bodies moves transforms, and the trigger search below has to see the
    // colliders in their new places.
    Refresh();

    collisions_.Gather(dynamics_->dispatcher);
    triggers_.Gather(*this);
    triggers_.Deliver();
    collisions_.Deliver();
}

void PhysicsWorld::SimulateBodies(double seconds) {
    std::vector<std::pair<int, BodyProxy*>> byDepth;
    bodies.ForEach([&](Rigidbody& body) {
        BodyProxy& proxy = *BodyProxy::Of(&body);
        proxy.Prepare(seconds);
        if (proxy.isSimulated()) byDepth.emplace_back(Depth(*body.transform()), &proxy);
    });
    joints.ForEach([](const Joint& joint) { joint.Hold(); });

    // With no substeps allowed, Bullet takes the whole time as one step, so a frame of 0.05 s is a
    // single step of 0.05 s, and a frame of zero length simulates nothing.
    dynamics_->world.stepSimulation(seconds, /*maxSubSteps=*/0);

    // Parents first: moving one takes its children along, which then go to their own places.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, BodyProxy*>::first);
    for (const auto& [depth, body] : byDepth) body->Publish();
}

void PhysicsWorld::WakeBodiesNear(const btBroadphaseProxy& proxy) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* found) override {
            if (found->m_collisionFilterGroup == bodyGroup) {
                static_cast<btCollisionObject*>(found->m_clientObject)->activate();
            }
            return true;
        }
    } waker;
    // Bodies do not collide with query-only colliders, so these wake nobody. Only bodies are added
    // to the dynamics world, so a count of zero means that there is none to wake.
    if (proxy.m_collisionFilterGroup != queryOnlyGroup && dynamics_->world.getNumCollisionObjects() > 0) {
        broadphase_.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
    }
}

}  // namespace orvenfold
