/*
 * Lets a viewer step through a list of effects, spawn them by click or in a timed loop, and switch
 * the ground, the camera's orbit and slow motion. The base class holds the index, the loop and the
 * shared controls; the showcases differ in how they place an effect, which ground suits it and how
 * their bars are laid out. spawnCurrent leaves an effect at x and z 0 with only its height set,
 * and the click and loop paths add their own position to that. Each step through the list also
 * reports the chosen prefab, from which the ground material is picked.
 */
#include "game/showcase/effects/effect_showcase.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/showcase/effects/effect_lifetimes.h"
#include "game/showcase/effects/effect_motion.h"

namespace orvenfold {
namespace {

constexpr std::string_view spawnLoopName = "spawnLoop";
constexpr std::string_view clickHint = "Click the ground to spawn";
constexpr float clickReach = 9999;  // metres
constexpr float slowTimeScale = 0.33f;
constexpr float pruneInterval = 5;  // seconds
constexpr int longestIntervalText = 10;

// Names of effects that belong on the alternate ground.
constexpr std::string_view waterFragment = "Water", iceFragment = "Ice";
constexpr std::string_view rippleName = "Ripple", splashName = "Splash";

struct DefaultHeight {
    std::string_view prefix;
    float height;  // metres
};

// The first matching prefix wins, so a longer one has to stand before its own beginning: Sparkle
// before Spark, and Firework before Fire. With Fire first, a firework would sit at 0.05 and not at
// 2.
constexpr DefaultHeight defaultHeights[] = {
    {"Dust", 0.15f},     {"Hit", 1},       {"Sparkle", 1}, {"Firework", 2}, {"Explosion", 1.5f},  {"Rain", 2.5f},
    {"Smoke", 1},        {"Magic", 1},     {"Spark", 1},   {"Fire", 0.05f}, {"Shockwave", 0.05f}, {"Snow", 2},
    {"Leaves", 1.5f},    {"Bubble", 1},    {"Star", 2},    {"Heart", 1},    {"Fountain", 0.05f},  {rippleName, 0.05f},
    {splashName, 0.05f}, {"Lightning", 2}, {"Poison", 1},  {"Feather", 1},  {"Cloud", 2.4f},      {"Portal", 0.05f},
};

/// A number too small for a float, which the parse refuses as it refuses one too large, is the float nearest it: a zero
/// of its sign. Once the parse has read the whole text and found it out of range, the C library's reading of the same
/// text tells the two apart, whatever its length or its exponent: one too large reads as an infinity.
std::optional<float> ReadBelowFloatRange(const std::string& number) {
    std::string_view parsed = number;
    // A sign after the plus keeps the plus in place: without it "+-5" would pass as -5.
    if (parsed.starts_with('+') && !parsed.starts_with("+-")) parsed.remove_prefix(1);  // as the parse takes a sign
    // from_chars leaves this untouched when the number is out of range, which is why a second
    // reading is needed.
    float unread = 0;
    const auto [end, error] = std::from_chars(parsed.data(), parsed.data() + parsed.size(), unread);
    // Even out of range, `end` stands behind the number, so "1e-60x" is refused here for its tail.
    if (error != std::errc::result_out_of_range || end != parsed.data() + parsed.size()) return std::nullopt;

    char* readTo = nullptr;
    // "1e-60" reads as 0 and is returned; "1e60" reads as infinity and is refused below.
    const float nearest = std::strtof(number.c_str(), &readTo);
    // That reading goes by the locale's decimal point: a text it does not read whole is not taken.
    if (*readTo != '\0' || std::isinf(nearest)) return std::nullopt;
    return nearest;
}

/// A typed number as the interval field reads it: blanks round it, a sign, an exponent, and commas grouping the
/// digits before the point ("1,000.5"). A comma before the first digit or after the point spoils it.
std::optional<float> ParseTypedNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    // Empty text and text of blanks alone end here, so the search for the last character below
    // always finds one.
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    std::string ungrouped;
    bool digitSeen = false, pastWholePart = false;
    for (const char typed : text) {
        // "1,000.5" becomes "1000.5". A comma that is not skipped stays in the text, so that the
        // parse meets it and refuses the number.
        if (typed == ',' && digitSeen && !pastWholePart) continue;
        if (typed >= '0' && typed <= '9') digitSeen = true;
        // An exponent ends the whole part as a point does, so the comma in "1e1,0" is kept.
        if (typed == '.' || typed == 'e' || typed == 'E') pastWholePart = true;
        ungrouped += typed;
    }
    if (const std::optional<float> number = ParseFloat(ungrouped)) return number;
    return ReadBelowFloatRange(ungrouped);
}

bool Mentions(std::string_view text, std::string_view fragment) { return text.find(fragment) != text.npos; }

void ActivateWithChildren(const Ref<GameObject>& effect) {
    effect->SetActive(true);
    // Reaches direct children only; anything deeper keeps its own active state.
    for (const Ref<Transform>& child : effect->transform()->children()) child->gameObject()->SetActive(true);
}

void BeginBar(float top, float height) {
    // Leaves 5 at either side of the screen, hence the 10 off the width.
    GUILayout::BeginArea({5, top, Screen::size().x - 10, height});
    GUILayout::BeginHorizontal();
}

void EndBar() {
    GUILayout::EndHorizontal();
    GUILayout::EndArea();
}

}  // namespace

