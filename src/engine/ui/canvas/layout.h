#pragma once

#include <optional>

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

/// Stacks the active children of its object from the top down, each at its own size, so that hiding one closes the
/// gap. It places them in x and y and leaves their sizes alone; a child without a `RectTransform` is not in the stack.
class VerticalLayoutGroup final : public Behaviour {
public:
    using Required = Classes<RectTransform>;

    RectOffset padding;                                 // kept clear inside its rectangle, in canvas units
    float spacing = 0;                                  // between neighbours
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the stack sits when it has room to spare

    /// The rectangle, in the group's own space, that an active child of the group stands in, given the group's own
    /// rectangle. Nothing for one that the group does not place.
    std::optional<Rect> SlotOf(const RectTransform& child, Rect own) const;
    /// What the stack needs: the widest child and the children's heights, with the padding and spacing.
    Vector2 PreferredSize(Rect own) const;

    REFLECT(VerticalLayoutGroup, Behaviour, padding, spacing, childAlignment)
};

/// Settings of an element for the layout group that holds it.
class LayoutElement final : public Component {
public:
    using Required = Classes<RectTransform>;

    bool ignoreLayout = false;  // the group neither places it nor counts it

    REFLECT(LayoutElement, Component, ignoreLayout)
};

enum class FitMode { Unconstrained, PreferredSize };

/// Sizes its element to what the layout group on its object asks for. Along a fitted side `sizeDelta` has no say.
class ContentSizeFitter final : public Behaviour {
public:
    using Required = Classes<RectTransform>;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// The element's size from the size that its anchors and `sizeDelta` give it and its pivot (a share of it).
    Vector2 Fit(Vector2 size, Vector2 pivot) const;

    REFLECT(ContentSizeFitter, Behaviour, horizontalFit, verticalFit)
};

}  // namespace orvenfold
