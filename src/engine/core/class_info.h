#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace orvenfold {

class Asset;
class Copier;
class Reader;
class Routine;
class Value;
class Writer;
struct Messages;
struct Node;

/// What the engine can do with a field's value without knowing its C++ type.
struct FieldType {
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value, const Writer& writer);
    void (*copy)(void* to, const void* from, Copier& copier);
    /// Null for lists and records, which cannot be reached by name.
    Value (*get)(const void* value);
    void (*set)(void* value, const Value& newValue);
    /// Null unless the type's `Codec` has a `Loaded`, which runs on such a field of each component that a scene or
    /// prefab file builds, once the file has set what it names, whether or not it named this field.
    void (*loaded)(void* value) = nullptr;
};

struct Field {
    std::string_view name;
    const FieldType* type;
    /// `owner` is the record, or the `Object` part of an object.
    void* (*address)(void* owner);
};

/// An operation that can be called by name. Exactly one of `call` and `makeRoutine` is set.
struct Operation {
    std::string_view name;
    void (*call)(Object& target, const Value& argument) = nullptr;
    Routine (*makeRoutine)(Object& target, const Value& argument) = nullptr;
    bool takesArgument = false;
    /// Null when a scene file cannot spell the argument.
    Value (*readArgument)(const Node& node, Reader& reader) = nullptr;
};

/// A class's member list at run time, inherited members first.
struct ClassInfo {
    std::string_view name;
    const ClassInfo* base = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    Object* (*construct)() = nullptr;  ///< Null for an abstract class.

    // Components
    const Messages* messages = nullptr;
    std::vector<const ClassInfo*> required;

    // Assets; see `Asset`
    Ref<Asset> (*loadAsset)(const std::string& name) = nullptr;
    Ref<Asset> (*readAsset)(const Node& node, Reader& reader) = nullptr;
    Ref<Asset> (*placeholder)() = nullptr;

    /// The objects of exactly this class that exist now, in this process: game objects, components and assets alike,
    /// destroyed ones until their storage is freed.
    mutable int liveCount = 0;

    /// True for the class itself too.
    bool IsA(const ClassInfo& other) const {
        const ClassInfo* info = this;
        while (info && info != &other) info = info->base;
        return info != nullptr;
    }
    const Field* FindField(std::string_view fieldName) const;
    const Operation* FindOperation(std::string_view operationName) const;
    /// Raises a script error for an unknown name.
    const Operation& RequireOperation(std::string_view operationName) const;
    std::vector<std::string_view> FieldNames() const;
    std::vector<std::string_view> OperationNames() const;

    /// A new object with the class's defaults, which the caller owns.
    Object* Create() const;

    /// Every registered class, sorted by name.
    static const std::vector<const ClassInfo*>& All();
    static const ClassInfo* Find(std::string_view className);
    /// The classes that have live objects, by name, with their `liveCount`s: what a run leaves behind.
    static std::map<std::string_view, int> Census();
    static bool Register(const ClassInfo& (*describe)());
};

/// True for a class with a `REFLECT` of its own, false for interfaces and for bases that have none.
template <class T>
concept ReflectedClass = std::is_base_of_v<Object, T> && std::is_same_v<typename T::Reflected, T>;

/// `dynamic_cast`, but quicker for reflected classes.
template <class T>
T* ObjectAs(Object* object) {
    if constexpr (ReflectedClass<T>) {
        return object->classInfo().IsA(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

}  // namespace orvenfold
