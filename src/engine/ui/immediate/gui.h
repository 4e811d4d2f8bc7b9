#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/math/matrix4x4.h"
#include "engine/ui/immediate/gui_event.h"
#include "engine/ui/immediate/gui_skin.h"

namespace orvenfold {

/// Immediate-mode controls at given rectangles, in pixels from the screen's top left. They work only inside `OnGUI`,
/// where `GL` draws in the same pixels. Colour, matrix and skin start afresh for each component.
class GUI {
public:
    /// Multiplies all that is drawn.
    static Color color();
    static void SetColor(Color color);
    static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& matrix);
    static Ref<GUISkin> skin();
    /// An unset handle means the default skin.
    static void SetSkin(const Ref<GUISkin>& skin);
    /// A component with a lower depth is in front, and gets input first.
    static void SetDepth(int depth);

    static void Label(Rect rect, const GUIContent& content);
    static void Label(Rect rect, const GUIContent& content, const GUIStyle& style);
    static void Box(Rect rect, const GUIContent& content);
    /// Stretched over the rectangle.
    static void DrawTexture(Rect rect, const Ref<Texture>& texture);

    /// True in the pass in which the finger that pressed it lifts inside it.
    static bool Button(Rect rect, const GUIContent& content);
    // These give the value as the player has left it: untouched, the one that they were given.
    static bool Toggle(Rect rect, bool value, const GUIContent& content);
    static float HorizontalSlider(Rect rect, float value, float leftValue, float rightValue);
    static int SelectionGrid(Rect rect, int selected, const List<std::string>& captions, int columns);
    static std::string TextField(Rect rect, std::string text, int maxLength = 0);

    /// Until `EndGroup`, controls are placed from the rectangle's corner and cut off at its edges.
    static void BeginGroup(Rect rect);
    static void EndGroup();
};

/// Changes to the GUI matrix. Both multiply it on the left.
class GUIUtility {
public:
    /// Clockwise, in degrees. The pivot is a point of the screen.
    static void RotateAroundPivot(float angle, Vector2 pivot);
    /// The pivot is taken through the present matrix.
    static void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
};

}  // namespace orvenfold
