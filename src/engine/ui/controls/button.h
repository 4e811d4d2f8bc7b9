#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"

namespace orvenfold {

/// A panel or sprite with a label, which calls its listeners when tapped.
class Button final : public Selectable, public IPointerClickHandler {
public:
    std::string label;
    Event<> onClick;

    std::string_view caption() const override { return label; }

    REFLECT(Button, Selectable, label, onClick)

private:
    void OnPointerClick(const PointerEventData& pointer) override;
    void PaintControl(const Painter& painter, Rect area, Color fill) const override;
};

}  // namespace orvenfold
