#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Bends the near plane of the camera on its object onto a level plane, so that only what is below that is drawn.
class ObliqueClipPlaneCamera : public MonoBehaviour {
public:
    Ref<Transform> plane;

    /// `clipPlane` is in camera space.
    static Matrix4x4 CalculateObliqueMatrix(const Matrix4x4& projection, Vector4 clipPlane);

    REFLECT(ObliqueClipPlaneCamera, MonoBehaviour, plane)

private:
    void LateUpdate();
};

}  // namespace orvenfold