REGISTER(EffectShowcaseBase, GroundEffectShowcase, EffectShowcase, EffectShowcase2, EffectShowcase3)

Ref<GameObject> EffectShowcaseBase::spawnCurrent() {
    Ref<GameObject> effect = Instantiate(currentPrefab());
    // Only the prefab's height is kept. SpawnUnderPointer adds this position to the point hit, so
    // an x or z left over from the prefab would shift the effect away from the pointer.
    effect->transform()->SetPosition({0, effect->transform()->position().y, 0});
    ActivateWithChildren(effect);
    return effect;
}

// The steps wrap at the ends of the list only: an index that a scene set beyond the end steps on and fails.
void EffectShowcaseBase::showPrevious() {
    if (--currentIndex < 0) currentIndex = effectPrefabs.size() - 1;
    EffectChosen(currentPrefab());
}

void EffectShowcaseBase::showNext() {
    if (++currentIndex == effectPrefabs.size()) currentIndex = 0;
    EffectChosen(currentPrefab());
}

Routine EffectShowcaseBase::spawnLoop() {
    while (true) {
        const Ref<Transform> effect = spawnCurrent()->transform();
        // Only the effect's height is taken from where it was spawned; x and z come from this
        // object and the layout.
        effect->SetPosition(transform()->position() + NextLoopOffset() + Vector3(0, effect->position().y, 0));
        // Read anew for each wait, so a changed interval counts from the next spawn on.
        co_await WaitForSeconds(ReadInterval());
    }
}

Vector3 EffectShowcaseBase::NextLoopOffset() {
    if (!lineLayout) {
        const float x = Random::Range(-spawnRange, spawnRange);
        const float z = Random::Range(-spawnRange, spawnRange);
        return {x, 0, z};
    }
    // The row runs toward -x and begins at its last place, so the second spawn is at the far end.
    const Vector3 offset{lineOffset, 0, 0};
    lineOffset -= lineStep;
    // With a range of 6 and a step of 4, the offsets after 6 are 2, -2 and -6; the next would be
    // -10, so the row starts over at 6.
    if (lineOffset < -spawnRange) lineOffset = spawnRange;
    return offset;
}

float EffectShowcaseBase::ReadInterval() {
    const std::optional<float> typed = ParseTypedNumber(intervalText);
    // Text that gives no finite number, such as an emptied field, leaves the last good interval in
    // force, so the loop goes on while someone is typing.
    if (typed && std::isfinite(*typed)) interval_ = *typed;
    return interval_;
}

