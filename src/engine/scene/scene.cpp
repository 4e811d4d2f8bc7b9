/*
 * Owns the running objects and the inert ones, which are prefabs and clones in the making, and
 * carries components from waking to deletion. Objects are built inert, and Place moves them into
 * the scene, numbers their components and wakes them. Enrol keeps a component waiting until
 * RunStarts delivers Start, after which it sits in the rosters of the phases it handles.
 * Destruction has two steps: Retire and Bury send the last messages and unset the handles, and
 * FreeDestroyed deletes later, so raw pointers in running code stay valid meanwhile.
 */
#include "engine/scene/scene.h"

#include "engine/core/asset.h"
#include "engine/core/serial.h"
#include "engine/core/time.h"

namespace orvenfold {
namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

/// Handlers can make more work of their own kind without end. What is left after this many rounds waits a frame.
constexpr int mostRounds = 64;

// Returns a copy, so callers may relink or destroy the objects while they go through it.
std::vector<GameObject*> ObjectsOf(const detail::Siblings& siblings) {
    std::vector<GameObject*> objects;
    for (const Transform* place = siblings.first; place; place = place->nextSibling()) {
        objects.push_back(&*place->gameObject());
    }
    return objects;
}

/// Calls `visit` with each roster that the component's messages put it in.
template <class Visit>
void ForEachPhase(Scene::Phases& phases, const Component& component, Visit visit) {
    const Messages& messages = *component.classInfo().messages;
    if (messages.FixedUpdate) visit(phases.fixedUpdate);
    if (messages.Update) visit(phases.update);
    if (messages.LateUpdate) visit(phases.lateUpdate);
    if (messages.OnGUI) visit(phases.gui);
}

}  // namespace

Scene::~Scene() { Clear(); }

std::vector<GameObject*> Scene::Roots() const { return ObjectsOf(roots_); }

// ---- Coming into the scene

GameObject& Scene::CreateInert(std::string_view name, Transform* parent) {
    GameObject& object = *new GameObject;
    object.SetClass(GameObject::StaticClass());
    object.name_ = name;
    object.components_.reserve(4);

    Transform& transform = *new Transform;
    transform.SetClass(Transform::StaticClass());
    transform.parent_ = parent;
    // Without a parent the object joins the inert roots, out of reach of Roots() and Unload, until
    // Place moves it.
    transform.Link(parent ? parent->children_ : inertRoots_);
    object.transform_ = &transform;
    object.Attach(transform);
    return object;
}

void Scene::Place(std::span<GameObject* const> roots) {
    std::vector<Component*> waking;
    for (GameObject* const root : roots) {
        root->transform_->Unlink();
        root->transform_->Link(roots_);
        root->Walk([&](GameObject& object) {
            object.inert_ = false;
            // The numbers follow the walk, parents before children, and RunStarts sorts by them.
            for (Component* const component : object.components_) component->order_ = NextOrder();
            return true;
        });
        root->MarkActive(waking);
    }
    // Waits until all roots are linked, numbered and marked, so that a component that wakes finds
    // its neighbours complete.
    for (Component* const component : waking) component->Refresh();
}

/// Gives every object and component below `original` an inert twin with default settings.
void Scene::CloneStructure(GameObject& original) {
    original.Walk([&](GameObject& object) {
        const Transform& from = *object.transform_;
        // Relies on Walk visiting a parent before its children, so that the parent's twin exists
        // already. The original itself gets no parent, wherever it stands.
        Object* const parent = &object == &original ? nullptr : from.parent_->twin_;
        GameObject& clone = CreateInert(object.name_, static_cast<Transform*>(parent));
        clone.tag_ = object.tag_;
        clone.layer_ = object.layer_;
        clone.activeSelf_ = object.activeSelf_;
        object.twin_ = &clone;

        Transform& to = *clone.transform_;
        to.localPosition_ = from.localPosition_;
        to.localRotation_ = from.localRotation_;
        to.localScale_ = from.localScale_;
        for (Component* const component : object.components_) {
            // A destroyed component stays in its object's list until FreeDestroyed. It gets no
            // twin, and the later steps of Clone skip it for that reason.
            if (component->isDestroyed()) continue;
            // CreateInert has already made the clone's transform, so that one is paired and not
            // attached a second time.
            component->twin_ =
                component == &from ? &to : &clone.Attach(*static_cast<Component*>(component->classInfo().Create()));
        }
        return true;
    });
}

