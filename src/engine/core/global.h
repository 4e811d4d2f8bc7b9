#pragma once

namespace orvenfold {

namespace detail {

template <class T>
inline T* global = nullptr;

void AtRuntimeEnd(void (*release)());
void ReleaseGlobals();
bool AtRuntimeStart(void (*create)());
void CreateEagerGlobals();

template <class T>
[[gnu::noinline]] T& CreateGlobal() {
    global<T> = new T();
    AtRuntimeEnd([] {
        delete global<T>;
        global<T> = nullptr;
    });
    return *global<T>;
}

}  // namespace detail

/// The runtime's one `T`: an engine service, or the class-wide state of a component. Use it in place of `static`
/// variables. It is made at first use, outlives scenes and goes with the runtime, so every test starts fresh.
/// Globals are destroyed after the last scene, newest first.
template <class T>
T& Global() {
    return detail::global<T> ? *detail::global<T> : detail::CreateGlobal<T>();
}

/// In a .cpp file: makes `Global<Type>()` as the runtime starts, for a service that must run though nobody calls it.
#define START_WITH_RUNTIME(Type) \
    [[maybe_unused]] static const bool starts##Type = ::orvenfold::detail::AtRuntimeStart([] { Global<Type>(); });

}  // namespace orvenfold
