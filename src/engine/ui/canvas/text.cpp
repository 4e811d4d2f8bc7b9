/*
 * Lays the words out anew at each paint, so a change of text, style or area shows without any
 * notice being given.
 */
#include "engine/ui/canvas/text.h"

#include "engine/scene/register.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {

REGISTER(Text)

Text::Text() {
    fontSize = 20;
    raycastTarget = false;
}

void Text::Paint(const Painter& painter, Rect area) const {
    TextFormat format = TextFormat::Of(*this, alignment);
    format.wrap = wrap;
    format.shrinkToFit = bestFit;
    painter.DrawText(TextLayout(text, format, area), *this, color);
}

}  // namespace orvenfold
