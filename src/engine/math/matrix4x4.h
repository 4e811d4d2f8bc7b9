#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector4.h"

namespace orvenfold {

/// A transformation of column vectors, stored column by column. A new one is the identity.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4x4 identity, zero;

    /// Element `row + 4 * column`.
    float& operator[](int index) { return m[Checked(index, 16)]; }
    float operator[](int index) const { return m[Checked(index, 16)]; }
    float& operator()(int row, int column) { return m[Checked(row, 4) + 4 * Checked(column, 4)]; }
    float operator()(int row, int column) const { return m[Checked(row, 4) + 4 * Checked(column, 4)]; }

    Vector4 GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }
    Vector4 GetColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }
    void SetRow(int row, Vector4 values);

    /// The zero matrix when there is no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    /// Negative when the transformation mirrors.
    float determinant() const;
    bool IsFinite() const;

    /// Transforms a point, with the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Transforms a point by a matrix that has no projection in it.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return MultiplyVector(point) + Vector3(m[12], m[13], m[14]);
    }
    /// Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }
    /// Projections look down -z and give depth in [-1, 1]. The field of view is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& matrix, Vector4 v);
    Matrix4x4& operator*=(const Matrix4x4& other) { return *this = *this * other; }
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

private:
    static int Checked(int index, int size) {
        if (index < 0 || index >= size) ThrowIndexError(index, size);
        return index;
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{{0}};

}  // namespace orvenfold
