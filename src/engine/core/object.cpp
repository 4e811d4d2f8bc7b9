#include "engine/core/object.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <utility>
#include <vector>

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

constexpr std::size_t grain = 16;            // bytes; the alignment that `new` promises
constexpr std::size_t largestPooled = 2048;  // bytes; larger objects are rare and go to the heap
constexpr std::size_t sizeClassCount = largestPooled / grain;
constexpr std::size_t slabBytes = 64 * 1024;  // also their alignment, by which a block finds its slab
constexpr std::size_t bitsPerWord = 64;

/// The lowest set bit at or after word `from` of `words`, moving `from` up to its word; -1 when there is none.
std::ptrdiff_t FirstSetBit(const uint64_t* words, std::size_t count, std::size_t& from) {
    for (; from < count; ++from) {
        if (words[from]) return static_cast<std::ptrdiff_t>(from * bitsPerWord + std::countr_zero(words[from]));
    }
    return -1;
}

/// An aligned run of blocks of one size, with a bit for each that is free.
struct Slab {
    static constexpr std::size_t mostBlocks = slabBytes / grain;

    std::size_t sizeClass, index;  // its place among its size class's slabs
    std::size_t blockBytes, blockCount;
    std::size_t freeCount;
    std::size_t firstFreeWord = 0;  // no word before it has a free block
    uint64_t free[mostBlocks / bitsPerWord];

    static std::size_t HeaderBytes() { return (sizeof(Slab) + grain - 1) / grain * grain; }
    std::byte* Blocks() { return reinterpret_cast<std::byte*>(this) + HeaderBytes(); }
    static Slab& Of(void* block) {
        return *reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(slabBytes - 1));
    }

    void* Take() {
        const auto block = static_cast<std::size_t>(FirstSetBit(free, std::size(free), firstFreeWord));
        free[block / bitsPerWord] &= ~(uint64_t{1} << block % bitsPerWord);
        --freeCount;
        return Blocks() + block * blockBytes;
    }
    void Give(void* place) {
        const auto block = static_cast<std::size_t>(static_cast<std::byte*>(place) - Blocks()) / blockBytes;
        free[block / bitsPerWord] |= uint64_t{1} << block % bitsPerWord;
        firstFreeWord = std::min(firstFreeWord, block / bitsPerWord);
        ++freeCount;
    }
};

/// The slabs of one block size. A block is always the lowest free one of the earliest slab that has one, so that
/// what is made one after another lies in order even where earlier objects have left holes.
class SizeClass {
public:
    void* Take(std::size_t sizeClass, std::size_t& spare) {
        const std::ptrdiff_t found = FirstSetBit(withFree_.data(), withFree_.size(), firstWithFree_);
        Slab& slab = found >= 0 ? *slabs_[static_cast<std::size_t>(found)] : NewSlab(sizeClass, spare);
        void* const block = slab.Take();
        if (slab.freeCount == 0) Mark(slab.index, false);
        spare -= slab.blockBytes;
        return block;
    }

    void Give(Slab& slab, void* place, std::size_t& spare) {
        slab.Give(place);
        if (slab.freeCount == 1) Mark(slab.index, true);
        spare += slab.blockBytes;
    }

private:
    Slab& NewSlab(std::size_t sizeClass, std::size_t& spare) {
        Slab& slab = *new (::operator new (slabBytes, std::align_val_t{slabBytes})) Slab;
        slab.sizeClass = sizeClass;
        slab.index = slabs_.size();
        slab.blockBytes = (sizeClass + 1) * grain;
        slab.blockCount = (slabBytes - Slab::HeaderBytes()) / slab.blockBytes;
        slab.freeCount = slab.blockCount;
        std::fill(std::begin(slab.free), std::end(slab.free), 0);
        for (std::size_t block = 0; block < slab.blockCount; ++block) {
            slab.free[block / bitsPerWord] |= uint64_t{1} << block % bitsPerWord;
        }
        slabs_.push_back(&slab);
        if (withFree_.size() * bitsPerWord < slabs_.size()) withFree_.push_back(0);
        Mark(slab.index, true);
        spare += slabBytes;
        return slab;
    }

    void Mark(std::size_t index, bool hasFree) {
        uint64_t& word = withFree_[index / bitsPerWord];
        const uint64_t bit = uint64_t{1} << index % bitsPerWord;
        word = hasFree ? word | bit : word & ~bit;
        if (hasFree) firstWithFree_ = std::min(firstWithFree_, index / bitsPerWord);
    }

    std::vector<Slab*> slabs_;  // never given back: what a scene frees, the next one takes
    std::vector<uint64_t> withFree_;
    std::size_t firstWithFree_ = 0;  // no word before it marks a slab with a free block
};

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
    return storage.classes[*index].Take(*index, storage.spare);
}

void detail::GiveStorage(void* place, std::size_t size) noexcept {
    if (!ClassOf(size)) return ::operator delete(place);
    Storage& storage = TheStorage();
    Slab& slab = Slab::Of(place);
    storage.classes[slab.sizeClass].Give(slab, place, storage.spare);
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
