#pragma once

// What the records of the layer stack carry for an editing front end: marks, captions and status colours.

#include "engine/engine.h"

namespace orvenfold {

inline constexpr std::string_view defaultItemName = "Unnamed";

/// The marks by which a front end finds a record again.
struct Marks {
    std::string markText{defaultItemName};
    bool locateMark = false;
    bool fetchMark = false;

    void resetMarks() { *this = Marks(); }

    RECORD(Marks, markText, locateMark, fetchMark)
};

/// A note that a front end attaches to a group, an entry or a layer.
struct ItemTag {
    int tagNumber = 0;
    int tagLevel = 1;
    std::string tagText;

    RECORD(ItemTag, tagNumber, tagLevel, tagText)
};

/// "Filters (3)".
inline std::string CountedLabel(std::string_view text, int count) { return Format("{} ({})", text, count); }

/// "Splat" or "Splats (3)".
inline std::string EntriesLabel(std::string_view one, std::string_view several, int count) {
    return count < 2 ? std::string(one) : CountedLabel(several, count);
}

/// The status colour of a new record or a fresh copy.
inline constexpr Color neutralColour{2, 2, 2, 1};

/// Shows that a record has moved or changed, unless its colour says so already.
inline void Brighten(Color& colour, Color by = Color::white) {
    if (colour.r < 1.5f) colour += by;
}

/// Sets a switch as the bulk operations do.
inline void ToggleOrSet(bool& flag, bool toggle, bool value) { flag = toggle ? !flag : value; }

}  // namespace orvenfold
