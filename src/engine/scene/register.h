/*
 * Turns a class's member list into run-time tables through which its members are read, written,
 * copied and called by name. The macros put a registration into static initialisation;
 * Reflection::Describe then walks the list with a Lister, which adds a type-erased entry per field
 * or operation. Components also get a table of message handlers, and assets their optional hooks.
 * The erased functions cast without a check, so a caller must pass an object of the described
 * type.
 */
#pragma once

#include "engine/core/asset.h"
#include "engine/core/global.h"
#include "engine/scene/mono_behaviour.h"
#include "engine/scene/scene_codecs.h"
#include "engine/scene/settings.h"

/// In a .cpp file, inside the namespace: turns the `REFLECT` lists of these components or assets into their
/// `ClassInfo` and makes them known by name. Every class that a listed handle points at must be complete here.
#define REGISTER(...) ORVENFOLD_FOR_EACH(ORVENFOLD_REGISTER, __VA_ARGS__)

/// In a .cpp file: see `SettingsRecord`.
#define PROJECT_SETTINGS(Type) ORVENFOLD_SETTINGS(Type, Project)
#define SCENE_SETTINGS(Type) ORVENFOLD_SETTINGS(Type, Scene)

// Registration hands over the address of StaticClass, not a finished info; the info is built at
// the first call and then kept. Class is pasted into a variable name, so it must be a plain
// identifier without a namespace.
#define ORVENFOLD_REGISTER(Class)                                    \
    const ClassInfo& Class::StaticClass() {                          \
        static const ClassInfo info = Reflection::Describe<Class>(); \
        return info;                                                 \
    }                                                                \
    [[maybe_unused]] static const bool registered##Class = ClassInfo::Register(&Class::StaticClass);

#define ORVENFOLD_SETTINGS(Type, scope) \
    [[maybe_unused]] static const bool settings##Type = Reflection::RegisterSettings<Type>(SettingsScope::scope);

namespace orvenfold {

/// Builds `ClassInfo`s. Every listed class befriends it.
struct Reflection {
    template <class T>
    static ClassInfo Describe() {
        // A class without its own list inherits Listed and ListMembers from its base, and would be
        // described as that base.
        static_assert(std::is_same_v<typename T::Listed, T>, "the class has no member list of its own");
        ClassInfo info;
        info.name = T::listedName;
        Lister<T> lister{info};
        T::ListMembers(lister);
        // Abstract classes, classes without a public default constructor and plain records get no
        // construct; Resources tests for that before it creates an asset.
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.construct = []() -> Object* { return new T(); };
        }
        if constexpr (std::is_base_of_v<Component, T>) DescribeComponent<T>(info, typename T::Required());
        if constexpr (std::is_base_of_v<Asset, T>) DescribeAsset<T>(info);
        return info;
    }

    template <class T>
    static bool RegisterSettings(SettingsScope scope) {
        // The lambdas capture nothing and know T themselves, so records of different types fit in
        // one list behind void pointers. The values given to install are moved from and are spent
        // afterwards.
        SettingsRecord::In(scope).push_back({
            .info = &RecordInfo<T>,
            .current = []() -> void* { return &Global<T>(); },
            .makeDefault = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
            .install = [](void* values) { Global<T>() = std::move(*static_cast<T*>(values)); },
        });
        return true;
    }

private:
    /// The types that fit a `Value` and a scene file alike.
    template <class T>
    static constexpr bool isSimple =
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_base_of_v<RefBase, T>;

    // The functions cast their void pointer straight to T, so it must be the address of the field,
    // as AddressOf yields it, and not that of the owner.
    template <class T>
    static constexpr FieldType MakeFieldType() {
        FieldType type{
            .read = [](void* value, const Node& node, Reader& reader) { reader.Read(*static_cast<T*>(value), node); },
            .write = [](const void* value,
                        const Writer& writer) { return writer.Write(*static_cast<const T*>(value)); },
            .copy = [](void* to, const void* from,
                       Copier& copier) { copier.Copy(*static_cast<T*>(to), *static_cast<const T*>(from)); },
            .get = nullptr,
            .set = nullptr,
        };
        if constexpr (isSimple<T> || std::is_same_v<T, Vector3>) {
            type.get = [](const void* value) { return Value(*static_cast<const T*>(value)); };
            type.set = [](void* value, const Value& newValue) { *static_cast<T*>(value) = newValue.As<T>(); };
        }
        if constexpr (requires(T & value) { Codec<T>::Loaded(value); }) {
            type.loaded = [](void* value) { Codec<T>::Loaded(*static_cast<T*>(value)); };
        }
        return type;
    }
    template <class T>
    static constexpr FieldType fieldType = MakeFieldType<T>();

