#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/errors.h"

namespace orvenfold {

/// A shared pointer to a plain record, which raises `NullReferenceError` when it is followed while unset.
/// A clone gets its own copy of the record. Links that point back or outward are `Weak`.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> record) : record_(std::move(record)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Shared(const Shared<U>& other) : record_(other.pointer()) {}

    T* get() const { return record_.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!record_) ThrowNullReference(typeid(T));
        return *record_;
    }
    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Shared&) const = default;

    const std::shared_ptr<T>& pointer() const { return record_; }

private:
    std::shared_ptr<T> record_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A link to a shared record that does not keep it alive. In a clone it points at the record's copy if that was
/// cloned along with it, else still at the record itself.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const Shared<T>& record) : record_(record.pointer()) {}

    Shared<T> Lock() const { return record_.lock(); }
    Shared<T> operator->() const { return Lock(); }
    explicit operator bool() const { return !record_.expired(); }

private:
    std::weak_ptr<T> record_;
};

}  // namespace orvenfold
