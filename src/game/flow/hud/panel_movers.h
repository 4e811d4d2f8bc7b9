#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The child object that marks a button of a row as the selected one.
inline constexpr std::string_view selectedMarkerName = "Selected";

/// One of a row of sibling buttons, each of which slides a panel in. Positions are fractions of the screen.
class PanelMover : public MonoBehaviour {
public:
    Ref<GameObject> objectToHide, panel, soundObject;  // all optional
    bool resetSiblings = true;                         // a press hides the markers of the whole row first
    float targetX = 0;

    void HideSiblingMarkers();

    REFLECT(PanelMover, MonoBehaviour, objectToHide, panel, soundObject, resetSiblings, targetX, HideSiblingMarkers)

protected:
    PanelMover() = default;

    void PlaySound();
    void PlacePanelAt(float x);
    void SlidePanel(bool realTime);
    void ShowOwnMarker();
};

/// Brings its panel in at once, and tells a receiver of it.
class MoveObjectByTween : public PanelMover {
public:
    Ref<GameObject> messageReceiver;  // optional
    std::string messageName;
    bool enterFromLeft = false;

    void Show();

    REFLECT(MoveObjectByTween, PanelMover, messageReceiver, messageName, enterFromLeft, Show)
};

/// Answers the press at once and brings its panel in later. The slide runs on real time.
class ActivateOnArrival : public PanelMover {
public:
    bool keepPosition = false;  // slides from where the panel is instead of from the right edge
    float delay = 0;            // seconds

    void Arrive();
    void ShowPanel();

    REFLECT(ActivateOnArrival, PanelMover, keepPosition, delay, Arrive, ShowPanel)
};

}  // namespace orvenfold
