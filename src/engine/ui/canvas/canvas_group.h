#pragma once

#include "engine/scene/component.h"

namespace orvenfold {

/// Fades or locks the elements of its object and of all below it. Faded out altogether, they let pointers through.
class CanvasGroup final : public Component {
public:
    float alpha = 1;  // clamped only when drawn
    bool interactable = true;
    bool blocksRaycasts = true;

    REFLECT(CanvasGroup, Component, alpha, interactable, blocksRaycasts)
};

}  // namespace orvenfold
