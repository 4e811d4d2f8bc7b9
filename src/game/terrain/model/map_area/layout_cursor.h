#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Hands out the rectangles of immediate-mode controls, along rows and down columns.
struct LayoutCursor {
    List<float> columnOffsets;
    float cursorY = 0, cursorX = 0;

    explicit LayoutCursor(int columnCount = 0) : columnOffsets(Mathf::Max(columnCount, 0)) {}

    /// A rectangle at the cursor, which may then move past it either way.
    Rect nextRect(int column, bool advanceX, bool advanceY, float width, float height) {
        return nextIndentedRect(column, advanceX, advanceY, 0, width, height);
    }

    Rect nextIndentedRect(int column, bool advanceX, bool advanceY, float indent, float width, float height) {
        const Vector2 at(cursorX, cursorY);
        if (advanceX) cursorX += indent + width;
        if (advanceY) cursorY += height;
        return {at.x + columnOffsets[column] + indent, at.y, width, height};
    }

    RECORD(LayoutCursor, columnOffsets, cursorY, cursorX)
};

}  // namespace orvenfold