    template <class Method>
    struct Signature;
    // The appended void covers the case without arguments: void Open() gives the tuple <void>, so
    // Argument is void, while void Say(const std::string&) gives <const std::string&, void>, so
    // Argument is std::string.
    template <class R, class C, class... A>
    struct Signature<R (C::*)(A...)> {
        static_assert(sizeof...(A) <= 1, "an operation that is called by name takes at most one argument");
        using Result = R;
        using Argument = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A..., void>>>;
    };
    template <class R, class C, class... A>
    struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};

    /// Receives the member list of `T` and of its plain bases.
    template <class T>
    struct Lister {
        ClassInfo& info;

        template <class... Bases>
        void Inherit() {
            (InheritFrom<Bases>(), ...);
        }

        // A base with a ClassInfo passes on its finished one. A plain base lists its members into
        // this same Lister, so their addresses are computed from T.
        template <class Base>
        void InheritFrom() {
            static_assert(std::is_base_of_v<Base, T> && std::is_same_v<typename Base::Listed, Base>,
                          "name the nearest base that has a member list of its own");
            if constexpr (ReflectedClass<Base>) {
                InheritClass(info, Base::StaticClass());
            } else {
                Base::ListMembers(*this);
            }
        }

        template <auto member>
        void Add(const char* name) {
            if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
                using Type = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
                AddField(info, {name, &fieldType<Type>, &AddressOf<member>});
            } else {
                AddOperation(info, MakeOperation<member>(name));
            }
        }

        // A void pointer must be cast back to the type it was made from before going down to T:
        // Object for objects, T itself for plain records. Where the Object part does not sit at
        // the start of T, a direct cast would give a wrong address.
        template <auto member>
        static void* AddressOf(void* owner) {
            using Owner = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
            return &(static_cast<T*>(static_cast<Owner*>(owner))->*member);
        }

        template <auto method>
        static Operation MakeOperation(const char* name) {
            using Argument = typename Signature<decltype(method)>::Argument;
            Operation operation{.name = name, .takesArgument = !std::is_void_v<Argument>};
            // A Routine is handed back to the caller; any other result is dropped, since Call is
            // then instantiated with void.
            if constexpr (std::is_same_v<typename Signature<decltype(method)>::Result, Routine>) {
                operation.makeRoutine = &Call<method, Routine, Argument>;
            } else {
                operation.call = &Call<method, void, Argument>;
            }
            if constexpr (isSimple<Argument>) operation.readArgument = &ReadArgument<Argument>;
            // A string_view does not own its text, so a std::string is read and carried in the
            // Value. An argument declared as Value arrives as text too.
            if constexpr (std::is_same_v<Argument, std::string_view> || std::is_same_v<Argument, Value>) {
                operation.readArgument = &ReadArgument<std::string>;
            }
            return operation;
        }

        template <auto method, class Result, class Argument>
        static Result Call(Object& target, [[maybe_unused]] const Value& argument) {
            if constexpr (std::is_void_v<Argument>) {
                return static_cast<Result>((static_cast<T&>(target).*method)());
            } else {
                return static_cast<Result>((static_cast<T&>(target).*method)(argument.As<Argument>()));
            }
        }
    };

    template <class Argument>
    static Value ReadArgument(const Node& node, Reader& reader) {
        return reader.Read<Argument>(node);
    }

    static void InheritClass(ClassInfo& info, const ClassInfo& base);
    static void AddField(ClassInfo& info, Field field);
    static void AddOperation(ClassInfo& info, Operation operation);

    // Adapts a handler to its message. The handler may take the message's arguments or leave them
    // out, and if it returns a Routine, that is started as a coroutine on the component itself.
    template <class T, auto method, class... Args>
    static void Handle(Component& component, [[maybe_unused]] Args... args) {
        T& self = static_cast<T&>(component);
        const auto call = [&] {
            if constexpr (std::is_invocable_v<decltype(method), T&, Args...>) {
                return (self.*method)(args...);
            } else {
                return (self.*method)();
            }
        };
        if constexpr (std::is_same_v<decltype(call()), Routine>) {
            self.StartCoroutine(call());
        } else {
            call();
        }
    }

    template <class T>
    static constexpr Messages MakeMessages() {
        Messages messages;
// The type of &T::name names the class that declares the member. If no class below Component
// declares Update, it is void (Component::*)() and the entry stays unset; a Mover with its own
// void Update() gives void (Mover::*)() and is entered. A handler inherited from a class in
// between counts as well.
#define ORVENFOLD_FIND_HANDLER(name, ...)                                       \
    if constexpr (!std::is_same_v<decltype(&T::name), void (Component::*)()>) { \
        messages.name = &Handle<T, &T::name __VA_OPT__(, ) __VA_ARGS__>;        \
    }
        ORVENFOLD_MESSAGES(ORVENFOLD_FIND_HANDLER)
#undef ORVENFOLD_FIND_HANDLER
        return messages;
    }

    template <class T, class... Required>
    static void DescribeComponent(ClassInfo& info, Classes<Required...>) {
        // Static, so that the pointer kept in the info stays valid after the return.
        static constexpr Messages messages = MakeMessages<T>();
        info.messages = &messages;
        // Takes the addresses without calling them: two classes that require each other would
        // otherwise re-enter a static that is still being initialised.
        info.required = {&Required::StaticClass()...};
    }

    template <class T>
    static void DescribeAsset(ClassInfo& info) {
        if constexpr (requires { &T::LoadAsset; }) {
            info.loadAsset = [](const std::string& name) -> Ref<Asset> { return T::LoadAsset(name); };
        }
        if constexpr (requires { &T::ReadAsset; }) {
            info.readAsset = [](const Node& node, Reader& reader) -> Ref<Asset> { return T::ReadAsset(node, reader); };
        }
        if constexpr (requires { &T::Placeholder; }) {
            info.placeholder = []() -> Ref<Asset> { return T::Placeholder(); };
        }
    }
};

template <class T>
const ClassInfo& RecordInfo() {
    static const ClassInfo info = Reflection::Describe<T>();
    return info;
}

}  // namespace orvenfold
