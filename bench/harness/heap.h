#pragma once

#include <cstddef>

namespace orvenfold {

/// How often this thread has called `operator new` so far.
std::size_t HeapAllocations();

}  // namespace orvenfold
