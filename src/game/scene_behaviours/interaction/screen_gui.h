#pragma once

#include "engine/engine.h"
#include "engine/ui/immediate/gui_style.h"

namespace orvenfold {

class AmbientOcclusion;
class GUIText;
class Texture2D;

/// Writes the frame rate into its object's `GUIText` twice a second.
class GuiTextFrameRateMeter : public MonoBehaviour {
public:
    int framesCounted = 0;
    float periodEnd = 0;  // real seconds; after a stall it catches up by one period a frame
    int framesPerSecond = 0;
    Ref<GUIText> label;

    REFLECT(GuiTextFrameRateMeter, MonoBehaviour, framesCounted, periodEnd, framesPerSecond, label)

private:
    void Start();
    void Update();
};

/// Covers the screen with a colour: black for the scene's first second, and then clearing. A fade takes a frame's step
/// in every GUI pass, so it needs half of its duration or less.
class GuiScreenFade : public MonoBehaviour {
public:
    int guiDepth = -1000;

    GUIStyle fadeStyle;
    Ref<Texture2D> fadeTexture;
    Color currentColour = Color::black, targetColour = Color::clear;
    Color colourStep = Color::clear;  // a second

    /// A running fade goes on from there.
    void setColourNow(Color colour);
    void fadeTo(Color colour, float duration);

    REFLECT(GuiScreenFade, MonoBehaviour, guiDepth, fadeStyle, fadeTexture, currentColour, targetColour, colourStep)

private:
    void Awake();
    Routine Start();
    void OnGUI();
    void StepFade();
};

/// A panel for trying the settings of the ambient occlusion on its object.
class GuiComponentToggler : public MonoBehaviour {
public:
    Ref<AmbientOcclusion> occlusionEffect;

    REFLECT(GuiComponentToggler, MonoBehaviour, occlusionEffect)

private:
    void Start();
    void OnGUI();
};

/// An invitation, and a button that opens a web address.
class LinkOpenButton : public MonoBehaviour {
public:
    std::string linkAddress = "https://example.org/orvenfold";

    REFLECT(LinkOpenButton, MonoBehaviour, linkAddress)

private:
    void OnGUI();
};

}  // namespace orvenfold
