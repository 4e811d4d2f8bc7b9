#pragma once

#include <functional>
#include <memory>
#include <string>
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
