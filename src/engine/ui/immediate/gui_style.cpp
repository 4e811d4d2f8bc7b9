/*
 * Measures and paints a control's content and background in a given style. Measuring and painting
 * share the padding, the wrapping and the rule that an image replaces the text, so a rectangle
 * sized by CalcSize or CalcHeight suits what PaintContent draws.
 */
#include "engine/ui/immediate/gui_style.h"

#include "engine/render/texture.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

Vector2 SizeOf(const Texture& image) { return Vector2(image.width(), image.height()); }

/// The content's own size when its lines are at most this wide.
Vector2 Measure(const GUIStyle& style, const GUIContent& content, float width) {
    if (content.image) return SizeOf(*content.image);
    TextFormat format = TextFormat::Of(style, TextAnchor::UpperLeft);
    format.wrap = style.wordWrap;
    const Vector2 size = TextLayout(content.text, format, {0, 0, width, 0}).bounds().size();
    // Rounded up to whole pixels, so a text 41.2 wide gets 42 and is not squeezed by a box cut too
    // small.
    return {Mathf::Ceil(size.x), Mathf::Ceil(size.y)};
}

}  // namespace

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
    return Measure(*this, content, std::numeric_limits<float>::max()) +
           Vector2(padding.horizontal(), padding.vertical());
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
    // The padding lies inside the width: 200 with 5 on either side leaves 190 for the lines.
    return Measure(*this, content, width - padding.horizontal()).y + padding.vertical();
}

void GUIStyle::PaintBackground(const Painter& painter, Rect rect, const GUIStyleState& state) const {
    // A background texture takes the place of the whole panel, its fill, border and rounded
    // corners included.
    if (state.background) {
        painter.DrawTexture(rect, state.background);
    } else {
        painter.DrawPanel(rect, *this, state.fill);
    }
}

void GUIStyle::PaintContent(const Painter& painter, Rect rect, const GUIContent& content,
                            const GUIStyleState& state) const {
    Rect box = padding.Remove(rect);
    if (content.image) {
        const Vector2 size = SizeOf(*content.image);
        // The 1 keeps small images from being enlarged. An image of 200 by 100 in a box of 100 by
        // 80 gets the smaller of 0.5 and 0.8 and is drawn at 100 by 50.
        const float scale = Mathf::Min(box.width / size.x, box.height / size.y, 1);
        painter.DrawTexture(AnchoredIn(box, size * scale, alignment), content.image);
        return;
    }
    // A low control gives up its padding before its letters shrink.
    const float lacking = Mathf::Clamp(Measure(*this, {}, 0).y - box.height, 0, padding.vertical());
    // Grows evenly up and down: if a line needs 16, the box has 12 and the padding is 3 and 3,
    // lacking is 4, and the box starts 2 higher and is 16 high.
    box = {box.x, box.y - lacking / 2, box.width, box.height + lacking};
    TextFormat format = TextFormat::Of(*this, alignment);
    format.wrap = wordWrap;
    format.shrinkToFit = shrinkToFit;
    painter.DrawText(TextLayout(content.text, format, box), *this, state.textColor);
}

}  // namespace orvenfold
