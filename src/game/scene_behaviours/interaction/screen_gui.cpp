/*
 * Draws simple screen elements: a frame rate label, a full-screen colour fade, a panel for an
 * occlusion effect and a link button. The fade keeps its state in a current colour, a target and a
 * rate; `fadeTo` sets the last two, and OnGUI steps the colour until it meets the target. The
 * panel holds no settings of its own, but reads and writes the effect's directly.
 */
#include "game/scene_behaviours/interaction/screen_gui.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/immediate/gui_layout.h"
#include "engine/ui/overlay/gui_text.h"
#include "kits/ambient_occlusion.h"

namespace orvenfold {

REGISTER(GuiTextFrameRateMeter, GuiScreenFade, GuiComponentToggler, LinkOpenButton)

namespace {

constexpr float meterPeriod = 0.5f;

/// The channel that tells when a fade is over: alpha, or when that stands still, the one that moves most.
int LeadingChannel(Color step) {
    constexpr int alpha = 3;
    if (step.a != 0) return alpha;
    // For a step of (0.1, -0.3, 0.2, 0) green leads, since signs are ignored.
    int leading = 0;  // the first of the fastest
    for (int channel = 1; channel < alpha; ++channel) {
        if (Mathf::Abs(step[leading]) < Mathf::Abs(step[channel])) leading = channel;
    }
    return leading;
}

}  // namespace

void GuiTextFrameRateMeter::Start() {
    // Real time is used, so pausing or slowing the game's clock does not distort the count.
    periodEnd = Time::realtimeSinceStartup() + meterPeriod;
    label = GetComponent<GUIText>();
}

void GuiTextFrameRateMeter::Update() {
    ++framesCounted;
    if (Time::realtimeSinceStartup() <= periodEnd) return;
    // 30 frames in half a second give 60.
    framesPerSecond = ToInt(static_cast<float>(framesCounted) / meterPeriod);
    framesCounted = 0;
    // Counted from the last end and not from now, so small overruns do not add up.
    periodEnd += meterPeriod;
    label->text = Format("{} FPS", framesPerSecond);
}

void GuiScreenFade::Awake() {
    // One pixel is enough, as it is stretched over the screen. It must exist before the colour is
    // set, which writes into it.
    fadeTexture = New<Texture2D>(1, 1);
    fadeStyle.normal.background = fadeTexture;
    setColourNow(currentColour);
}

Routine GuiScreenFade::Start() {
    co_await WaitForSeconds(1);
    fadeTo(Color::clear, 10);
}

void GuiScreenFade::setColourNow(Color colour) {
    currentColour = colour;
    fadeTexture->SetPixel(0, 0, colour);
    // Without this the new pixel would not reach the graphics card.
    fadeTexture->Apply();
}

void GuiScreenFade::fadeTo(Color colour, float duration) {
    // Also keeps the division below from meeting a zero duration.
    if (duration <= 0) return setColourNow(colour);
    targetColour = colour;
    // The rate is per second: going from alpha 1 to 0 in 10 seconds gives -0.1.
    colourStep = (targetColour - currentColour) / duration;
}

void GuiScreenFade::OnGUI() {
    constexpr float overlap = 10;  // pixels
    if (currentColour != targetColour) StepFade();
    if (currentColour.a <= 0) return;
    GUI::SetDepth(guiDepth);
    GUI::Label({-overlap, -overlap, Screen::size().x + overlap, Screen::size().y + overlap}, fadeTexture, fadeStyle);
}

void GuiScreenFade::StepFade() {
    const Color step = colourStep * Time::deltaTime();
    const int channel = LeadingChannel(colourStep);
    // When less is left than one step, the colour lands on the target instead of passing it. At a
    // rate of -0.1 and a frame of 0.02 seconds the step is 0.002, so an alpha of 0.001 goes
    // straight to 0.
    if (Mathf::Abs(currentColour[channel] - targetColour[channel]) < Mathf::Abs(step[channel])) {
        setColourNow(targetColour);
        colourStep = Color::clear;
    } else {
        setColourNow(currentColour + step);
    }
}

void GuiComponentToggler::Start() { occlusionEffect = GetComponent<AmbientOcclusion>(); }

void GuiComponentToggler::OnGUI() {
    GUI::Box({10, 10, 130, 176}, "");
    GUILayout::BeginArea({20, 15, 200, 200});

    AmbientOcclusion& effect = *occlusionEffect;
    effect.SetEnabled(GUILayout::Toggle(effect.enabled(), "Occlusion"));
    effect.showOcclusionOnly = GUILayout::Toggle(effect.showOcclusionOnly, "Show alone");
    // The blur is written only when the toggle changes, so a mode other than these two survives
    // until the user clicks.
    if (const bool blurred = effect.blur == OcclusionBlur::KeepEdges; GUILayout::Toggle(blurred, "Blur") != blurred) {
        effect.blur = blurred ? OcclusionBlur::None : OcclusionBlur::KeepEdges;
    }

    GUILayout::Space(10);
    using enum OcclusionQuality;
    for (const OcclusionQuality quality : {Low, Medium, High, Highest}) {
        // The four toggles act as one choice: clicking the selected one returns false and changes
        // nothing.
        if (GUILayout::Toggle(effect.quality == quality, EnumName(quality))) effect.quality = quality;
    }
    GUILayout::EndArea();
}

void LinkOpenButton::OnGUI() {
    GUILayout::Label("There is more to see.");
    GUILayout::BeginHorizontal();
    GUILayout::Label("Visit");
    if (GUILayout::Button(linkAddress)) Application::OpenURL(linkAddress);
    GUILayout::EndHorizontal();
}

}  // namespace orvenfold
