#pragma once

#include "engine/core/asset.h"
#include "engine/ui/immediate/gui_style.h"

namespace orvenfold {

/// The styles of the immediate-mode controls. A new one is the default skin, and a file changes what it names.
class GUISkin final : public Asset {
public:
    GUISkin();

    GUIStyle label, box, button, toggle, textField, horizontalSlider;

    /// By its field's name, in any letter case. An unknown name logs a warning and gives `label`.
    GUIStyle& GetStyle(std::string_view styleName);

    REFLECT(GUISkin, Asset, label, box, button, toggle, textField, horizontalSlider)
};

}  // namespace orvenfold
