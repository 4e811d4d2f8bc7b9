/*
 * Creates, finds and messages game objects, and keeps their active state in step with the
 * hierarchy. The tree lives in the transforms, and walks go from parent to child, leaving out what
 * lies below an object that does not qualify. Changing activity or adding a component leads to
 * Component::Refresh, so handlers can run inside these calls and alter the state that is read
 * next. Creation, cloning and destruction go through the global Scene.
 */
#include "engine/scene/game_object.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"

namespace orvenfold {

REGISTER(GameObject)

namespace {

/// Visits the active objects in hierarchy order until `matches` gives true.
template <class Predicate>
GameObject* FindActive(Predicate matches) {
    GameObject* found = nullptr;
    for (const Transform* root = Global<Scene>().firstRoot(); root && !found; root = root->nextSibling()) {
        root->gameObject()->Walk([&](GameObject& object) {
            // False keeps Walk out of the children, so an inactive object hides its whole subtree.
            if (found || !object.activeSelf()) return false;
            if (matches(object)) found = &object;
            return true;
        });
    }
    return found;
}

// Compares from the last name upwards. For "/Menu/Title" the object must be Title and its parent
// is tested against "/Menu", where the slash at 0 demands a root. "Menu/Title" matches at any
// depth.
bool PathEndsAt(const GameObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is taken as the name.
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    const Ref<Transform> parent = object.transform()->parent();
    return slash == 0 ? !parent : parent && PathEndsAt(*parent->gameObject(), path.substr(0, slash));
}

void CheckReceived(bool received, const GameObject& sender, std::string_view operation, SendMessageOptions options) {
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError(Format("the message '{}' has no receiver", operation), &sender);
    }
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string_view name) {
    Scene& scene = Global<Scene>();
    GameObject* const object = &scene.CreateInert(name, nullptr);
    scene.Place({&object, 1});
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    return FindActive([&](const GameObject& object) { return PathEndsAt(object, nameOrPath); });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const GameObject& object) { return object.CompareTag(tag); });
}

List<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    List<Ref<GameObject>> found;
    FindActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found.Add(&object);
        // Reporting no match keeps the search going through the remaining active objects.
        return false;
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentError(Format("there is no layer {}", layer));
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // Under an inactive parent this finds nothing to change; the new flag counts once the parent
    // is active.
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    // The flags of the whole subtree are settled before the first component is told, so handlers
    // don't meet a half-updated hierarchy.
    MarkActive(affected);
    if (!activeInHierarchy_) {
        for (Component* const component : affected) component->Suspend();
    }
    // Refresh reads the state again, so if a handler reverses the change, the components still to
    // come act on what they find.
    for (Component* const component : affected) component->Refresh();
}

void GameObject::MarkActive(std::vector<Component*>& affected) {
    Walk([&](GameObject& object) {
        const Transform* const parent = object.transform_->parent_;
        // Walk reaches a parent before its children, so the parent's flag is already up to date
        // here.
        const bool active =
            object.activeSelf_ && !object.inert_ && (!parent || parent->gameObject_->activeInHierarchy_);
        // An unchanged object shields its subtree: when a parent is switched off, a child that was
        // already off itself stays as it is, and nothing below it is affected.
        if (active == object.activeInHierarchy_) return false;
        object.activeInHierarchy_ = active;
        affected.insert(affected.end(), object.components_.begin(), object.components_.end());
        return true;
    });
}

Ref<Component> GameObject::AddComponent(const ClassInfo& info) {
    const RecursionGuard depth;
    if (!info.messages) throw ArgumentError(Format("{} is not a component", info.name));
    for (const ClassInfo* const required : info.required) {
        // Required components come first, so that this one can find them in its Awake. One of a
        // derived class counts too.
        if (!GetComponent(required->name)) AddComponent(*required);
    }
    // Tested after the loop, because handlers of the required components may have started the
    // destruction of this object.
    if (dying_) throw ArgumentError("an object that is being destroyed takes no component");

    Component& component = Attach(*static_cast<Component*>(info.Create()));
    // Refresh can enrol the component in the Scene and run its handlers, so its order has to be
    // set by then.
    component.order_ = Global<Scene>().NextOrder();
    component.Refresh();
    return &component;
}

Component& GameObject::Attach(Component& component) {
    components_.push_back(&component);
    component.gameObject_ = this;
    component.transform_ = transform_;
    return component;
}

Ref<Component> GameObject::GetComponent(std::string_view className) const {
    for (Component* const component : components_) {
        // Climbing the base classes lets the name of a base find a derived component; the first
        // match in order of attachment wins.
        for (const ClassInfo* info = &component->classInfo(); info; info = info->base) {
            if (info->name == className && !component->isDestroyed()) return component;
        }
    }
    return nullptr;
}

bool GameObject::CallByName(std::string_view operation, const Value& argument) {
    bool received = false;
    // The count is taken beforehand, so components added by a handler miss this message. An index
    // also survives the reallocation that such an addition can cause. Deactivating the object ends
    // the round.
    for (size_t i = 0, count = components_.size(); i < count && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        const Operation* const found = component.classInfo().FindOperation(operation);
        if (!found || component.isDestroyed()) continue;
        // Counts as received even if the operation then fails.
        received = true;
        Guard(&component, [&] { MemberRef::CallOperation(component, *found, argument); });
    }
    return received;
}

void GameObject::SendMessage(std::string_view operation, const Value& argument, SendMessageOptions options) {
    CheckReceived(CallByName(operation, argument), *this, operation, options);
}

void GameObject::BroadcastMessage(std::string_view operation, const Value& argument, SendMessageOptions options) {
    bool received = false;
    // The list is made before the first call, but CallByName still passes over an object that has
    // been deactivated since. The |= does not short-circuit, so a receiver found early does not
    // end the broadcast.
    for (GameObject* const object : Subtree(false)) received |= object->CallByName(operation, argument);
    CheckReceived(received, *this, operation, options);
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<GameObject*> objects;
    Walk([&](GameObject& object) {
        // An inert object is not active in the hierarchy whatever its own flag says, so there
        // activeSelf_ decides.
        const bool isTaken = includeInactive || (inert_ ? object.activeSelf_ : object.activeInHierarchy_);
        if (isTaken) objects.push_back(&object);
        return isTaken;
    });
    return objects;
}

std::string GameObject::DebugName() const {
    std::string path = '/' + name_;
    // Prepends each ancestor's name: Title under Menu gives "/Menu/Title", a form that Find
    // accepts.
    for (const Transform* place = transform_ ? transform_->parent_ : nullptr; place; place = place->parent_) {
        path.insert(0, '/' + place->name());
    }
    return path;
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Global<Scene>().DestroyLater(object, delay);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) Global<Scene>().DestroyNow(*object);
}

Object& detail::Clone(Object& original, const Pose* pose) { return Global<Scene>().Clone(original, pose); }

std::vector<GameObject*> detail::SceneObjects(bool includeInactive) {
    std::vector<GameObject*> objects;
    for (const GameObject* const root : Global<Scene>().Roots()) {
        root->Walk([&](GameObject& object) {
            // The walk starts at the roots and stops below an inactive object, so the object's own
            // flag is enough here.
            const bool isTaken = includeInactive || object.activeSelf();
            if (isTaken) objects.push_back(&object);
            return isTaken;
        });
    }
    return objects;
}

}  // namespace orvenfold
