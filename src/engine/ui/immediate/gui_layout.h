#pragma once

#include <optional>
#include <string>

#include "engine/ui/immediate/gui.h"

namespace orvenfold {

/// A control's fixed measures in pixels: `GUILayout::Button("Save", {.width = 200, .height = 80})`.
struct GUILayoutOptions {
    std::optional<float> width;
    std::optional<float> height;
};

/// The controls of `GUI`, placed one after another: down from the screen's top left, or as the open groups say.
class GUILayout {
public:
    static void Label(const GUIContent& content, GUILayoutOptions options = {});
    static bool Button(const GUIContent& content, GUILayoutOptions options = {});
    static bool Toggle(bool value, const GUIContent& content, GUILayoutOptions options = {});
    static std::string TextField(std::string text, int maxLength, GUILayoutOptions options = {});

    static void Space(float pixels);
    /// Takes up the room that its group has left over.
    static void FlexibleSpace();

    static void BeginHorizontal();
    static void EndHorizontal();
    /// A column of controls in a rectangle of its own, cut off at its edges.
    static void BeginArea(Rect rect);
    static void EndArea();
};

}  // namespace orvenfold
