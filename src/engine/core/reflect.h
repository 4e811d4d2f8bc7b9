#pragma once

/// The one member list of a class. Scene loading, cloning, the dump, messages, invokes and buttons all run on it.
///
///     class Shelter : public PlayerZone {
///     public:
///         Ref<GameObject> lantern;
///         Routine LightLantern();
///
///         REFLECT(Shelter, PlayerZone, lantern, LightLantern)
///     };
///
///     REGISTER(Shelter)  // in the .cpp file; see "engine/scene/register.h"
///
/// - Listed are the fields that a scene sets or a clone keeps, and the operations that are called by name (no
///   overloads, at most one argument). Private members may be listed; a trailing `_` is not part of the name.
/// - Inherited members come first, in their base's order. A class that declares its fields in another order lists
///   an inherited one again where its own declaration puts it, and that becomes its place: twins that share a base
///   still each give the order of all their fields. A member listed again is the same member, not a second one.
/// - Engine messages (`Update`, `OnTriggerEnter`, ...) are found without being listed.
/// - The base is the nearest one with a list of its own. Further plain bases with lists follow it in parentheses:
///   `REFLECT(Generator, (MonoBehaviour, StackState, RunState), ...)`.
/// - What follows the macro is public.
#define REFLECT(Class, Bases, ...)                      \
public:                                                 \
    using Reflected = Class;                            \
    static const ::orvenfold::ClassInfo& StaticClass(); \
    ORVENFOLD_MEMBER_LIST(Class, Bases, __VA_ARGS__)

/// The member list of a plain record, which a listed field holds by value, in a `List` or through a `Shared`.
/// Records need no `REGISTER`. One that has a base uses `REFLECT`.
#define RECORD(Class, ...) \
public:                    \
    ORVENFOLD_MEMBER_LIST(Class, (), __VA_ARGS__)

namespace orvenfold {
struct ClassInfo;
struct Reflection;
}  // namespace orvenfold

// clang-format off
#define ORVENFOLD_MEMBER_LIST(Class, Bases, ...)                     \
    friend struct ::orvenfold::Reflection;                           \
    using Listed = Class;                                            \
    static constexpr const char* listedName = #Class;                \
    template <class Lister>                                          \
    static void ListMembers(Lister& lister) {                        \
        lister.template Inherit<ORVENFOLD_BARE(Bases)>();            \
        ORVENFOLD_FOR_EACH(ORVENFOLD_LIST_MEMBER, __VA_ARGS__)       \
    }
#define ORVENFOLD_LIST_MEMBER(member) lister.template Add<&Listed::member>(#member);

// `x` without its parentheses, if it has any.
#define ORVENFOLD_BARE(x) ORVENFOLD_BARE_JOIN(ORVENFOLD_OPEN x)
#define ORVENFOLD_OPEN(...) ORVENFOLD_OPEN __VA_ARGS__
#define ORVENFOLD_BARE_JOIN(...) ORVENFOLD_BARE_PASTE(__VA_ARGS__)
#define ORVENFOLD_BARE_PASTE(...) NO_##__VA_ARGS__
#define NO_ORVENFOLD_OPEN

// `macro(x)` for each further argument, some 340 at most.
#define ORVENFOLD_FOR_EACH(macro, ...) __VA_OPT__(ORVENFOLD_SCAN(ORVENFOLD_EACH(macro, __VA_ARGS__)))
#define ORVENFOLD_EACH(macro, first, ...) macro(first) __VA_OPT__(ORVENFOLD_EACH_AGAIN ORVENFOLD_CALL(macro, __VA_ARGS__))
#define ORVENFOLD_EACH_AGAIN() ORVENFOLD_EACH
#define ORVENFOLD_CALL ()
#define ORVENFOLD_SCAN(...) ORVENFOLD_SCAN64(ORVENFOLD_SCAN64(ORVENFOLD_SCAN64(ORVENFOLD_SCAN64(__VA_ARGS__))))
#define ORVENFOLD_SCAN64(...) ORVENFOLD_SCAN16(ORVENFOLD_SCAN16(ORVENFOLD_SCAN16(ORVENFOLD_SCAN16(__VA_ARGS__))))
#define ORVENFOLD_SCAN16(...) ORVENFOLD_SCAN4(ORVENFOLD_SCAN4(ORVENFOLD_SCAN4(ORVENFOLD_SCAN4(__VA_ARGS__))))
#define ORVENFOLD_SCAN4(...) ORVENFOLD_SCAN1(ORVENFOLD_SCAN1(ORVENFOLD_SCAN1(ORVENFOLD_SCAN1(__VA_ARGS__))))
#define ORVENFOLD_SCAN1(...) __VA_ARGS__
// clang-format on
