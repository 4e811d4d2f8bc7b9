#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/object.h"

namespace orvenfold {
namespace {

std::uintptr_t SlabOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block) >> 16; }

// Walks over many objects read memory in order only while the objects made one after another lie in order, also
// where earlier ones have left holes.
TEST(ObjectStorage, RefillsTheHolesLowestFirstAndHandsOutEachPlaceOnce) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the address sanitizer objects live in the heap's own blocks";
#endif
    constexpr std::size_t size = 2040;  // few objects are this large, so the size class is the test's own
    std::vector<void*> blocks(100);
    for (void*& block : blocks) block = detail::TakeStorage(size);
    EXPECT_EQ(std::set(blocks.begin(), blocks.end()).size(), blocks.size());

    std::vector<void*> freed;
    for (const int index : {70, 3, 41, 99, 17, 5, 64}) freed.push_back(blocks[index]);
    for (void* const block : freed) detail::GiveStorage(block, size);

    std::vector<void*> refilled(freed.size());
    for (void*& block : refilled) block = detail::TakeStorage(size);
    EXPECT_EQ(std::set(refilled.begin(), refilled.end()), std::set(freed.begin(), freed.end()));
    for (std::size_t i = 1; i < refilled.size(); ++i) {
        if (SlabOf(refilled[i]) == SlabOf(refilled[i - 1])) {
            EXPECT_LT(refilled[i - 1], refilled[i]) << i;
        }
    }

    // The heap's count of what is in use goes on including the returned blocks, as spare room.
    const std::size_t spareWhileHeld = detail::SpareStorage();
    for (void* const block : blocks) {
        if (std::ranges::count(freed, block) == 0) detail::GiveStorage(block, size);
    }
    for (void* const block : refilled) detail::GiveStorage(block, size);
    EXPECT_EQ(detail::SpareStorage() - spareWhileHeld, blocks.size() * 2048);
}

}  // namespace
}  // namespace orvenfold
