/*
 * Four small components that each carry one display setting or reading: three act once, in
 * `Start`, while the frame-rate text samples in each `Update` and writes a reading whenever its
 * interval has run out.
 */
#include "game/flow/device/display_settings.h"

#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/flow/device/resolutions.h"

namespace orvenfold {

REGISTER(DeviceResolution, FrameRateText, OcclusionCullingSwitch, LayerCullDistances)

namespace {

constexpr std::string_view frameRateFormat = "{:.0f}";
constexpr std::string_view frameRateMissingText = "the frame rate needs a GUIText to be shown on";

}  // namespace

void DeviceResolution::Start() {
    if (SystemInfo::deviceModel().find(resolutionModelTag) != std::string::npos) tabletResolutions[0].Apply(true);
}

void FrameRateText::Start() {
    if (GetComponent<GUIText>()) {
        timeLeft = interval;
    } else {
        Debug::Log(frameRateMissingText, this);
        // Once disabled, the component gets no `Update`, which uses the text without a check.
        SetEnabled(false);
    }
}

void FrameRateText::Update() {
    if (Time::deltaTime() == 0) return;  // kept: a paused frame adds 0 / 0, and the next reading would show NaN
    timeLeft -= Time::deltaTime();
    // Dividing the time scale by the scaled delta gives the real rate: at scale 0.5 and 60 real
    // frames a second the delta is 1/120, and 0.5 / (1/120) is 60.
    accumulated += Time::timeScale() / Time::deltaTime();
    ++frames;
    if (timeLeft > 0) return;

    // `frames` is at least 1 here, as this frame has just been counted.
    GetComponent<GUIText>()->text = Format(frameRateFormat, accumulated / static_cast<float>(frames));
    timeLeft = interval;
    accumulated = 0;
    frames = 0;
}

void OcclusionCullingSwitch::Start() { targetCamera->useOcclusionCulling = useOcclusion; }

void LayerCullDistances::Start() { GetComponent<Camera>()->layerCullDistances = distances; }

}  // namespace orvenfold
