#include "engine/ui/canvas/rect_transform.h"

#include "engine/scene/register.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/layout.h"

namespace orvenfold {
namespace {

/// A trip through world space and back moves a position by less than this; it does not count as a move.
constexpr float roundingSlack = 2e-3f;

/// The part of the parent's rectangle that the anchors span, as fractions.
Rect SpanOf(RectAnchor anchor) {
    switch (anchor) {
        case RectAnchor::Stretch: return {0, 0, 1, 1};
        case RectAnchor::StretchTop: return {0, 1, 1, 0};
        case RectAnchor::StretchBottom: return {0, 0, 1, 0};
        case RectAnchor::StretchLeft: return {0, 0, 0, 1};
        case RectAnchor::StretchRight: return {1, 0, 0, 1};
        default: {
            // The rest are the points of a grid of three by three, row by row from the top left.
            const int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
            return {column / 2.0f, 1 - row / 2.0f, 0, 0};
        }
    }
}

}  // namespace

REGISTER(RectTransform)

Vector2 RectTransform::anchoredPosition() {
    Place();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    placedAt_ = transform()->localPosition().xy();
    Place();
}

Rect RectTransform::rect() { return Place().value_or(Rect(sizeDelta() / -2, sizeDelta())); }

Rect RectTransform::PlaceIn(Rect parent) {
    const Anchoring anchoring = AnchorIn(parent);
    const Vector2 anchorPoint = anchoring.anchorPoint();

    FollowTransform(anchorPoint);
    // A layout group on the parent has the last word on where its children stand.
    const Ref<Transform> holder = transform()->parent();
    const Ref<VerticalLayoutGroup> group = holder ? holder->GetComponent<VerticalLayoutGroup>() : nullptr;
    if (group && group->enabled()) {
        if (const std::optional<Rect> slot = group->SlotOf(*this, parent)) {
            anchoredPosition_ = slot->position() + Vector2::Scale(slot->size(), anchoring.pivot) - anchorPoint;
        }
    }
    placedAt_ = anchorPoint + anchoredPosition_;
    const Vector3 local = transform()->localPosition();
    if (!local.xy().Equals(placedAt_)) transform()->SetLocalPosition({placedAt_.x, placedAt_.y, local.z});

    return {-Vector2::Scale(anchoring.size, anchoring.pivot), anchoring.size};
}

Vector2 RectTransform::SizeIn(Rect parent) const { return AnchorIn(parent).size; }

RectTransform::Anchoring RectTransform::AnchorIn(Rect parent) const {
    const Rect span = SpanOf(anchor.value_or(sizeDelta_ ? RectAnchor::Center : RectAnchor::Stretch));
    const Vector2 low = anchorMin.value_or(span.min()), high = anchorMax.value_or(span.max());
    const Vector2 pivotShare = pivot.value_or((low + high) / 2);
    const Rect anchors(parent.position() + Vector2::Scale(parent.size(), low),
                       Vector2::Scale(parent.size(), high - low));
    Vector2 size = anchors.size() + sizeDelta();
    const Ref<ContentSizeFitter> fitter = GetComponent<ContentSizeFitter>();
    if (fitter && fitter->enabled()) size = fitter->Fit(size, pivotShare);
    return {anchors, pivotShare, size};
}

/// Lays out the elements from the canvas down to this one. Outside a canvas there is no rectangle to be in.
std::optional<Rect> RectTransform::Place() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) return canvas->FitToScreen();
    const Ref<Transform> parent = transform()->parent();
    const Ref<RectTransform> holder = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    const std::optional<Rect> room = holder ? holder->Place() : std::nullopt;
    return room ? std::optional(PlaceIn(*room)) : std::nullopt;
}

void RectTransform::FollowTransform(Vector2 anchorPoint) {
    const Vector2 local = transform()->localPosition().xy();
    for (const int axis : {0, 1}) {
        if (Mathf::Abs(local[axis] - placedAt_[axis]) > roundingSlack) {
            anchoredPosition_[axis] = local[axis] - anchorPoint[axis];
        }
    }
}

}  // namespace orvenfold
