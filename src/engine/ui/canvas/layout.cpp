/*
 * Works out where a group's children stand and how much room they need, and stores neither: each
 * question walks the children again. `SlotOf` and `PreferredSize` share one walk, so the children
 * that are counted are also those that are placed, and `ContentSizeFitter` builds on the same sum.
 * As y runs up, the stack starts at the upper edge and subtracts.
 */
#include "engine/ui/canvas/layout.h"

#include "engine/scene/game_object.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// Calls `visit` with each child that the group stacks, from the top.
template <class Visit>
void ForEachInStack(const Transform& group, Visit visit) {
    for (const Transform* child = group.firstChild(); child; child = child->nextSibling()) {
        if (!child->gameObject()->activeSelf()) continue;
        const Ref<RectTransform> element = child->GetComponent<RectTransform>();
        if (!element) continue;
        const Ref<LayoutElement> settings = child->GetComponent<LayoutElement>();
        if (settings && settings->ignoreLayout) continue;
        if (!visit(*element)) return;
    }
}

Vector2 Sides(const RectOffset& padding) {
    return {static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
}

}  // namespace

REGISTER(VerticalLayoutGroup, LayoutElement, ContentSizeFitter)

std::optional<Rect> VerticalLayoutGroup::SlotOf(const RectTransform& child, Rect own) const {
    const Vector2 sides = Sides(padding);
    const Rect content(own.x + static_cast<float>(padding.left), own.y + static_cast<float>(padding.bottom),
                       own.width - sides.x, own.height - sides.y);
    // `PreferredSize` includes the padding, which `content` has already lost.
    const float stackHeight = PreferredSize(own).y - sides.y;
    // The alignments are a grid of three by three, row by row from the upper left.
    const float across = static_cast<float>(static_cast<int>(childAlignment) % 3) / 2;
    // Index 5, the right end of the middle row, gives 2 / 2 = 1 across and 1 / 2 = 0.5 down.
    const float down = static_cast<float>(static_cast<int>(childAlignment) / 3) / 2;

    // With 100 of content, a stack of 60 and `down` at 0.5, the stack starts 20 below the upper
    // edge. A stack of 140 starts 20 above it and overflows both ends alike.
    float top = content.yMax() - (content.height - stackHeight) * down;
    std::optional<Rect> slot;
    ForEachInStack(*transform(), [&](const RectTransform& element) {
        const Vector2 size = element.SizeIn(own);
        if (&element == &child) {
            slot = Rect(content.x + (content.width - size.x) * across, top - size.y, size.x, size.y);
            return false;
        }
        top -= size.y + spacing;
        return true;
    });
    return slot;
}

Vector2 VerticalLayoutGroup::PreferredSize(Rect own) const {
    Vector2 size;
    int count = 0;
    ForEachInStack(*transform(), [&](const RectTransform& element) {
        const Vector2 each = element.SizeIn(own);
        size = {Mathf::Max(size.x, each.x), size.y + each.y};
        ++count;
        return true;
    });
    // Without the check, an empty stack would lose one spacing.
    if (count > 1) size.y += spacing * static_cast<float>(count - 1);
    return size + Sides(padding);
}

Vector2 ContentSizeFitter::Fit(Vector2 size, Vector2 pivot) const {
    const Ref<VerticalLayoutGroup> group = GetComponent<VerticalLayoutGroup>();
    if (!group || !group->enabled()) return size;
    // The origin of the group's space is its pivot: a size of 200 by 100 with a central pivot
    // starts at -100, -50.
    const Vector2 wanted = group->PreferredSize({-Vector2::Scale(size, pivot), size});
    return {horizontalFit == FitMode::PreferredSize ? wanted.x : size.x,
            verticalFit == FitMode::PreferredSize ? wanted.y : size.y};
}

}  // namespace orvenfold