// Tells whether a step was made, so that a caller can pass over its other keys in that frame. Left
// wins if both arrows go down together.
bool EffectShowcaseBase::StepByKeys() {
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        showPrevious();
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        showNext();
    } else {
        return false;
    }
    return true;
}

void EffectShowcaseBase::SpawnUnderPointer(const Ref<Collider>& ground) {
    RaycastHit hit;
    // Tests this one collider, so objects standing in front of the ground do not catch the click.
    // A miss spawns nothing.
    if (!ground->Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), hit, clickReach)) return;
    const Ref<Transform> effect = spawnCurrent()->transform();
    // A hit at 3, 0, 4 and an effect at height 1.5 give 3, 1.5, 4.
    effect->SetPosition(hit.point + effect->position());
}

void EffectShowcaseBase::DrawChooser(GUILayoutOptions title, GUILayoutOptions arrows, GUILayoutOptions effectName) {
    GUILayout::Label("Effect", title);
    // Steps before the label is drawn, so the name below is already that of the new effect.
    if (GUILayout::Button("<", arrows)) showPrevious();
    GUILayout::Label(currentPrefab()->name(), effectName);
    if (GUILayout::Button(">", arrows)) showNext();
}

void EffectShowcaseBase::DrawSwitches(GUILayoutOptions orbitButton, const Ref<Renderer>& ground) {
    // A reference to the shared switch: flipping it here stops or starts every orbiting camera.
    bool& orbiting = ShowcaseAutoOrbit::orbitEnabled();
    if (GUILayout::Button(orbiting ? "Pause camera" : "Turn camera", orbitButton)) orbiting = !orbiting;

    if (GUILayout::Button(looping ? "Stop spawning" : "Keep spawning", {.width = 140})) ToggleLoop();
    intervalText = GUILayout::TextField(intervalText, longestIntervalText, {.width = 42});
    // Filters after each edit, so signs, commas, blanks and exponents do not stay in the field.
    std::erase_if(intervalText, [](char typed) { return typed != '.' && (typed < '0' || typed > '9'); });

    const bool groundShown = ground->enabled();
    if (GUILayout::Button(groundShown ? "Hide ground" : "Show ground", {.width = 90})) ground->SetEnabled(!groundShown);
    if (GUILayout::Button(slowMotion ? "Full speed" : "Slow motion", {.width = 100})) ToggleSlowMotion();
}

void EffectShowcaseBase::ToggleLoop() {
    looping = !looping;
    if (looping) {
        // Started by name because the stop below is by name too. Stopping ends further spawns and
        // leaves the effects already out alone.
        StartCoroutine(spawnLoopName);
    } else {
        StopCoroutine(spawnLoopName);
    }
}

void EffectShowcaseBase::ToggleSlowMotion() {
    slowMotion = !slowMotion;
    // Going back sets a scale of 1, whatever it was before slow motion.
    Time::SetTimeScale(slowMotion ? slowTimeScale : 1);
}

void GroundEffectShowcase::OnMouseDown() { SpawnUnderPointer(GetComponent<Collider>()); }

void GroundEffectShowcase::EffectChosen(const Ref<GameObject>& effect) {
    const bool alternate = WantsAlternateGround(effect->name());
    // The name tested is the prefab's, not that of a spawned copy.
    GetComponent<Renderer>()->SetMaterial(alternate ? alternateGroundMaterial : defaultGroundMaterial);
}

void EffectShowcase::OnGUI() {
    BeginBar(20, 60);
    DrawChooser({}, {}, {.width = 210});
    GUILayout::Label(clickHint, {.width = 150});
    DrawSwitches({}, GetComponent<Renderer>());
    EndBar();
}

