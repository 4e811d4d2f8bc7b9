#pragma once

#include <span>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"
#include "engine/scene/timer_queue.h"

namespace orvenfold {

/// Owns every game object and component, and takes them through their lives: placing, messages, cloning, destruction.
/// Components never need it. Engine services reach it as `Global<Scene>()`.
class Scene {
public:
    /// The running components that declare each per-frame message.
    struct Phases {
        Roster<Component> fixedUpdate, update, lateUpdate, gui;
    };

    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    Phases& phases() { return phases_; }
    /// The others follow through `nextSibling()`.
    Transform* firstRoot() const { return roots_.first; }
    std::vector<GameObject*> Roots() const;

    /// For a message that goes to every active object.
    template <class... Params, class... Args>
    void NotifyAll(Message<Params...> message, const Args&... args) {
        for (GameObject* const object : detail::SceneObjects(false)) object->Notify(message, Audience::Awake, args...);
    }

    /// An object that is not in the scene: part of a prefab, or of a scene or clone that is still being put together.
    GameObject& CreateInert(std::string_view name, Transform* parent);
    /// Brings inert root objects into the scene. All are in place before the first `Awake`.
    void Place(std::span<GameObject* const> roots);
    Object& Clone(Object& original, const detail::Pose* pose);

    void DestroyLater(const Ref<Object>& object, float delay);
    void DestroyNow(Object& object);
    /// Destroys every object of the scene, and those that their destruction makes, but not the prefabs.
    void Unload();
    /// Destroys everything, prefabs included.
    void Clear();

    // The frame's calls.
    void RunPhase(Roster<Component>& phase, Message<> message);
    void RunStarts();
    void RunDestructions();
    /// Frees the storage of what has been destroyed. No component may be running.
    void FreeDestroyed();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    void Enrol(Component& component);
    void Withdraw(Component& component);
    int64_t NextOrder() { return ++lastOrder_; }

    void CloneStructure(GameObject& original);
    void Demolish(std::span<GameObject* const> roots);
    void Retire(std::span<Component* const> components);
    void Bury(Object& object);
    void Bury(Component& component);

    detail::Siblings roots_, inertRoots_;
    Phases phases_;
    std::vector<Ref<Component>> unstarted_;
    TimerQueue<Ref<Object>> doomed_;
    std::vector<Object*> graveyard_;
    std::vector<Component*> buriedComponents_;
    int64_t lastOrder_ = 0;
};

}  // namespace orvenfold
