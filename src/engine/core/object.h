#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/reflect.h"

namespace orvenfold {

class Object;

namespace detail {

/// Storage for objects and anchors, kept apart from the rest of the heap by size, so that what is made one after
/// another lies side by side: a walk over a flock's members then reads memory in order, which the processor fetches
/// ahead, instead of jumping about wherever the heap had room.
void* TakeStorage(std::size_t size);
void GiveStorage(void* place, std::size_t size) noexcept;
/// Bytes that the storage has from the heap and no object uses: the heap's count of what is in use includes them.
std::size_t SpareStorage();

/// What an object's handles share. It outlives the object, which is how they learn of its death.
struct Anchor {
    Object* object;
    int64_t id;
    uint32_t holders = 1;  // the handles, and the object's own storage
    bool owning = false;   // an asset: it goes with its last handle

    void Release() {
        if (--holders <= 1) LastHandleGone();
    }
    void LastHandleGone();

    static void* operator new(std::size_t size) { return TakeStorage(size); }
    static void operator delete(void* place, std::size_t size) noexcept { GiveStorage(place, size); }
};

}  // namespace detail

/// Anything that is reached through a `Ref`: game objects, components and assets.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    static void* operator new(std::size_t size) { return detail::TakeStorage(size); }
    static void operator delete(void* place, std::size_t size) noexcept { detail::GiveStorage(place, size); }

    const ClassInfo& classInfo() const { return *class_; }
    int64_t GetInstanceID() const { return anchor_->id; }
    /// True once handles test false. The storage lasts a little longer, so `this` never dangles.
    bool isDestroyed() const { return anchor_->object == nullptr; }
    /// How the log names it.
    virtual std::string DebugName() const = 0;

    REFLECT(Object, ())

protected:
    Object();
    /// A copy is a new object.
    Object(const Object& other);

private:
    friend class RefBase;
    friend class Scene;
    friend class Copier;
    friend class Asset;
    friend struct ClassInfo;

    void SetClass(const ClassInfo& info);

    detail::Anchor* anchor_;
    const ClassInfo* class_ = nullptr;
    Object* twin_ = nullptr;  // its copy, while it is being cloned
};

}  // namespace orvenfold
