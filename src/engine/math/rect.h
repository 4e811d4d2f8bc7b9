#pragma once

#include "engine/math/vector3.h"

namespace orvenfold {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge leaves the opposite edge where it is.
    constexpr void SetXMin(float edge) { *this = {edge, y, xMax() - edge, height}; }
    constexpr void SetYMin(float edge) { *this = {x, edge, width, yMax() - edge}; }
    constexpr void SetXMax(float edge) { width = edge - x; }
    constexpr void SetYMax(float edge) { height = edge - y; }

    constexpr void SetPosition(Vector2 corner) { *this = {corner, size()}; }
    constexpr void SetSize(Vector2 newSize) { *this = {position(), newSize}; }
    constexpr void SetCenter(Vector2 point) { SetPosition(point - size() / 2); }

    /// The low edges are inside and the high edges are not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    template <std::same_as<Vector3> Point>  // A template, so that a braced pair means a Vector2.
    constexpr bool Contains(Point point) const {
        return Contains(point.xy());
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// The widths of a border round a rectangle whose y runs down, in pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr Rect Add(Rect rect) const {
        return {rect.x - left, rect.y - top, rect.width + horizontal(), rect.height + vertical()};
    }
    constexpr Rect Remove(Rect rect) const {
        return {rect.x + left, rect.y + top, rect.width - horizontal(), rect.height - vertical()};
    }

    friend constexpr bool operator==(RectOffset, RectOffset) = default;
};

}  // namespace orvenfold
