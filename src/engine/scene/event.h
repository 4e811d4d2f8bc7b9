#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/value.h"

namespace orvenfold {

/// A listener that a scene file wires: `/Menu:TitleScreen.NewGame`, or `{call: /Panel:GameObject.SetActive, with:
/// true}`.
struct WiredCall {
    Ref<Object> target;
    std::string operation;
    Value argument;  ///< Without one, the operation gets the event's own first argument.

    /// Does nothing once the target is gone. An error is logged and does not reach the caller.
    void Make(const Value& eventArgument) const;
};

/// A list of listeners. Those that the scene wired are called first, then those that code added, in order. Listeners
/// may come and go during a call; the change counts from the next one.
template <class... Args>
class Event {
public:
    /// What a listed `Event` field reads from the scene, and all of it that a clone keeps.
    List<WiredCall> wired;

    /// An empty one is no listener.
    void AddListener(std::function<void(Args...)> listener) {
        if (listener) Add(nullptr, std::move(listener));
    }
    /// The listener ends with its owner: `clicked.AddListener(this, &Menu::Open)`.
    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        Add(owner, [owner, method](Args... args) { std::invoke(method, owner, args...); });
        listeners_.back().method = std::make_shared<const Method>(method);
        listeners_.back().methodType = &typeid(Method);
    }

    /// Takes back the latest listener that `AddListener(owner, method)` gave, if there is one.
    template <class Owner, class Method>
    void RemoveListener(const Owner* owner, Method method) {
        const auto latest = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const Listener& listener) {
            return listener.owner == owner && listener.methodType && *listener.methodType == typeid(Method) &&
                   *static_cast<const Method*>(listener.method.get()) == method;
        });
        if (latest != listeners_.rend()) listeners_.erase(std::next(latest).base());
    }
    void RemoveListeners(const Object* owner) {
        std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner; });
    }
    int listenerCount() const { return wired.size() + static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        for (const WiredCall& call : List<WiredCall>(wired)) call.Make(FirstOf(args...));
        for (const Listener& listener : std::vector<Listener>(listeners_)) {
            if (!listener.owner.wasDestroyed()) (*listener.call)(args...);
        }
    }

private:
    using Function = std::function<void(Args...)>;

    struct Listener {
        Ref<Object> owner;
        std::shared_ptr<Function> call;
        std::shared_ptr<const void> method;  // what `call` calls on the owner, when it was given as such
        const std::type_info* methodType = nullptr;
    };

    void Add(Object* owner, Function call) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.wasDestroyed(); });
        listeners_.push_back({owner, std::make_shared<Function>(std::move(call))});
    }

    static Value FirstOf() { return {}; }
    static Value FirstOf(const auto& first, const auto&...) { return first; }

    std::vector<Listener> listeners_;
};

}  // namespace orvenfold
