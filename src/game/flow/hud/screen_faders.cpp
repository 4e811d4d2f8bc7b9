/*
 * Fades materials and overlay pictures through coroutines, and covers the screen with a texture
 * drawn in the GUI pass. `ScreenFader` checks the target once, then on each frame advances a
 * progress value, eases it and writes the blended result; the writers rely on that check. The
 * first fader to register is shared through a global slot. `GuiOverlayFader` works apart from it,
 * moving its own alpha by a signed direction.
 */
#include "game/flow/hud/screen_faders.h"

#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/overlay/gui_texture.h"

namespace orvenfold {

REGISTER(ScreenFader, GuiOverlayFader)

namespace {

constexpr std::string_view duplicateFaderWarning = "another screen fader is already the shared one";
constexpr std::string_view colorListTooShortText = "a colour cycle needs at least two colours";
constexpr std::string_view wrongTargetPrefix = "cannot fade a target of type '";
constexpr std::string_view wrongTargetSuffix = "': it must be a GUITexture or a Material";

constexpr float guiTextureNeutral = 0.5f;

struct SharedFader {
    Ref<ScreenFader> fader;
};

/// A fade of no length is over in its first step.
float Advanced(float progress, float duration) {
    // A duration of 2 and a frame of 0.1 seconds add 0.05, so the fade takes about 20 frames. The
    // result may pass 1, and the test for zero keeps the division valid.
    return duration > 0 ? progress + Time::deltaTime() * (1 / duration) : 1;
}

void WriteColor(Object& target, Color color) {
    if (auto* const picture = dynamic_cast<GUITexture*>(&target)) {
        picture->color = color * guiTextureNeutral;
    } else {
        // The cast is unchecked: it holds because the callers let through nothing but the two
        // types accepted by `IsFadeTarget`.
        static_cast<Material&>(target).SetColor(color);
    }
}

void WriteAlpha(Object& target, float alpha) {
    if (auto* const picture = dynamic_cast<GUITexture*>(&target)) {
        // Only the alpha is halved here; the picture's other channels keep what they had.
        picture->color.a = alpha * guiTextureNeutral;
    } else {
        auto& material = static_cast<Material&>(target);
        material.SetColor(material.color().WithAlpha(alpha));
    }
}

// Progress moves before the write, so the first colour shown is already one step beyond `from`.
// With no duration `to` is written at once, and the routine still waits one frame.
Routine Blend(Ref<Object> target, int ease, Color from, Color to, float duration) {
    for (float t = 0; t < 1;) {
        t = Advanced(t, duration);
        WriteColor(*target, Color::Lerp(from, to, ScreenFader::Ease(ease, t)));
        co_await NextFrame();
    }
}

}  // namespace

Ref<ScreenFader> ScreenFader::instance() { return Global<SharedFader>().fader; }

void ScreenFader::RegisterInstance() {
    // A later fader keeps working for those who hold it directly; it just doesn't replace the
    // shared one.
    if (instance()) return Debug::LogWarning(duplicateFaderWarning, this);
    Global<SharedFader>().fader = this;
}

Routine ScreenFader::FadeAlpha(Ref<Object> target, float from, float to, float duration) {
    co_await StartCoroutine(FadeAlphaEased(target, linear, from, to, duration));
}

Routine ScreenFader::FadeAlphaEased(Ref<Object> target, int ease, float from, float to, float duration) {
    if (!IsFadeTarget(target)) co_return;
    for (float t = 0; t < 1;) {
        // From 0 to 1 in one second, with frames of 0.25 seconds and linear easing, this writes
        // 0.25, 0.5, 0.75 and 1.
        t = Advanced(t, duration);
        WriteAlpha(*target, Mathf::Lerp(from, to, Ease(ease, t)));
        co_await NextFrame();
    }
}

Routine ScreenFader::FadeColor(Ref<Object> target, Color from, Color to, float duration) {
    co_await StartCoroutine(FadeColorEased(target, linear, from, to, duration));
}

Routine ScreenFader::FadeColorEased(Ref<Object> target, int ease, Color from, Color to, float duration) {
    if (IsFadeTarget(target)) co_await Blend(target, ease, from, to, duration);
}

Routine ScreenFader::CycleColors(Ref<Object> target, List<Color> colors, float duration, bool loop) {
    if (!IsFadeTarget(target)) co_return;
    const int count = colors.size();
    if (count < 2) {
        Debug::LogError(colorListTooShortText, this);
        co_return;
    }
    // Each colour starts one blend, the last leading back to the first: three colours in 6 seconds
    // give three blends of 2 seconds.
    const float segment = duration / static_cast<float>(count);
    // A looping cycle goes on until the routine is stopped; every blend waits for a frame.
    do {  // NOLINT(bugprone-infinite-loop)
        for (int i = 0; i < count; ++i) {
            co_await Blend(target, linear, colors[i], colors[(i + 1) % count], segment);
        }
    } while (loop);
}

// At a `t` of 0.5 `easeIn` gives about 0.29, `easeOut` about 0.71, and the linear and smooth steps
// 0.5. The last step may bring a `t` above 1, where the cosine form exceeds 1 and is clamped.
float ScreenFader::Ease(int type, float t) {
    const float angle = t * Mathf::PI / 2;
    switch (type) {
        case linear: return t;
        case easeIn: return Mathf::Clamp01(1 - Mathf::Cos(angle));
        case easeOut: return Mathf::Clamp01(Mathf::Sin(angle));
        default: return Mathf::SmoothStep(0, 1, t);
    }
}

bool ScreenFader::IsFadeTarget(const Ref<Object>& target) const {
    const Object* const object = target.get();
    // Compares exact types, so a class derived from `Material` or `GUITexture` is refused. A null
    // target is refused as well and logged with an empty type name.
    if (object && (typeid(*object) == typeid(GUITexture) || typeid(*object) == typeid(Material))) return true;
    const std::string type = object ? TypeName(typeid(*object)) : "";
    Debug::LogError(Format("{}{}{}", wrongTargetPrefix, type, wrongTargetSuffix), this);
    return false;
}

void GuiOverlayFader::DrawOverlay() {
    // The clamp keeps the alpha from running on past either end, so a change of direction shows at
    // once. At a speed of 0.3 and one pass a frame, clearing takes about 3.3 seconds.
    overlayAlpha = Mathf::Clamp01(overlayAlpha + static_cast<float>(fadeDirection) * fadeSpeed * Time::deltaTime());
    // The tint and the depth have to be set before the draw call that uses them.
    GUI::SetColor(GUI::color().WithAlpha(overlayAlpha));
    GUI::SetDepth(drawDepth);
    GUI::DrawTexture(Rect(Vector2::zero, Screen::size()), overlayTexture);
}

// Jumps to full cover first, whereas `BeginFadeIn` alone clears from the present alpha.
void GuiOverlayFader::RestartFadeIn() {
    overlayAlpha = 1;
    BeginFadeIn();
}

}  // namespace orvenfold
