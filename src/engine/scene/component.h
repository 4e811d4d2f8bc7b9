#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/class_info.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/scene/messages.h"

namespace orvenfold {

class Asset;
class Transform;

/// In a component class, `using Required = Classes<MeshFilter, MeshRenderer>;` has those added before it.
template <class... T>
struct Classes {};

/// A part of a game object. Its constructor only sets defaults: settings arrive after it, and `Awake` after them.
/// A base that scenes must not place has a protected constructor.
/// "engine/scene/messages.h" lists the messages that it can declare.
class Component : public Object {
public:
    using Required = Classes<>;

    const Ref<GameObject>& gameObject() const { return gameObject_; }
    const Ref<Transform>& transform() const { return transform_; }
    /// True between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return running_; }
    /// Its place among all components: hierarchy order as loaded, later ones after. Messages go round in this order.
    int64_t order() const { return order_; }

    // These stand for the game object's own; "engine/scene/game_object.h" describes them and defines the templates.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(std::string_view className) const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren() const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    void SendMessage(std::string_view operation, const Value& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view operation, const Value& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    /// For engine services: whether `Notify` would reach a handler.
    template <class... Params>
    bool Handles(Message<Params...> message, Audience audience) const {
        return classInfo().messages->*message && (audience == Audience::Running ? running_ && started_ : IsListening());
    }
    /// For engine services: delivers a message, catching and logging errors.
    template <class... Params, class... Args>
    void Notify(Message<Params...> message, Audience audience, const Args&... args) {
        if (Handles(message, audience)) Deliver(message, args...);
    }

    std::string DebugName() const override;

    REFLECT(Component, Object)

protected:
    Component() = default;

    // What a class that declares none of the messages inherits; it is how the engine tells.
#define ORVENFOLD_UNHANDLED(name, ...) \
    void name() {}
    ORVENFOLD_MESSAGES(ORVENFOLD_UNHANDLED)
#undef ORVENFOLD_UNHANDLED

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Routine;
    friend class Scene;

    template <class... Params, class... Args>
    void Deliver(Message<Params...> message, const Args&... args) {
        if (const auto handler = classInfo().messages->*message) Guard(this, [&] { handler(*this, args...); });
    }
    bool IsListening() const;
    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void Refresh();
    /// Its object was deactivated, or it is about to be destroyed.
    virtual void Suspend() {}
    /// While it is cloned: the asset that it made for itself alone, with the copy that `twin` is to own in its place.
    /// References to that asset from inside the cloned subtree go to the copy. Most components own none.
    virtual std::pair<Asset*, Ref<Asset>> CopyOwnAsset([[maybe_unused]] Component& twin) { return {}; }

    Ref<GameObject> gameObject_;
    Ref<Transform> transform_;
    int64_t order_ = 0;
    mutable int pins_ = 0;  // coroutines of its own making, which keep its storage
    bool enabled_ = true;
    bool awoken_ = false, started_ = false, running_ = false, dying_ = false;
};

/// A component that can be switched off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    REFLECT(Behaviour, Component, enabled_, SetEnabled)

protected:
    Behaviour() = default;
};

}  // namespace orvenfold
