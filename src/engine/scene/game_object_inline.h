/*
 * Walks the transform hierarchy and looks up components by type, for game objects, components and
 * the whole scene. The lookups cast entries of an object's component list to `T` and pass over
 * destroyed ones. Subtree, parent and scene searches repeat that lookup object by object, and the
 * `Component` versions forward to the game object they sit on. `Instantiate` goes through
 * `detail::Clone`, except that its form without a pose copies assets by constructor.
 */
#pragma once

// The templates that "engine/scene/game_object.h" and "engine/scene/component.h" declare.

#include "engine/core/asset.h"

namespace orvenfold {

template <class Visit>
void GameObject::Walk(Visit&& visit) const {
    const Transform* const top = &*transform_;
    // Needs no stack: after a leaf, or an object whose children are passed over, it climbs until a
    // place has a next sibling. With Mill above Sails and Door, and Rope below Sails, the order is
    // Mill, Sails, Rope, then up to Sails and across to Door. Reaching `top` ends the walk before
    // its own siblings are looked at.
    for (const Transform* place = top;;) {
        if (visit(*place->gameObject_) && place->firstChild()) {
            place = place->firstChild();
            continue;
        }
        while (place != top && !place->nextSibling()) place = place->parent_;
        if (place == top) return;
        place = place->nextSibling();
    }
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (Component* const component : components_) {
        T* const match = ObjectAs<T>(component);
        // A destroyed component is still listed until the frame ends, so the cast alone could
        // return one.
        if (match && !component->isDestroyed()) return match;
    }
    return nullptr;
}

template <class T>
void GameObject::AppendComponents(List<Ref<T>>& found) const {
    for (Component* const component : components_) {
        T* const match = ObjectAs<T>(component);
        if (match && !component->isDestroyed()) found.Add(match);
    }
}

template <class T>
List<Ref<T>> GameObject::GetComponents() const {
    List<Ref<T>> found;
    AppendComponents(found);
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren() const {
    // The whole subtree is gathered before the first lookup, so an early match does not shorten
    // that part.
    for (const GameObject* const object : Subtree(false)) {
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
List<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    List<Ref<T>> found;
    for (const GameObject* const object : Subtree(includeInactive)) object->AppendComponents(found);
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    // Starts at this object itself, and does not ask whether it or its ancestors are active.
    for (const Transform* place = transform_.get(); place; place = place->parent_) {
        if (Ref<T> found = place->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
List<Ref<T>> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren() const {
    return gameObject_->GetComponentInChildren<T>();
}

template <class T>
List<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        // Copies as the handle's static type `T`, not as the class that the asset may really have.
        return New<T>(*original);
    } else {
        return &static_cast<T&>(detail::Clone(*original, nullptr));
    }
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation) {
    const detail::Pose pose{position, rotation};
    return &static_cast<T&>(detail::Clone(*original, &pose));
}

template <class T>
List<Ref<T>> FindObjectsOfType(bool includeInactive) {
    List<Ref<T>> found;
    for (GameObject* const object : detail::SceneObjects(includeInactive)) {
        // An object is not in its own component list, so it has to be added directly.
        if constexpr (std::is_same_v<T, GameObject>) {
            found.Add(object);
        } else {
            found.AddRange(object->GetComponents<T>());
        }
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType() {
    for (const GameObject* const object : detail::SceneObjects(false)) {
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace orvenfold