Object& Scene::Clone(Object& original, const detail::Pose* pose) {
    const RecursionGuard depth;
    // Cloning a component clones its whole object; the result is then the twin of that component.
    const Component* const part = ObjectAs<Component>(&original);
    GameObject* const source = part ? &*part->gameObject_ : ObjectAs<GameObject>(&original);
    if (!source) throw ArgumentError("only objects and components can be cloned into the scene");

    CloneStructure(*source);
    Object& result = *original.twin_;
    GameObject* const clone = static_cast<GameObject*>(source->twin_);

    // Assets that components made for themselves alone are copied for the clone, and pointed at from inside it.
    std::vector<std::pair<Asset*, Ref<Asset>>> ownAssets;
    source->Walk([&](GameObject& object) {
        for (Component* const component : object.components_) {
            if (!component->twin_) continue;
            auto own = component->CopyOwnAsset(*static_cast<Component*>(component->twin_));
            if (own.first) ownAssets.push_back(std::move(own));
        }
        return true;
    });
    for (auto& [asset, copy] : ownAssets) static_cast<Object*>(asset)->twin_ = copy.get();

    // Errors are caught here because the twins must be unset below in either case; a leftover one
    // would mislead the next clone of the same original.
    const bool isWhole = Guard(source, [&] {
        Copier copier;
        source->Walk([&](const GameObject& object) {
            for (const Object* const from : object.components_) {
                if (from->twin_) copier.CopyFields(from->twin_, from, from->classInfo());
            }
            return true;
        });
        copier.Finish();
    });
    for (auto& [asset, copy] : ownAssets) static_cast<Object*>(asset)->twin_ = nullptr;
    source->Walk([](GameObject& object) {
        object.twin_ = nullptr;
        for (Component* const component : object.components_) component->twin_ = nullptr;
        return true;
    });
    if (!isWhole) {
        // The clone has not been placed, so none of its components has awoken and none gets
        // OnDestroy.
        DestroyNow(*clone);
        throw ScriptError("the object could not be cloned");
    }

    clone->name_ += cloneSuffix;
    // The clone is a root, so its local pose is its world pose. A child at local (1, 0, 0) under
    // an unturned, unscaled parent at (10, 0, 0) gets a clone at (11, 0, 0). A source without a
    // parent needs no change.
    if (pose) {
        clone->transform_->SetLocalPosition(pose->position);
        clone->transform_->SetLocalRotation(pose->rotation);
    } else if (source->transform_->parent_) {
        clone->transform_->SetLocalPosition(source->transform_->position());
        clone->transform_->SetLocalRotation(source->transform_->rotation());
    }
    // Comes last, when fields and pose are set, since components wake here.
    Place({&clone, 1});
    return result;
}

// ---- Running

void Scene::Enrol(Component& component) {
    if (!component.started_) return unstarted_.push_back(&component);
    ForEachPhase(phases_, component, [&](Roster<Component>& phase) { phase.Add(component); });
}

void Scene::Withdraw(Component& component) {
    // One that has not started is in no roster. It stays in unstarted_, where RunStarts passes
    // over it if it is not running.
    if (!component.started_) return;
    ForEachPhase(phases_, component, [&](Roster<Component>& phase) { phase.Remove(component); });
}

void Scene::RunStarts() {
    for (int round = 0; round < mostRounds && !unstarted_.empty(); ++round) {
        // Components enrolled by a Start gather in the emptied list and get theirs in the next
        // round, still in this frame.
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        // Destroyed ones must go before the sort, which reads the order through the handle.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->order_; });
        for (const Ref<Component>& component : batch) {
            // Tested again for each one, since an earlier Start may have destroyed or disabled it.
            // One that was disabled and enabled before its start can be listed twice; started_
            // stops the second.
            if (!component || !component->running_ || component->started_) continue;
            // Must precede Enrol, which would otherwise put the component back among the
            // unstarted. Start follows Enrol, so that a component that disables itself in Start is
            // taken out of the rosters again.
            component->started_ = true;
            Enrol(*component);
            component->Deliver(&Messages::Start);
        }
    }
}

void Scene::RunPhase(Roster<Component>& phase, Message<> message) {
    phase.ForEach([message](Component& component) { component.Deliver(message); });
}

// ---- Leaving

void Scene::DestroyLater(const Ref<Object>& object, float delay) {
    // A negative delay counts as zero: at game time 12 a delay of 1.5 gives 13.5, and one of -2
    // gives 12.
    doomed_.Add(Global<Clock>().gameTime() + (delay > 0 ? delay : 0), object);
}

