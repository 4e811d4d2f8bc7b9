#pragma once

#include <array>

#include "engine/engine.h"

namespace orvenfold {

class GUISkin;
class TouchThumbstick;

/// The prefix followed by 1, by 2 and so on: what the menus list until a scene gives them its own texts.
List<std::string> NumberedTexts(std::string_view prefix, int count);

/// An immediate-mode screen that is laid out in fractions of the screen, in one of two skins by the screen's size.
class SkinnedScreen : public MonoBehaviour {
public:
    Ref<GUISkin> smallSkin, largeSkin;  // optional
    bool largeScreen = false;           // measured at start

    REFLECT(SkinnedScreen, MonoBehaviour, smallSkin, largeSkin, largeScreen)

protected:
    SkinnedScreen() = default;

    void Start();
    void UseSkin() const;
};

/// A column of eight buttons, each of which loads a scene.
class LevelSelectMenu : public SkinnedScreen {
public:
    static constexpr std::array<std::string_view, 8> levelButtonLabels{
        "Intro", "Title", "Worlds", "Play", "Touch controls", "Sliding panel", "Engine tour", "Playground",
    };
    static constexpr std::array<std::string_view, 8> levelSceneNames{
        "intro",
        "title",
        "menu",
        "world",
        "demos/touch_readout",
        "demos/sliding_panel",
        "demos/engine_tour",
        "demos/playground",
    };

    float left = 0.1f, top = 0.09f, rowStep = 0.1f, width = 0.8f, height = 0.08f;  // fractions of the screen
    bool loading = false;

    REFLECT(LevelSelectMenu, SkinnedScreen, left, top, rowStep, width, height, loading, smallSkin, largeSkin,
            largeScreen)

private:
    void Start();
    void OnGUI();
};

/// Reads out the thumbsticks and up to four `TouchGuiTextureButton`s.
class ControlDebugOverlay : public SkinnedScreen {
public:
    Ref<TouchThumbstick> stickA;
    Ref<TouchThumbstick> stickB;                                      // optional
    List<Ref<GameObject>> watchedObjects = List<Ref<GameObject>>(4);  // each optional

    static std::string_view StatusLabel(const Ref<GameObject>& watched);

    REFLECT(ControlDebugOverlay, SkinnedScreen, stickA, stickB, watchedObjects, smallSkin, largeSkin, largeScreen)

private:
    void OnGUI();

    void DrawSticks() const;
    void DrawWatchedObjects() const;
};

/// A row of eleven small numbered buttons along the bottom, each of which loads a scene.
class ScenePickerGrid : public MonoBehaviour {
public:
    static constexpr std::array<std::string_view, 11> pickerScenes{
        "intro",
        "title",
        "menu",
        "world",
        "demos/level_list",
        "demos/touch_readout",
        "demos/engine_tour",
        "demos/playground",
        "demos/yard",
        "demos/meadow",
        "demos/lake",
    };

    int selected = -1;
    List<std::string> pickerLabels = NumberedTexts("", std::ssize(pickerScenes));

    REFLECT(ScenePickerGrid, MonoBehaviour, selected, pickerLabels)

private:
    void OnGUI();
};

}  // namespace orvenfold
