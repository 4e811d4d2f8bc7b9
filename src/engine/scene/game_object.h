#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace orvenfold {

/// A named place in the scene's hierarchy, and the components on it.
class GameObject final : public Object {
public:
    static constexpr std::string_view untagged = "Untagged";

    /// A new, active, empty root object of the scene.
    static Ref<GameObject> Create(std::string_view name = "New Game Object");

    // Searches see only active objects, in hierarchy order.
    /// By name, or by a path such as "Mill/Sails"; one that begins with "/" starts at a root.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static Ref<GameObject> FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static List<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// 0 to 31.
    void SetLayer(int layer);
    const Ref<Transform>& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// True for a prefab's objects, which are not in the scene and get no messages.
    bool isInert() const { return inert_; }

    /// On an active object the component's `Awake` and `OnEnable` run inside the call.
    template <ReflectedClass T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(T::StaticClass()).get());
    }
    Ref<Component> AddComponent(const ClassInfo& info);

    // `T` is a class, a base class or an interface. What is not found is an unset handle.
    template <class T>
    Ref<T> GetComponent() const;
    /// Finds derived classes by the name of a base too.
    Ref<Component> GetComponent(std::string_view className) const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    /// Depth first, its own object first, active objects only unless asked.
    template <class T>
    Ref<T> GetComponentInChildren() const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Calls the listed operation of that name on every component, disabled ones too, if the object is active.
    void SendMessage(std::string_view operation, const Value& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    /// To this object and its descendants.
    void BroadcastMessage(std::string_view operation, const Value& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    /// For engine services: `object.Notify(&Messages::OnTriggerEnter, Audience::Awake, other)`.
    template <class... Params, class... Args>
    void Notify(Message<Params...> message, Audience audience, const Args&... args) {
        for (size_t i = 0, count = components_.size(); i < count; ++i)
            components_[i]->Notify(message, audience, args...);
    }
    template <class... Params>
    bool Handles(Message<Params...> message, Audience audience) const {
        return std::any_of(components_.begin(), components_.end(),
                           [&](const Component* component) { return component->Handles(message, audience); });
    }

    /// This object and its descendants, depth first, parents first. Without `includeInactive` only the active ones; in
    /// a prefab, those that would be.
    std::vector<GameObject*> Subtree(bool includeInactive) const;

    /// For engine services: visits this object and its descendants in that order, and passes over the children of one
    /// for which `visit` gives false. No component may run meanwhile.
    template <class Visit>
    void Walk(Visit&& visit) const;

    /// Its path: "/Mill/Sails".
    std::string DebugName() const override;

    REFLECT(GameObject, Object, SetActive)

private:
    friend class Component;
    friend class Scene;
    friend class SceneBuilder;
    friend class Transform;

    GameObject() = default;

    template <class T>
    void AppendComponents(List<Ref<T>>& found) const;
    /// Takes in a new component, which is not awake yet.
    Component& Attach(Component& component);
    /// Brings `activeInHierarchy` up to date here and below, and sends the messages that follow from that.
    void RefreshActive();
    /// Its first half, which runs no component. Those of the objects that changed are added to `affected`.
    void MarkActive(std::vector<Component*>& affected);
    bool CallByName(std::string_view operation, const Value& argument);

    std::string name_;
    std::string tag_{untagged};
    Ref<Transform> transform_;
    std::vector<Component*> components_;  // the transform first; destroyed ones stay until the frame's end
    int layer_ = 0;
    bool activeSelf_ = true, activeInHierarchy_ = false;
    bool inert_ = true, dying_ = false;
};

/// Destroys an object, a component or an asset at the end of this frame, or of the frame `delay` seconds on.
/// Handles that are not alive are ignored.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyImmediate(const Ref<Object>& object);

namespace detail {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

Object& Clone(Object& original, const Pose* pose);
std::vector<GameObject*> SceneObjects(bool includeInactive);

}  // namespace detail

/// Clones a game object with everything below it, as a new root, and gives the clone; for a component, the clone's
/// matching component; for an asset, a copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& original);
/// The clone is in place before its `Awake`s run.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation);

/// The components of that class on active objects, enabled or not, in hierarchy order.
template <class T>
List<Ref<T>> FindObjectsOfType(bool includeInactive = false);
template <class T>
Ref<T> FindObjectOfType();

}  // namespace orvenfold

#include "engine/scene/game_object_inline.h"