void Scene::RunDestructions() {
    std::vector<Ref<Object>> due;
    // Handlers may doom further objects that are due at once; the rounds take these in the same
    // frame.
    for (int round = 0; round < mostRounds; ++round, due.clear()) {
        doomed_.TakeDue(Global<Clock>().gameTime(), due);
        if (due.empty()) break;
        for (const Ref<Object>& object : due) {
            const GameObject* const whole = object ? ObjectAs<GameObject>(object.get()) : nullptr;
            // This refusal covers requests made through DestroyLater. Resources destroys its
            // prefabs by calling DestroyNow directly.
            if (whole && whole->inert_) {
                Debug::LogError("a prefab cannot be destroyed", whole);
            } else if (object) {
                DestroyNow(*object);
            }
        }
    }
    // Drops entries whose object has gone before its delay ran out.
    doomed_.Prune([](const Ref<Object>& object) { return !object; });
}

void Scene::DestroyNow(Object& object) {
    if (GameObject* const whole = ObjectAs<GameObject>(&object)) return Demolish({&whole, 1});
    Component* const component = ObjectAs<Component>(&object);
    if (!component) return Bury(object);

    if (component->transform_ == component) return Debug::LogError("a transform goes only with its object", component);
    // Keeps an OnDestroy that destroys its own component from burying it twice, which would delete
    // it twice.
    if (std::exchange(component->dying_, true)) return;
    Retire({&component, 1});
    Bury(*component);
}

void Scene::Demolish(std::span<GameObject* const> roots) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    for (GameObject* const root : roots) {
        root->Walk([&](GameObject& object) {
            // A branch that is already dying is left to the call that began with it; the walk does
            // not go below it.
            if (std::exchange(object.dying_, true)) return false;
            objects.push_back(&object);
            for (Component* const component : object.components_) {
                if (!std::exchange(component->dying_, true)) components.push_back(component);
            }
            return true;
        });
    }
    Retire(components);

    // Whatever is still below one of them was put there by a handler meanwhile, or is in the middle of its own
    // destruction, from which this one was called. It is left as a root for the moment.
    std::vector<GameObject*> stragglers;
    // All are unlinked before any children are looked at, so what the lists still hold was not
    // gathered above.
    for (GameObject* const object : objects) object->transform_->Unlink();
    for (GameObject* const object : objects) {
        Transform& transform = *object->transform_;
        while (Transform* const child = transform.children_.first) {
            child->Unlink();
            child->parent_ = nullptr;
            child->Link(roots_);
            stragglers.push_back(&*child->gameObject_);
        }
        transform.parent_ = nullptr;
        object->activeInHierarchy_ = false;
    }
    for (GameObject* const object : objects) Bury(*object);
    for (Component* const component : components) Bury(*component);
    // Ends even for stragglers that are dying already, since the walk then gathers nothing.
    if (!stragglers.empty()) Demolish(stragglers);
}

/// The last messages. All handles are still alive throughout.
void Scene::Retire(std::span<Component* const> components) {
    // Three passes, so that all components are refreshed before the first OnDestroy, and all of
    // those are delivered before the first is suspended.
    for (Component* const component : components) component->Refresh();
    for (Component* const component : components) {
        if (component->awoken_) component->Deliver(&Messages::OnDestroy);
    }
    for (Component* const component : components) component->Suspend();
}

void Scene::Bury(Object& object) {
    // Unsets the handles to the object at once, while its memory stays until FreeDestroyed.
    object.anchor_->object = nullptr;
    graveyard_.push_back(&object);
}

void Scene::Bury(Component& component) {
    component.anchor_->object = nullptr;
    buriedComponents_.push_back(&component);
}

void Scene::FreeDestroyed() {
    // The list is taken out first, because pinned components are put back into it for a later
    // call.
    for (Component* const component : std::exchange(buriedComponents_, {})) {
        // Applies to a component that went alone; where the object was buried too, the handle to
        // it is already unset.
        if (component->gameObject_) std::erase(component->gameObject_->components_, component);
        if (component->pins_ > 0) {
            buriedComponents_.push_back(component);
        } else {
            delete component;
        }
    }
    for (const Object* const object : std::exchange(graveyard_, {})) delete object;
}

void Scene::Unload() {
    // Handlers may create new roots while the old ones go, hence the rounds. Inert objects, and so
    // the prefabs, stay, and nothing is deleted yet.
    for (int round = 0; round < mostRounds && roots_.first; ++round) Demolish(Roots());
}

void Scene::Clear() {
    for (int round = 0; round < mostRounds && roots_.first; ++round) Demolish(Roots());
    // Inert objects go after the roots, whose last handlers may still use prefabs.
    Demolish(ObjectsOf(inertRoots_));
    FreeDestroyed();
}

}  // namespace orvenfold
