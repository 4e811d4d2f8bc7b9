#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

class btDispatcher;

namespace orvenfold {

class PhysicsWorld;

/// Follows which pairs of colliders touch from one step to the next, and queues what is to be said about them.
class Encounters {
protected:
    enum class Phase { Enter, Stay, Exit };

    /// Two colliders that touch. The first is the older.
    struct Pair {
        Ref<Collider> first, second;
        int firstSession = 0, secondSession = 0;
        List<ContactPoint> contacts;  // as the first sees them

        /// False once either has been switched off, if only for a moment; such a pair ends without a word.
        bool IsIntact() const;
    };

    struct Event {
        Phase phase;
        Pair pair;
    };

    /// Notes that the two touch in this step.
    Pair& Found(const ColliderProxy& a, const ColliderProxy& b);
    /// Ends the step's search. A known pair that was not found again has parted, if `wasSearched` says so of it.
    void Conclude(const std::function<bool(const ColliderProxy&)>& wasSearched);
    /// Empties the queue, passing over pairs that an earlier message's handler has broken.
    void Drain(const std::function<void(const Event&)>& deliver);

private:
    using Pairs = std::map<std::pair<std::int64_t, std::int64_t>, Pair>;

    Pairs known_, found_;
    std::vector<Event> events_;
};

/// Sends `OnTriggerEnter`, `OnTriggerStay` and `OnTriggerExit`. Only colliders that have changed are looked at.
class TriggerMessages : private Encounters {
public:
    void Notice(ColliderProxy& changed);
    void Gather(PhysicsWorld& world);
    void Deliver();

private:
    std::vector<Ref<Collider>> restless_;
};

/// Sends `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` for the contacts that the simulation found.
class CollisionMessages : private Encounters {
public:
    void Gather(btDispatcher& dispatcher);
    void Deliver();
};

/// Sends a message to a collider's object, and to that of its rigid body if that is another.
template <class... Params, class... Args>
void NotifyOwners(const Ref<Collider>& collider, Message<Params...> message, const Args&... args) {
    if (!collider) return;
    const Ref<GameObject> object = collider->gameObject();
    const Ref<Rigidbody> body = collider->attachedRigidbody();
    object->Notify(message, Audience::Awake, args...);
    if (body && body->gameObject() != object) body->gameObject()->Notify(message, Audience::Awake, args...);
}

}  // namespace orvenfold
