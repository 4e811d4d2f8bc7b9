#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orvenfold {

/// A component and one of its listed members, both chosen by the scene: `/Director:ScenarioDirector.RespawnAtStep`.
/// It tests true while the component is alive; using one that is not raises `NullReferenceError`.
struct MemberRef {
    Ref<Component> target;
    std::string member;

    explicit operator bool() const { return static_cast<bool>(target); }
    Component* operator->() const { return &*target; }

    /// Calls the operation as C++ would: an error in it reaches the caller. A routine is started on the target.
    void Call(const Value& argument = {}) const;
    template <class T>
    T Get() const {
        return GetField(*target, member).As<T>();
    }
    void Set(const Value& value) const { SetField(*target, member, value); }

    // The same for a name that the code chooses. A name that the class does not list is a script error.
    static void CallOperation(Object& object, std::string_view operation, const Value& argument = {});
    static void CallOperation(Object& object, const Operation& operation, const Value& argument);
    static Value GetField(Object& object, std::string_view field);
    static void SetField(Object& object, std::string_view field, const Value& value);
};

}  // namespace orvenfold
