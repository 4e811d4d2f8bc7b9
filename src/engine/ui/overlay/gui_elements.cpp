/*
 * Paints the running overlay elements in the canvas stage, from the lowest z to the highest, so
 * that the nearer ones cover those behind.
 */
#include "engine/ui/overlay/gui_elements.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/render/picture.h"
#include "engine/scene/transform.h"

namespace orvenfold {

GuiElements::GuiElements() {
    Global<Stages>().Schedule(Stage::Canvas, [this] { Draw(); });
}

void GuiElements::Draw() {
    if (running.empty() || !Picture::isDrawn()) return;
    const auto depthOf = [](const GUIElement* element) { return element->transform()->position().z; };
    std::vector<const GUIElement*> sorted;
    running.ForEach([&](const GUIElement& element) {
        // NaN has no place in an order, and the sort needs a consistent one, so such an element is
        // not drawn.
        if (!std::isnan(depthOf(&element))) sorted.push_back(&element);
    });
    // Stable, so that elements at the same z keep the roster's order.
    std::ranges::stable_sort(sorted, {}, depthOf);

    for (const GUIElement* const element : sorted) Guard(element, [&] { element->Paint(); });
}

}  // namespace orvenfold
