#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace orvenfold {

/// What every `Ref` is, whatever it points at.
class RefBase {
public:
    /// True only while the object is alive.
    explicit operator bool() const { return object() != nullptr; }
    /// Two handles that test false are equal.
    bool operator==(const RefBase& other) const { return object() == other.object(); }
    bool operator==(std::nullptr_t) const { return object() == nullptr; }
    bool operator==(const Object* other) const { return object() == other; }

    /// Null when unset or destroyed.
    Object* object() const { return anchor_ ? anchor_->object : nullptr; }
    /// Tells a destroyed object's handle from one that was never set.
    bool wasDestroyed() const { return anchor_ && !anchor_->object; }
    /// The instance id, also after the object's death, 0 when unset: the key to use in maps.
    int64_t id() const { return anchor_ ? anchor_->id : 0; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object) : anchor_(object ? object->anchor_ : nullptr) { Hold(); }
    RefBase(const RefBase& other) : anchor_(other.anchor_) { Hold(); }
    RefBase(RefBase&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    RefBase& operator=(const RefBase& other) { return *this = RefBase(other); }
    RefBase& operator=(RefBase&& other) noexcept {
        RefBase old(std::move(other));
        std::swap(anchor_, old.anchor_);
        return *this;
    }
    ~RefBase() {
        if (anchor_) anchor_->Release();
    }

private:
    void Hold() {
        if (anchor_) ++anchor_->holders;
    }

    detail::Anchor* anchor_ = nullptr;
};

/// The handle of a game object, a component or an asset: unset, alive or destroyed. Following one that is not alive
/// raises `NullReferenceError`. It keeps an asset alive, and nothing else. `T` may be an interface that components
/// implement, and needs only a forward declaration until the handle is followed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(AsObject(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

    /// Null unless alive. The pointer is good until the frame's end.
    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object());
        } else {
            return dynamic_cast<T*>(object());
        }
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* const target = get();
        if (!target) ThrowNullReference(typeid(T), wasDestroyed());
        return *target;
    }

    /// The same object as a `U`, or an unset handle when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(object());
    }

private:
    static const Object* AsObject(T* object) { return dynamic_cast<const Object*>(object); }
};

}  // namespace orvenfold
