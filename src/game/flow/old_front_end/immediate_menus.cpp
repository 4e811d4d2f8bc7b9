/*
 * Draws the older menus and a control readout in immediate mode: each `OnGUI` call lays out its
 * controls anew and acts at once on a button that reports a click. The skinned screens measure the
 * screen's width at start and set their skin before they draw. Their places are fractions that
 * `OnScreen` turns into pixels, whereas the scene picker works in pixels for most of its layout.
 */
#include "game/flow/old_front_end/immediate_menus.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/immediate/gui.h"
#include "game/flow/old_front_end/scene_loaders.h"
#include "game/flow/old_front_end/touch_gui_texture_button.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

REGISTER(SkinnedScreen, LevelSelectMenu, ControlDebugOverlay, ScenePickerGrid)

namespace {

constexpr int widestSmallScreen = 500;  // pixels

constexpr std::string_view loadingLabel = "Loading...";

constexpr std::string_view debugBackScene = levelListScene;
constexpr std::string_view watchedPrefixes[] = {"Button 1: ", "Button 2: ", "Button 3: ", "Button 4: "};
constexpr float watchedHeights[] = {0.5f, 0.45f, 0.4f, 0.35f};

// On a screen of 1000 by 600, (0.4, 0.45, 0.2, 0.1) becomes a box of 200 by 60 pixels at (400,
// 270).
Rect OnScreen(float x, float y, float width, float height) {
    const Vector2 screen = Screen::size();
    return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

std::string MagnitudeLabel(const TouchThumbstick& stick) { return Format("Magnitude: {:.2f}", stick.magnitude); }

}  // namespace

List<std::string> NumberedTexts(std::string_view prefix, int count) {
    List<std::string> texts;
    for (int number = 1; number <= count; ++number) texts.Add(Format("{}{}", prefix, number));
    return texts;
}

// A width of exactly 500 still counts as small.
void SkinnedScreen::Start() { largeScreen = Screen::width() > widestSmallScreen; }

void SkinnedScreen::UseSkin() const { GUI::SetSkin(largeScreen ? largeSkin : smallSkin); }

void LevelSelectMenu::Start() {
    loading = false;
    // This `Start` hides the base's, so it has to call it, or `largeScreen` would not be measured.
    SkinnedScreen::Start();
}

void LevelSelectMenu::OnGUI() {
    UseSkin();
    // Once a scene is picked, later calls draw only this label, so no second one can be picked.
    if (loading) return GUI::Label(OnScreen(0.4f, 0.45f, 0.2f, 0.1f), std::string(loadingLabel));
    for (size_t row = 0; row < levelSceneNames.size(); ++row) {
        // The row is also the index into both the labels and the scene names, so their orders must
        // match. With the default layout, row 2 starts at 0.09 + 2 * 0.1 = 0.29 of the height.
        const Rect place = OnScreen(left, top + static_cast<float>(row) * rowStep, width, height);
        if (!GUI::Button(place, std::string(levelButtonLabels[row]))) continue;
        loading = true;
        Application::LoadLevel(levelSceneNames[row]);
    }
}

void ControlDebugOverlay::OnGUI() {
    UseSkin();
    DrawSticks();
    DrawWatchedObjects();
    if (GUI::Button(OnScreen(0.9f, 0.01f, 0.09f, 0.1f), "Back")) Application::LoadLevel(debugBackScene);
}

void ControlDebugOverlay::DrawSticks() const {
    GUI::Label(OnScreen(0.02f, 0.9f, 0.5f, 0.1f), Format("Angle: {:.0f}°", stickA->angle * Mathf::Rad2Deg));
    GUI::Label(OnScreen(0.45f, 0.9f, 0.5f, 0.1f), MagnitudeLabel(*stickA));
    if (!stickB) return;
    GUI::Label(OnScreen(0.35f, 0.8f, 0.6f, 0.1f),
               Format("Second stick's angle: {:.0f}°", stickB->angle * Mathf::Rad2Deg));
    GUI::Label(OnScreen(0.8f, 0.8f, 0.2f, 0.1f), MagnitudeLabel(*stickB));
}

void ControlDebugOverlay::DrawWatchedObjects() const {
    // Stops at the shorter of the list and the four prefixes, so a longer list cannot run past
    // `watchedHeights`.
    for (int i = 0; i < watchedObjects.size() && i < std::ssize(watchedPrefixes); ++i) {
        if (!watchedObjects[i]) continue;
        GUI::Label(OnScreen(0.73f, watchedHeights[i], 0.27f, 0.05f),
                   Format("{}{}", watchedPrefixes[i], StatusLabel(watchedObjects[i])));
    }
}

std::string_view ControlDebugOverlay::StatusLabel(const Ref<GameObject>& watched) {
    if (!watched) return "missing";
    // A watched object has to carry a `TouchGuiTextureButton`; the result is used unchecked.
    return watched->GetComponent<TouchGuiTextureButton>()->pressed ? "on" : "off";
}

void ScenePickerGrid::OnGUI() {
    constexpr int sceneCount = std::ssize(pickerScenes);
    // Half of the grid's width of 300 is taken off the centre; a width of 1135 gives 567 - 150 =
    // 417.
    const int left = Screen::width() / 2 - 150;  // in whole pixels
    const Rect place{static_cast<float>(left), 0.9f * Screen::size().y, 300, 50};
    // Passing -1 leaves no button highlighted, and -1 comes back until one is clicked. As many
    // columns as scenes keep the buttons in one row.
    selected = GUI::SelectionGrid(place, -1, pickerLabels, sceneCount);
    if (selected >= 0 && selected < sceneCount) Application::LoadLevel(pickerScenes[selected]);
}

}  // namespace orvenfold
