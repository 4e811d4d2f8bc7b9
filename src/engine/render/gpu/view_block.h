/*
 * Mirrors a shader uniform block on the CPU, so the order and size of the members are fixed by
 * std140: a three-component vector starts on a 16-byte boundary there, and the float after each
 * one fills its last four bytes.
 */
#pragma once

#include "engine/math/matrix4x4.h"

namespace orvenfold {

/// The uniform block of content/shaders/include/view.glsl, which explains the members, in the std140 layout.
struct ViewBlock {
    Matrix4x4 viewProjection, worldToCamera, projection, worldToShadow;
    Vector3 cameraPosition;
    float time = 0;
    Vector3 cameraRight = Vector3::right;
    float nearClip = 0;
    Vector3 cameraUp = Vector3::up;
    float farClip = 1;
    Vector3 sunDirection = Vector3::down;
    float shadowStrength = 0;
    Vector3 sunLight;
    float shadowTexel = 0;
    Vector3 skyLight = Vector3::one;
    float heightFogTop = 0;
    Vector3 groundLight = Vector3::one;
    float heightFogDensity = 0;
    Vector3 fogColor;
    float horizonHaze = 0;
    Vector4 fogTerms{0, 0, 0, 1};
    Vector3 nearCascade;
    float orthographic = 0;
    Vector2 pixelSize;
    // Rounds the block up to a multiple of 16 bytes, as pixelSize fills only half of the last
    // vector.
    Vector2 padding;
};

}  // namespace orvenfold
