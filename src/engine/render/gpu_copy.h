#pragma once

#include <memory>

namespace orvenfold {

/// Where an asset keeps what has been uploaded of it. A copy of the asset starts without.
template <class T>
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) = delete;

    std::shared_ptr<T> uploaded;
};

}  // namespace orvenfold
