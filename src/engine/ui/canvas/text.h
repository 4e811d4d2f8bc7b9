#pragma once

#include <string>

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

/// Words on a canvas. Unlike other graphics it lets pointers through unless told otherwise.
class Text final : public Graphic, public Lettering {
public:
    Text();

    std::string text;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;  // shrinks the letters until the text fits

    void SetText(std::string newText) { text = std::move(newText); }

    void Paint(const Painter& painter, Rect area) const override;
    std::string_view caption() const override { return text; }

    REFLECT(Text, (Graphic, Lettering), text, alignment, wrap, bestFit, SetText)
};

}  // namespace orvenfold
