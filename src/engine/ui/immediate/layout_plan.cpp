/*
 * Lays out immediate-mode items over two passes: while a pass lists its items, `Add` answers with
 * rectangles from the list before, and `FinishPass` then arranges the new list for the pass to
 * come. The items form trees held as indices into one vector, with the root area at 0 and `open_`
 * as the stack of groups that take in new children. Widths are handed down from group to child and
 * heights come back up, since the height of a wrapped caption depends on the width it was given.
 */
#include "engine/ui/immediate/layout_plan.h"

#include "engine/platform/screen.h"

namespace orvenfold {

Rect LayoutPlan::Add(Item item) {
    // The root takes index 0 and the bottom of the stack, so the first item of a pass gets index
    // 1.
    if (entries_.empty()) {
        entries_.push_back({{.kind = Kind::Area}});
        open_ = {0};
    }
    const int index = static_cast<int>(entries_.size());
    const Kind kind = item.kind;
    entries_.push_back({std::move(item)});
    // An area is no child of the group round it: it brings its own rectangle, and `FinishPass`
    // arranges it by itself.
    if (kind != Kind::Area) entries_[open_.back()].children.push_back(index);
    if (kind == Kind::Area || kind == Kind::Row) open_.push_back(index);
    // Items are matched with the last pass by index. The kind must agree too, so that after a
    // change in the list a control is not given a row's rectangle.
    return index < std::ssize(arranged_) && arranged_[index].kind == kind ? arranged_[index].rect : Rect();
}

void LayoutPlan::Close(Kind kind) {
    // A stack of 1 holds just the root, and an empty one means that the pass has no items yet:
    // neither has a group to end.
    if (open_.size() < 2 || entries_[open_.back()].kind != kind) {
        throw ArgumentError("a layout group is ended that was not the last one begun");
    }
    open_.pop_back();
}

void LayoutPlan::FinishPass() {
    if (!entries_.empty()) entries_[0].area.width = Mathf::Min(NaturalWidth(entries_[0]), Screen::width());
    for (Entry& entry : entries_) {
        if (entry.kind != Kind::Area) continue;
        // The corner is zero, so the rectangles inside an area are counted from its own corner.
        entry.rect = {Vector2::zero, entry.area.size()};
        ArrangeColumn(entry);
    }
    // Leaves `entries_` empty, which makes the next `Add` begin with a new root.
    arranged_ = std::exchange(entries_, {});
    open_.clear();
}

/// With its margins.
float LayoutPlan::NaturalWidth(const Entry& entry) const {
    if (entry.kind == Kind::Control) {
        const float width = entry.options.width ? *entry.options.width : entry.style.CalcSize(entry.content).x;
        return width + entry.style.margin.horizontal();
    }
    float width = entry.pixels;
    for (const int child : entry.children) {
        const float childWidth = NaturalWidth(entries_[child]);
        // A row adds its children up, while a column is as wide as its widest. The pixels of a
        // space in a column are height, so they are passed over there.
        if (entry.kind == Kind::Row) {
            width += childWidth;
        } else if (entries_[child].kind != Kind::Space) {
            width = Mathf::Max(width, childWidth);
        }
    }
    return width;
}

/// With its margins: a control that wraps its words keeps room for the widest of them, so that none is broken.
float LayoutPlan::NarrowestWidth(const Entry& entry) const {
    if (entry.kind != Kind::Control || !entry.style.wordWrap) return 0;
    const std::string_view text = entry.content.text;
    float widest = 0;
    // Every piece between spaces, the empty ones too.
    for (std::size_t start = 0, space = 0; space < text.size(); start = space + 1) {
        // After the last space `find` gives npos, which `min` turns into the text's length: the
        // last word is measured and the loop ends.
        space = std::min(text.find(' ', start), text.size());
        widest = Mathf::Max(widest, entry.style.CalcSize(text.substr(start, space - start)).x);
    }
    return widest + entry.style.margin.horizontal();
}

/// Spare room goes to the flexible spaces. Without any, or when room is short, the items that have no fixed width
/// grow or shrink in proportion, though never so far as to break a word.
float LayoutPlan::ArrangeRow(Entry& row) {
    const auto isElastic = [](const Entry& entry) {
        return entry.kind == Kind::Row || (entry.kind == Kind::Control && !entry.options.width);
    };
    const float spare = row.rect.width - NaturalWidth(row);
    float elasticWidth = 0;
    int flexibleSpaces = 0;
    for (const int child : row.children) {
        if (isElastic(entries_[child])) elasticWidth += NaturalWidth(entries_[child]);
        // Flexible spaces count only while there is room to share, so a row that is too short goes
        // on to shrink its elastic items below.
        flexibleSpaces += entries_[child].kind == Kind::FlexibleSpace && spare > 0;
    }

    float x = row.rect.x, height = 0;
    for (const int child : row.children) {
        Entry& entry = entries_[child];
        float width = NaturalWidth(entry);
        if (flexibleSpaces > 0) {
            if (entry.kind == Kind::FlexibleSpace) width = spare / flexibleSpaces;
        } else if (isElastic(entry) && elasticWidth > 0) {
            // A row of 300 with elastic items of 100 and 50 and a fixed one of 90 has 60 to spare:
            // the factor is 1 + 60 / 150 = 1.4, which gives 140 and 70. A shortage larger than the
            // elastic width stops at a factor of 0, and the widest word can still make the row run
            // past its rectangle.
            width = Mathf::Max(width * Mathf::Max(1 + spare / elasticWidth, 0), NarrowestWidth(entry));
        }
        Arrange(entry, {x, row.rect.y}, width);
        height = Mathf::Max(height, entry.rect.height + entry.style.margin.vertical());
        x += width;
    }
    return height;
}

void LayoutPlan::ArrangeColumn(Entry& column) {
    const auto stack = [&](float flexibleHeight) {
        float y = 0;
        for (const int child : column.children) {
            Entry& entry = entries_[child];
            Arrange(entry, {0, y}, column.rect.width);
            y += entry.kind == Kind::FlexibleSpace ? flexibleHeight
                                                   : entry.pixels + entry.rect.height + entry.style.margin.vertical();
        }
        return y;
    };
    // The first run counts flexible spaces as 0 to learn the height that is taken. If some is left
    // over, the second run arranges the children afresh at their final places.
    const float spare = column.rect.height - stack(0);
    const auto flexibleSpaces =
        std::ranges::count_if(column.children, [&](int child) { return entries_[child].kind == Kind::FlexibleSpace; });
    if (spare > 0 && flexibleSpaces > 0) stack(spare / flexibleSpaces);
}

/// The corner and the width take in the margins.
void LayoutPlan::Arrange(Entry& entry, Vector2 corner, float width) {
    const RectOffset& margin = entry.style.margin;
    Rect& rect = entry.rect;
    // A fixed width is that of the control without its margins, while a width handed down includes
    // them: 100 with margins of 4 at both sides leaves 92. It has to be set before the height,
    // which `ArrangeRow` and `CalcHeight` work out from it.
    rect = {corner.x + margin.left, corner.y + margin.top, entry.options.width.value_or(width - margin.horizontal()),
            0};
    if (entry.kind == Kind::Row) rect.height = ArrangeRow(entry);
    if (entry.kind == Kind::Control) {
        rect.height = entry.options.height ? *entry.options.height : entry.style.CalcHeight(entry.content, rect.width);
    }
}

}  // namespace orvenfold
