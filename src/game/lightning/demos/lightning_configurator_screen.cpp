/*
 * Fires bursts of lightning bolts between two draggable markers, shaped by a panel of sliders.
 * generate() turns the markers into world points, settles the seed and passes the slider values to
 * SpawnBurst, which fills one record per bolt and hands it to the emitter. lastSeed, startPoint
 * and endPoint describe the last burst. SpawnBurst, the status text and the clipboard text all
 * read them, so they have to be set before a burst is built.
 */
#include "game/lightning/demos/lightning_configurator_screen.h"

#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/lightning/emitters/lightning_emitter_base.h"

namespace orvenfold {
namespace {

constexpr float hintFadeSeconds = 1;
constexpr float shortestBoltSeconds = 1.0f / 30;
constexpr float perspectiveNearClip = 0.01f;

constexpr std::string_view statusFormat =
    "Built in {:.15g} ms\n"
    "Seed: {}\n"
    "Start: {}\n"
    "End: {}\n"
    "\n"
    "Drag the two markers to place the bolt.\n"
    "Space or Strike fires a burst.\n"
    "Type a seed to get the same burst again.\n"
    "Copy puts the settings on the clipboard.";

// The placeholders are filled by position, so a line added or moved here needs the same change in
// the argument list of copyToClipboard.
constexpr std::string_view clipboardFormat =
    "boltCount: {}\n"
    "duration: {}\n"
    "seed: {}\n"
    "Start: [{}, {}, {}]\n"
    "End: [{}, {}, {}]\n"
    "Generations: {}\n"
    "ChaosFactor: {}\n"
    "TrunkWidth: {}\n"
    "GlowIntensity: {}\n"
    "GlowWidthMultiplier: {}\n"
    "Forkedness: {}\n"
    "FadePercent: {}\n"
    "GrowthMultiplier: {}\n";

void ShowCount(Text& label, const Slider& slider) { label.text = Format("{:.0f}", slider.value()); }

void ShowAmount(Text& label, const Slider& slider) { label.text = Format("{:.2f}", slider.value()); }

}  // namespace

REGISTER(LightningConfiguratorScreen)

void LightningConfiguratorScreen::Start() {
    updateLabels();
    disabledOnStart->SetEnabled(false);
    emitter->StartParticleSystem = nullptr;
    showStatus(0);
}

void LightningConfiguratorScreen::Update() {
    // While the seed field has the focus, a press of Space belongs to the typing and must not fire
    // a burst.
    if (!seedInput->isFocused() && Input::GetKeyDown(KeyCode::Space)) generate();
}

void LightningConfiguratorScreen::updateLabels() const {
    ShowCount(*generationsLabel, *generationsSlider);
    ShowCount(*boltCountLabel, *boltCountSlider);
    ShowAmount(*durationLabel, *durationSlider);
    ShowAmount(*chaosLabel, *chaosSlider);
    ShowAmount(*trunkWidthLabel, *trunkWidthSlider);
    ShowAmount(*forkednessLabel, *forkednessSlider);
    ShowAmount(*glowIntensityLabel, *glowIntensitySlider);
    ShowAmount(*glowWidthLabel, *glowWidthSlider);
    ShowAmount(*fadePercentLabel, *fadePercentSlider);
    ShowAmount(*growthLabel, *growthSlider);
    ShowAmount(*depthLabel, *depthSlider);
}

void LightningConfiguratorScreen::generate() {
    // The exchange empties the member as the fade begins, so later bursts find no hint and skip
    // this.
    if (hint) std::exchange(hint, nullptr)->CrossFadeColor(Color::clear, hintFadeSeconds, true, true);

    const Stopwatch stopwatch;
    startPoint = PointBehind(*startMarker);
    endPoint = PointBehind(*endMarker);
    const BurstShape shape{.boltCount = boltCountSlider->value(),
                           .duration = durationSlider->value(),
                           .chaos = chaosSlider->value(),
                           .trunkWidth = trunkWidthSlider->value(),
                           .forkedness = forkednessSlider->value()};
    // The optional tells a typed 0, which is a valid seed, from text that is no number. A random
    // choice is stored as well, so that copyToClipboard can bring it back.
    const std::optional<int> typedSeed = ParseInt(seedInput->text());
    lastSeed = typedSeed ? *typedSeed : Random::Range(INT_MIN, INT_MAX);
    SpawnBurst(shape);
    showStatus(stopwatch.elapsedMilliseconds());
}

/// It adds a direction of the world to a point of the screen, which is right for a camera that looks along z.
Vector3 LightningConfiguratorScreen::PointBehind(const Component& marker) const {
    const Ref<Camera> camera = Camera::main();
    // Screen points carry the distance from the camera in z: a marker at (400, 300, 0), a forward
    // of (0, 0, 1) and a depth of 10 give (400, 300, 10).
    const Vector3 depth = camera->transform()->forward() * depthSlider->value();
    return camera->ScreenToWorldPoint(marker.transform()->position() + depth);
}

/// The emitter draws the shapes from the same generator, so the order of the draws here is part of what a seed means.
void LightningConfiguratorScreen::SpawnBurst(BurstShape shape) const {
    const auto random = MakeShared<SeededRandom>(lastSeed);
    const int count = ToInt(shape.boltCount);
    // Bolts share the burst equally, but get at least a thirtieth of a second. With a duration of
    // 1, 5 bolts get 0.2 each, while 100 bolts would get 0.01 and are raised to about 0.033.
    const float duration = Mathf::Max(shortestBoltSeconds, shape.duration / static_cast<float>(count));
    shape.fadePercent = fadePercentSlider->value();
    shape.growth = growthSlider->value();
    float delay = 0;
    for (int left = count; left > 0; --left) {
        auto record = MakeShared<BoltParameters>();
        record->Start = startPoint;
        record->End = endPoint;
        record->SetGenerations(ToInt(generationsSlider->value()));
        // Kept on purpose: the exact lifetime goes to the last bolt but one, and saved seeds rely on it
        const bool isLastButOne = left == 2;
        // The last bolt but one takes no draw here, which moves the draws after it one place
        // forward in the sequence. Drawing a number and dropping it would change what a seed
        // yields. In a burst of one bolt left is never 2, so its lifetime is drawn.
        record->LifeTime = isLastButOne ? duration : duration * (0.8f + 0.4f * random->Next());
        record->Delay = delay;
        record->ChaosFactor = shape.chaos;
        record->TrunkWidth = shape.trunkWidth;
        record->Forkedness = shape.forkedness;
        record->GlowIntensity = glowIntensitySlider->value();
        record->GlowWidthMultiplier = glowWidthSlider->value();
        record->Random = random;
        record->FadePercent = shape.fadePercent;
        record->SetGrowthMultiplier(shape.growth);
        emitter->SpawnBolt(record);
        // A draw of 0.5 puts the next start 0.8 of the duration later, while the same draw gives a
        // lifetime of 1.0, so neighbouring bolts tend to overlap.
        delay += duration * (0.4f + 0.8f * random->Next());
    }
}

void LightningConfiguratorScreen::showStatus(double elapsedMilliseconds) const {
    statusText->text = Format(statusFormat, elapsedMilliseconds, lastSeed, startPoint.ToString(), endPoint.ToString());
}

void LightningConfiguratorScreen::dragStartMarker() { startMarker->transform()->SetPosition(Input::mousePosition()); }

void LightningConfiguratorScreen::dragEndMarker() { endMarker->transform()->SetPosition(Input::mousePosition()); }

void LightningConfiguratorScreen::onOrthographicChanged() {
    Camera& camera = *Camera::main();
    camera.orthographic = orthographicToggle->isOn();
    if (camera.orthographic) camera.orthographicSize = static_cast<float>(camera.pixelHeight()) * 0.5f;
    // A perspective projection needs its near plane in front of the camera, whereas an
    // orthographic one can begin at 0.
    camera.nearClipPlane = camera.orthographic ? 0 : perspectiveNearClip;
}

void LightningConfiguratorScreen::copyToClipboard() {
    // The field has to be filled first, as the text below reads the seed back from it. The next
    // burst then repeats this seed until the field is changed. The sliders are read as they stand
    // now, the seed and the points as the last burst left them.
    seedInput->SetText(std::to_string(lastSeed));
    Clipboard::SetText(Format(clipboardFormat, boltCountSlider->value(), durationSlider->value(), seedInput->text(),
                              startPoint.x, startPoint.y, startPoint.z, endPoint.x, endPoint.y, endPoint.z,
                              generationsSlider->value(), chaosSlider->value(), trunkWidthSlider->value(),
                              glowIntensitySlider->value(), glowWidthSlider->value(), forkednessSlider->value(),
                              fadePercentSlider->value(), growthSlider->value()));
}

void LightningConfiguratorScreen::clearSeed() { seedInput->SetText(""); }

}  // namespace orvenfold
