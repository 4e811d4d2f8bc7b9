/*
 * Turns touching pairs of colliders into enter, stay and exit messages. In each step Gather
 * collects the pairs through Found, and Conclude compares them with those known from the step
 * before and queues events; Deliver sends them later, so no handler runs during the search.
 * Triggers are searched for only around colliders that were noticed as changed, while collisions
 * are read from all of Bullet's contact manifolds.
 */
#include "engine/physics/simulation/contact_messages.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace orvenfold {
namespace {

constexpr double touchingDistance = 0.01;  // metres

// In the order of the phases.
constexpr Message<const Ref<Collider>&> triggerMessages[] = {&Messages::OnTriggerEnter, &Messages::OnTriggerStay,
                                                             &Messages::OnTriggerExit};
constexpr Message<const Collision&> collisionMessages[] = {&Messages::OnCollisionEnter, &Messages::OnCollisionStay,
                                                           &Messages::OnCollisionExit};

bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return (a.collider().isTrigger() || b.collider().isTrigger()) && (a.isMobile() || b.isMobile()) && !a.Ignores(b);
}

// The child index matters only for a rigid body, whose shape is a compound of parts; any other
// object is itself the collider's proxy.
const ColliderProxy* ColliderAt(const btCollisionObject& object, int childIndex) {
    if (const btRigidBody* const body = btRigidBody::upcast(&object)) {
        return static_cast<const BodyProxy*>(body)->Part(childIndex);
    }
    return static_cast<const ColliderProxy*>(&object);
}

Collision CollisionWith(const Ref<Collider>& other, List<ContactPoint> contacts) {
    const Ref<Rigidbody> body = other->attachedRigidbody();
    return {other, body, body ? body->gameObject() : other->gameObject(), std::move(contacts)};
}

ContactPoint FromTheOtherSide(const ContactPoint& contact) {
    return {contact.point, -contact.normal, contact.otherCollider, contact.thisCollider};
}

}  // namespace

bool Encounters::Pair::IsIntact() const {
    if (!first || !second) return false;
    const ColliderProxy& a = *ColliderProxy::Of(*first);
    const ColliderProxy& b = *ColliderProxy::Of(*second);
    return a.session() == firstSession && b.session() == secondSession && !a.Ignores(b);
}

// The lower order goes first, so colliders 7 and 3 share the key (3, 7) whichever way round they
// are met. A pair already found in this step is returned as it is, which lets its contact points
// gather in one list.
Encounters::Pair& Encounters::Found(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.collider().order() > b.collider().order()) return Found(b, a);
    return found_
        .try_emplace({a.collider().order(), b.collider().order()},
                     Pair{&a.collider(), &b.collider(), a.session(), b.session(), {}})
        .first->second;
}

// A known pair found again stays, with its new contacts; one that was searched for in vain exits;
// one that nobody searched for stays as it was. A broken pair is dropped without an event, but if
// it was found anew under new sessions it is still in found_ and enters again. Extracting the
// matches leaves only new pairs there, so the merge empties found_ for the next step.
void Encounters::Conclude(const std::function<bool(const ColliderProxy&)>& wasSearched) {
    for (auto known = known_.begin(); known != known_.end();) {
        Pair& pair = known->second;
        bool lasts = pair.IsIntact();
        if (lasts) {
            if (auto again = found_.extract(known->first)) {
                pair = std::move(again.mapped());
            } else if (wasSearched(*ColliderProxy::Of(*pair.first)) || wasSearched(*ColliderProxy::Of(*pair.second))) {
                pair.contacts.Clear();
                lasts = false;
            }
            events_.push_back({lasts ? Phase::Stay : Phase::Exit, pair});
        }
        known = lasts ? std::next(known) : known_.erase(known);
    }
    for (const auto& [key, pair] : found_) events_.push_back({Phase::Enter, pair});
    known_.merge(found_);
}

void Encounters::Drain(const std::function<void(const Event&)>& deliver) {
    for (const Event& event : events_) {
        // Events hold their own copies of the pairs, so an exit can still be told after Conclude
        // has erased the pair from known_.
        if (event.pair.IsIntact()) deliver(event);
    }
    events_.clear();
}

void TriggerMessages::Notice(ColliderProxy& changed) {
    if (!std::exchange(changed.isRestless, true)) restless_.emplace_back(&changed.collider());
}

void TriggerMessages::Gather(PhysicsWorld& world) {
    std::erase(restless_, nullptr);
    for (const Ref<Collider>& collider : restless_) {
        const ColliderProxy& changed = *ColliderProxy::Of(*collider);
        if (!changed.isPresent()) continue;
        world.ForEachNear(changed.placed().extent(), [&](const ColliderProxy& other) {
            // When both have changed, only the one with the lower order tests the pair: of 3 and
            // 7, the search around 7 leaves it to the search around 3.
            const bool leftToTheOther = other.isRestless && other.collider().order() < collider->order();
            if (!leftToTheOther && CanTrigger(changed, other) && changed.placed().Touches(other.placed())) {
                Found(changed, other);
            }
        });
    }
    // A pair in which both are present and unchanged is taken to touch still. The flags are
    // cleared only afterwards, because this test reads them.
    Conclude([](const ColliderProxy& proxy) { return proxy.isRestless || !proxy.isPresent(); });
    for (const Ref<Collider>& collider : restless_) ColliderProxy::Of(*collider)->isRestless = false;
    restless_.clear();
}

void TriggerMessages::Deliver() {
    Drain([](const Event& event) {
        const auto message = triggerMessages[static_cast<int>(event.phase)];
        NotifyOwners(event.pair.first, message, event.pair.second);
        NotifyOwners(event.pair.second, message, event.pair.first);
    });
}

void CollisionMessages::Gather(btDispatcher& dispatcher) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points where the surfaces are merely close. One 0.015 m apart
            // counts only if the solver applied an impulse there.
            if (point.getDistance() > touchingDistance && point.getAppliedImpulse() == 0) continue;
            const ColliderProxy* const a = ColliderAt(*manifold.getBody0(), point.m_index0);
            const ColliderProxy* const b = ColliderAt(*manifold.getBody1(), point.m_index1);
            if (!a || !b) continue;

            const ContactPoint contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                       &a->collider(), &b->collider()};
            Pair& pair = Found(*a, *b);
            // The contact is written as `a` sees it, but the pair's first is the one with the
            // lower order, which may be `b`.
            pair.contacts.Add(pair.first == contact.thisCollider ? contact : FromTheOtherSide(contact));
        }
    }
    Conclude([](const ColliderProxy&) { return true; });
}

void CollisionMessages::Deliver() {
    Drain([](const Event& event) {
        const Collision forFirst = CollisionWith(event.pair.second, event.pair.contacts);
        Collision forSecond = CollisionWith(event.pair.first, event.pair.contacts);
        // The stored contacts are the first collider's view. On exit the list is empty and there
        // is nothing to turn round.
        for (ContactPoint& contact : forSecond.contacts) contact = FromTheOtherSide(contact);

        const auto message = collisionMessages[static_cast<int>(event.phase)];
        NotifyOwners(event.pair.first, message, forFirst);
        NotifyOwners(event.pair.second, message, forSecond);
    });
}

}  // namespace orvenfold