bool EffectShowcase::WantsAlternateGround(std::string_view effectName) const {
    // Matches anywhere in the name, with case: "Blue Ice" counts and "Dice" does not.
    return Mentions(effectName, waterFragment) || Mentions(effectName, iceFragment);
}

Ref<GameObject> EffectShowcase2::spawnCurrent() {
    Ref<GameObject> effect = EffectShowcaseBase::spawnCurrent();
    // A looping system would not run out by itself. The timer stops it after its default 2.5
    // seconds, and the remover then takes the object away once the last particle is gone. Effects
    // that do not loop are left as they are.
    if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>(); particles && particles->loop) {
        effect->AddComponent<ParticleStopTimer>();
        effect->AddComponent<ParticleAutoDestruct>();
    }
    return spawnedEffects.Add(effect);
}

void EffectShowcase2::clearSpawned() {
    for (int i = spawnedEffects.size() - 1; i >= 0; --i) Destroy(spawnedEffects[i]);
    spawnedEffects.Clear();
}

Routine EffectShowcase2::pruneSpawned() {
    while (true) {
        co_await WaitForSeconds(pruneInterval);
        // Effects that have destroyed themselves leave references that test as false. Without this
        // the list would grow with every spawn until it was cleared.
        spawnedEffects.RemoveAll([](const Ref<GameObject>& effect) { return !effect; });
    }
}

void EffectShowcase2::Start() {
    // The children are the effects on offer, so whatever list was set before is dropped.
    effectPrefabs.Clear();
    for (const Ref<Transform>& child : transform()->children()) effectPrefabs.Add(child->gameObject());
    StartCoroutine("pruneSpawned");
}

void EffectShowcase2::Update() {
    // Delete is looked at only in a frame without a step through the list.
    if (!StepByKeys() && Input::GetKeyDown(KeyCode::Delete)) clearSpawned();
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2)) {
        // The ground is a separate object here, so clicks are polled in Update and tested against
        // its collider.
        SpawnUnderPointer(groundCollider);
    }
}

void EffectShowcase2::OnGUI() {
    BeginBar(20, 60);
    DrawChooser({.width = 50}, {.width = 25}, {.width = 265});
    GUILayout::Space(80);
    DrawSwitches({}, groundRenderer);
    EndBar();

    BeginBar(50, 60);
    GUILayout::Label(clickHint);
    GUILayout::FlexibleSpace();
    GUILayout::Label("Delete clears the stage");
    EndBar();
}

EffectShowcase3::EffectShowcase3() {
    // Keeps the table's order, on which the search in spawnCurrent relies.
    for (const auto& [prefix, height] : defaultHeights) heightOffsets.Add({std::string(prefix), height});
}

Ref<GameObject> EffectShowcase3::spawnCurrent() {
    Ref<GameObject> effect = Instantiate(currentPrefab());
    ActivateWithChildren(effect);
    // An effect whose name matches no prefix stands at height 0.
    float height = 0;
    for (const EffectHeight& entry : heightOffsets) {
        if (effect->name().starts_with(entry.prefix)) {
            height = entry.height;
            break;
        }
    }
    // Replaces the prefab's own height with the one found, and leaves x and z at 0 for the callers
    // that add to them.
    effect->transform()->SetPosition({0, height, 0});
    return effect;
}

void EffectShowcase3::OnGUI() {
    BeginBar(20, 30);
    DrawChooser({.width = 50}, {.width = 20}, {.width = 190});
    GUILayout::Label(clickHint);
    DrawSwitches({.width = 140}, GetComponent<Renderer>());
    EndBar();
}

bool EffectShowcase3::WantsAlternateGround(std::string_view effectName) const {
    // Splash and Ripple have to be the whole name, while Water may stand anywhere in it: "Big
    // Water" gets the alternate ground and "Splash Big" does not.
    return Mentions(effectName, waterFragment) || effectName == splashName || effectName == rippleName;
}

}  // namespace orvenfold
