/*
 * Draws a panel whose buttons and slider control the model on show. Choices go through playClip,
 * selectModel and setMaterial, which apply them to the current model and remember them. That
 * memory lets a newly selected model take over the clip, speed and material of the last one.
 */
#include "game/showcase/animation/legacy_anim_demo.h"

#include <optional>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/ui/immediate/gui.h"

namespace orvenfold {
namespace {

constexpr float clipFade = 1;  // seconds
constexpr float slowestPlayback = 0.1f, fastestPlayback = 3;

/// Two buttons, one above the other. Gives what the pressed one stands for.
template <class T>
std::optional<T> ChooseBetween(float top, const char* firstCaption, T first, const char* secondCaption, T second) {
    if (GUI::Button({10, top, 100, 30}, firstCaption)) return first;
    if (GUI::Button({10, top + 40, 100, 30}, secondCaption)) return second;
    return std::nullopt;
}

}  // namespace

REGISTER(LegacyAnimDemo)

void LegacyAnimDemo::playClip(std::string_view clip, float fadeSeconds) {
    const Ref<Animation> animation = currentModel->GetComponent<Animation>();
    animation->CrossFade(clip, fadeSeconds, PlayMode::StopAll);
    // Speed belongs to this clip's state on this model, so it is set again with each play.
    animation->State(clip).speed = playbackSpeed;
    currentClip = clip;
}

void LegacyAnimDemo::selectModel(const Ref<GameObject>& model) {
    currentModel = model;
    modelA->SetActive(false);
    modelB->SetActive(false);
    // Follows the two switch-offs, as the chosen model is one of those just hidden, and precedes
    // playClip, as an inactive object plays no animation.
    currentModel->SetActive(true);
    playClip(currentClip, 0);
    setMaterial(currentMaterial);
}

void LegacyAnimDemo::setMaterial(const Ref<Material>& material) {
    currentModel->transform()->Find("Skin")->GetComponent<Renderer>()->SetMaterial(material);
    currentMaterial = material;
}

void LegacyAnimDemo::Start() {
    currentModel = modelA;
    // Only noted here; no renderer is given it until a setMaterial call.
    currentMaterial = materialB;
}

void LegacyAnimDemo::OnGUI() {
    if (const auto clip = ChooseBetween(10, "Flap", climbingClip, "Glide", descendingClip)) playClip(*clip, clipFade);
    DrawSpeedSlider();
    if (const auto model = ChooseBetween(170, "Model A", modelA, "Model B", modelB)) selectModel(*model);
    if (const auto skin = ChooseBetween(280, "Material A", materialA, "Material B", materialB)) setMaterial(*skin);
}

void LegacyAnimDemo::DrawSpeedSlider() {
    GUI::Label({10, 90, 120, 20}, "Playback speed");
    const float chosen = GUI::HorizontalSlider({10, 110, 100, 30}, playbackSpeed, slowestPlayback, fastestPlayback);
    // The exchange stores the new speed before playClip reads it, and yields the old one for the
    // comparison. An untouched slider thus doesn't restart the clip on every pass.
    if (std::exchange(playbackSpeed, chosen) != chosen) playClip(currentClip, 0);
}

}  // namespace orvenfold
