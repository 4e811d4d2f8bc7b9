#pragma once

#include "engine/engine.h"

namespace orvenfold {

inline constexpr std::string_view slideEaseName = "EaseOutCubic";

/// Slides a canvas element in from beyond an edge of the screen to 0, each time that the mover is enabled.
class ScreenSpaceTweenMover : public MonoBehaviour {
public:
    Ref<GameObject> element;
    // Right goes before left and left before top. With none set it comes from the bottom.
    bool fromLeft = false, fromRight = false, fromTop = false;
    std::string easeName{slideEaseName};
    float delay = 0;  // real seconds

    void SlideIn();
    /// For the menus that choose the edge anew at each page.
    void ClearDirections() { fromLeft = fromRight = fromTop = false; }

    REFLECT(ScreenSpaceTweenMover, MonoBehaviour, element, fromLeft, fromRight, fromTop, easeName, delay, SlideIn)

private:
    void OnEnable() { SlideIn(); }
};

}  // namespace orvenfold
