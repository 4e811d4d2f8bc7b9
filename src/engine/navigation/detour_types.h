#pragma once

#include <DetourNavMesh.h>

#include <memory>

#include "engine/math/vector3.h"

namespace orvenfold {

/// A point on the navigation mesh, and the polygon that it lies in.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position;
};

static_assert(sizeof(Vector3) == 3 * sizeof(float), "the libraries take vectors, and arrays of them, as plain floats");

inline const float* Floats(const Vector3& vector) { return &vector.x; }
inline float* Floats(Vector3& vector) { return &vector.x; }
inline Vector3 ToVector(const float* floats) { return {floats[0], floats[1], floats[2]}; }

/// Owns something that the libraries allocated.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace orvenfold
