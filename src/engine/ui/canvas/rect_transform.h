#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace orvenfold {

/// Where in its parent's rectangle an element hangs, or along which edge it stretches.
// clang-format off
enum class RectAnchor {
    TopLeft,    Top,    TopRight,
    Left,       Center, Right,
    BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight,
};
// clang-format on

/// The rectangle of a canvas element, in canvas units with y up. It keeps the object's `Transform` at its pivot, and
/// whatever moves that transform changes the anchored position in turn.
class RectTransform final : public Component {
public:
    /// Unset, it is `Center` for an element with a size and `Stretch` for one without.
    std::optional<RectAnchor> anchor;
    /// Fractions of the parent's rectangle and, for the pivot, of its own. Unset, they follow from `anchor`.
    std::optional<Vector2> anchorMin, anchorMax, pivot;

    /// From the anchors to the pivot.
    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    /// What its size is beyond the span of its anchors.
    Vector2 sizeDelta() const { return sizeDelta_.value_or(Vector2::zero); }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    /// In the transform's own space.
    Rect rect();

    /// For the canvas: takes its place in the parent's rectangle, and gives its own.
    Rect PlaceIn(Rect parent);
    /// For layouts: the size that it would have in the parent's rectangle.
    Vector2 SizeIn(Rect parent) const;

    REFLECT(RectTransform, Component, anchor, anchorMin, anchorMax, pivot, anchoredPosition_, sizeDelta_)

private:
    /// Where the anchors put it in a parent's rectangle.
    struct Anchoring {
        Rect anchors;   // the part of the parent's rectangle that they span
        Vector2 pivot;  // a share of its own size
        Vector2 size;

        Vector2 anchorPoint() const { return anchors.position() + Vector2::Scale(anchors.size(), pivot); }
    };

    Anchoring AnchorIn(Rect parent) const;
    std::optional<Rect> Place();
    void FollowTransform(Vector2 anchorPoint);

    Vector2 anchoredPosition_;
    std::optional<Vector2> sizeDelta_;
    Vector2 placedAt_;  // the local position that it gave the transform last
};

}  // namespace orvenfold
