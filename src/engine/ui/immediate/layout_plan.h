#pragma once

#include <vector>

#include "engine/ui/immediate/gui_layout.h"

namespace orvenfold {

/// The automatic layout of one component's `OnGUI`. Each pass lists its items anew and is given the rectangles that
/// were worked out from the pass before; an item that was not there then gets an empty one.
class LayoutPlan {
public:
    enum class Kind { Control, Space, FlexibleSpace, Row, Area };

    struct Item {
        Kind kind = Kind::Control;
        GUILayoutOptions options;
        GUIContent content;
        GUIStyle style;
        Rect area;         // of an area
        float pixels = 0;  // of a space
    };

    /// A row or an area stays open until `Close`.
    Rect Add(Item item);
    /// Raises a script error unless the innermost open group is of this kind.
    void Close(Kind kind);
    /// Works out the rectangles for the next pass. Groups left open end here.
    void FinishPass();

private:
    struct Entry : Item {
        std::vector<int> children;
        Rect rect;
    };

    float NaturalWidth(const Entry& entry) const;
    float NarrowestWidth(const Entry& entry) const;
    float ArrangeRow(Entry& row);
    void ArrangeColumn(Entry& column);
    void Arrange(Entry& entry, Vector2 corner, float width);

    std::vector<Entry> entries_;  // in the order of the calls, after the root
    std::vector<int> open_;
    std::vector<Entry> arranged_;
};

}  // namespace orvenfold
