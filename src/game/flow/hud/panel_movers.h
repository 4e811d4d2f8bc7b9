#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The child object that marks a button of a row as the selected one.
inline constexpr std::string_view selectedMarkerName = "Selected";

/// One of a row of sibling buttons, each of which slides a panel in. Positions are fractions of the screen.
class PanelMover : public MonoBehaviour {
public:
    void HideSiblingMarkers();

    REFLECT(PanelMover, MonoBehaviour, HideSiblingMarkers)

protected:
    PanelMover() = default;

    static void PlaySound(const Ref<GameObject>& soundObject);  // if it is present
    static void PlacePanelAt(const Ref<GameObject>& panel, float x);
    static void SlidePanel(const Ref<GameObject>& panel, float targetX, bool realTime);
    void ShowOwnMarker();
};

/// Brings its panel in at once, and tells a receiver of it.
class MoveObjectByTween : public PanelMover {
public:
    Ref<GameObject> messageReceiver;  // optional
    std::string messageName;
    Ref<GameObject> objectToHide, panel, soundObject;  // all optional
    bool resetSiblings = true;                         // a press hides the markers of the whole row first
    bool enterFromLeft = false;
    float targetX = 0;

    void Show();

    REFLECT(MoveObjectByTween, PanelMover, messageReceiver, messageName, objectToHide, panel, soundObject,
            resetSiblings, enterFromLeft, targetX, Show)
};

/// Answers the press at once and brings its panel in later. The slide runs on real time.
class ActivateOnArrival : public PanelMover {
public:
    Ref<GameObject> objectToHide, panel, soundObject;  // all optional
    bool resetSiblings = true;                         // a press hides the markers of the whole row first
    bool keepPosition = false;                         // slides from where the panel is instead of from the right edge
    float targetX = 0;
    float delay = 0;  // seconds

    void Arrive();
    void ShowPanel();

    REFLECT(ActivateOnArrival, PanelMover, objectToHide, panel, soundObject, resetSiblings, keepPosition, targetX,
            delay, Arrive, ShowPanel)
};

}  // namespace orvenfold
