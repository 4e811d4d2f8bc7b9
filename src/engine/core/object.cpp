#include "engine/core/object.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Object, Asset)

namespace {

int64_t lastInstanceId = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer finds use after free only in the heap's own blocks.
void* detail::TakeStorage(std::size_t size) { return ::operator new(size); }
void detail::GiveStorage(void* place, std::size_t) noexcept { ::operator delete(place); }
std::size_t detail::SpareStorage() { return 0; }
#else
namespace {

/// Blocks of one size, carved in order from slabs and reused last freed first. Slabs are never given back: what a
/// scene frees, the next one takes.
class SizeClass {
public:
    void* Take(std::size_t bytes, std::size_t& spare) {
        if (Free* const block = free_) {
            free_ = block->next;
            spare -= bytes;
            return block;
        }
        if (end_ - cursor_ < static_cast<std::ptrdiff_t>(bytes)) {
            const std::size_t slab = std::max(minimumSlab, bytes * blocksPerSlab);
            spare += slab;  // the old slab's tail stays spare for good
            cursor_ = static_cast<std::byte*>(::operator new(slab));
            end_ = cursor_ + slab;
        }
        spare -= bytes;
        return std::exchange(cursor_, cursor_ + bytes);
    }

    void Give(void* place, std::size_t bytes, std::size_t& spare) noexcept {
        free_ = new (place) Free{free_};
        spare += bytes;
    }

private:
    static constexpr std::size_t minimumSlab = 32 * 1024, blocksPerSlab = 32;

    struct Free {
        Free* next;
    };

    Free* free_ = nullptr;
    std::byte* cursor_ = nullptr;
    std::byte* end_ = nullptr;
};

constexpr std::size_t grain = 16;            // bytes; the alignment that `new` promises
constexpr std::size_t largestPooled = 2048;  // bytes; larger objects are rare and go to the heap
constexpr std::size_t sizeClassCount = largestPooled / grain;

/// The size class for `size` bytes, or none.
std::optional<std::size_t> ClassOf(std::size_t size) {
    const std::size_t index = (size + grain - 1) / grain;
    return index > 0 && index <= sizeClassCount ? std::optional(index - 1) : std::nullopt;
}

struct Storage {
    SizeClass classes[sizeClassCount];
    std::size_t spare = 0;  // bytes
};

/// Outlives every object, including those that global state destroys at exit.
Storage& TheStorage() {
    static Storage* const storage = new Storage;
    return *storage;
}

}  // namespace

void* detail::TakeStorage(std::size_t size) {
    const auto index = ClassOf(size);
    if (!index) return ::operator new(size);
    Storage& storage = TheStorage();
    return storage.classes[*index].Take((*index + 1) * grain, storage.spare);
}

void detail::GiveStorage(void* place, std::size_t size) noexcept {
    const auto index = ClassOf(size);
    if (!index) return ::operator delete(place);
    Storage& storage = TheStorage();
    storage.classes[*index].Give(place, (*index + 1) * grain, storage.spare);
}

std::size_t detail::SpareStorage() { return TheStorage().spare; }
#endif

void detail::Anchor::LastHandleGone() {
    if (holders == 0) {
        delete this;
    } else if (owning) {
        delete std::exchange(object, nullptr);
    }
}

Object::Object() : anchor_(new detail::Anchor{this, ++lastInstanceId}) {}

Object::Object(const Object& other) : Object() {
    if (other.class_) SetClass(*other.class_);
}

Object::~Object() {
    if (class_) --class_->liveCount;
    anchor_->object = nullptr;
    anchor_->Release();
}

std::string Asset::DebugName() const { return Format("{} '{}'", classInfo().name, name); }

void Object::SetClass(const ClassInfo& info) {
    if (class_) --class_->liveCount;
    class_ = &info;
    ++info.liveCount;
}

void Asset::HandToRefs(const ClassInfo& info) {
    SetClass(info);
    anchor_->owning = true;
}

}  // namespace orvenfold
