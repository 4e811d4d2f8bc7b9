/*
 * Builds, multiplies and inverts 4x4 matrices that act on column vectors. Elements lie column by
 * column, so index 4 starts the second column and indices 12 to 14 hold the translation. The
 * inverse and the determinant share one calculation in doubles, which is rounded to float only at
 * the end. TRS is the base for transformations and for Ortho, while Perspective fills its columns
 * directly because it needs a w that varies with depth.
 */
#include "engine/math/matrix4x4.h"

#include <algorithm>

namespace orvenfold {
namespace {

/// The inverse times the determinant, and the determinant. Doubles, since a projection far from the origin cancels
/// most of a float's digits.
struct Adjugate {
    double elements[16];
    double determinant;

    explicit Adjugate(const Matrix4x4& matrix) {
        double m[16];
        // Widens the elements before any product is taken; multiplying the floats first would
        // already have lost the digits.
        std::ranges::copy(matrix.m, m);
        // The two-by-two determinants of the first two columns and of the last two.
        const double a0 = m[0] * m[5] - m[1] * m[4], b0 = m[8] * m[13] - m[9] * m[12];
        // The number in a name stands for a pair of rows: 0 is rows 0 and 1, then 02, 03, 12, 13
        // and 23. Pairs n and 5 - n together cover all four rows, which is why the determinant
        // below multiplies a0 by b5 and a1 by b4.
        const double a1 = m[0] * m[6] - m[2] * m[4], b1 = m[8] * m[14] - m[10] * m[12];
        const double a2 = m[0] * m[7] - m[3] * m[4], b2 = m[8] * m[15] - m[11] * m[12];
        const double a3 = m[1] * m[6] - m[2] * m[5], b3 = m[9] * m[14] - m[10] * m[13];
        const double a4 = m[1] * m[7] - m[3] * m[5], b4 = m[9] * m[15] - m[11] * m[13];
        const double a5 = m[2] * m[7] - m[3] * m[6], b5 = m[10] * m[15] - m[11] * m[14];
        determinant = a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
        // The cofactors are stored already transposed, in the matrix's own column order, so
        // inverse() only has to scale them.
        elements[0] = m[5] * b5 - m[6] * b4 + m[7] * b3;
        elements[1] = m[2] * b4 - m[1] * b5 - m[3] * b3;
        elements[2] = m[13] * a5 - m[14] * a4 + m[15] * a3;
        elements[3] = m[10] * a4 - m[9] * a5 - m[11] * a3;
        elements[4] = m[6] * b2 - m[4] * b5 - m[7] * b1;
        elements[5] = m[0] * b5 - m[2] * b2 + m[3] * b1;
        elements[6] = m[14] * a2 - m[12] * a5 - m[15] * a1;
        elements[7] = m[8] * a5 - m[10] * a2 + m[11] * a1;
        elements[8] = m[4] * b4 - m[5] * b2 + m[7] * b0;
        elements[9] = m[1] * b2 - m[0] * b4 - m[3] * b0;
        elements[10] = m[12] * a4 - m[13] * a2 + m[15] * a0;
        elements[11] = m[9] * a2 - m[8] * a4 - m[11] * a0;
        elements[12] = m[5] * b1 - m[4] * b3 - m[6] * b0;
        elements[13] = m[0] * b3 - m[1] * b1 + m[2] * b0;
        elements[14] = m[13] * a1 - m[12] * a3 - m[14] * a0;
        elements[15] = m[8] * a3 - m[9] * a1 + m[10] * a0;
    }
};

Matrix4x4 FromColumns(Vector4 a, Vector4 b, Vector4 c, Vector4 d) {
    return {{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w}};
}

}  // namespace

void Matrix4x4::SetRow(int row, Vector4 values) {
    for (int column = 0; column < 4; ++column) (*this)(row, column) = values[column];
}

Matrix4x4 Matrix4x4::inverse() const {
    const Adjugate adjugate(*this);
    // Only an exact 0 counts as singular; a tiny determinant still gives an inverse, with very
    // large elements.
    if (adjugate.determinant == 0) return zero;
    const double scale = 1 / adjugate.determinant;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = static_cast<float>(adjugate.elements[i] * scale);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const { return FromColumns(GetRow(0), GetRow(1), GetRow(2), GetRow(3)); }

float Matrix4x4::determinant() const { return static_cast<float>(Adjugate(*this).determinant); }

bool Matrix4x4::IsFinite() const {
    return std::ranges::all_of(m, [](float element) { return std::isfinite(element); });
}

// Needs a w other than 0. Under a Perspective matrix w is -z, so points in the plane of the eye
// have no image.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    return projected.xyz() / projected.w;
}

// The three vectors are the rotated axes, and they are perpendicular and of unit length only if
// the quaternion is. Scaling whole columns makes the scale act before the rotation, along the
// object's own axes.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector3 right{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    const Vector3 up{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    const Vector3 forward{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    return FromColumns(Vector4(right * scale.x), Vector4(up * scale.y), Vector4(forward * scale.z),
                       Vector4(position, 1));
}

// The -1 in the third column copies -z into w for the later division. With zNear 1 and zFar 3 the
// depth terms are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The two planes
// must differ, and aspect must not be 0.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    const float focalLength = 1 / Mathf::Tan(fieldOfView * Mathf::Deg2Rad / 2);
    const float depth = zNear - zFar;
    return FromColumns({focalLength / aspect, 0, 0, 0}, {0, focalLength, 0, 0}, {0, 0, (zFar + zNear) / depth, -1},
                       {0, 0, 2 * zFar * zNear / depth, 0});
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    const Vector3 size{right - left, top - bottom, zFar - zNear};
    const Vector3 offset{-(right + left) / size.x, -(top + bottom) / size.y, -(zFar + zNear) / size.z};
    // The negative z scale turns the view down -z into growing depth. For left 0 and right 10 the
    // scale is 0.2 and the offset -1, so x runs from -1 to 1.
    return TRS(offset, Quaternion::identity, {2 / size.x, 2 / size.y, -2 / size.z});
}

// The product applies b first, then a. Here `column` is the index of a column's first element,
// hence the steps of 4.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    for (int column = 0; column < 16; column += 4) {
        for (int row = 0; row < 4; ++row) {
            product.m[column + row] = a.m[row] * b.m[column] + a.m[row + 4] * b.m[column + 1] +
                                      a.m[row + 8] * b.m[column + 2] + a.m[row + 12] * b.m[column + 3];
        }
    }
    return product;
}

Vector4 operator*(const Matrix4x4& matrix, Vector4 v) {
    return matrix.GetColumn(0) * v.x + matrix.GetColumn(1) * v.y + matrix.GetColumn(2) * v.z +
           matrix.GetColumn(3) * v.w;
}

}  // namespace orvenfold
