#pragma once

#include <vector>

#include "engine/scene/roster.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic.h"

namespace orvenfold {

/// A graphic as it stands on the screen now.
struct ShownGraphic {
    Ref<Graphic> graphic;
    Rect rect;    // in its transform's space
    float alpha;  // of the groups that it is in; above 0
    bool takesPointers;

    bool Contains(Vector2 screenPoint) const;
};

/// The running canvases: lays them out and draws them each frame.
class Canvases {
public:
    Canvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { canvases_.Remove(canvas); }

    /// Brings every active element to its place, and gives the graphics that can be seen, from back to front.
    std::vector<ShownGraphic> LayOut();

private:
    void Draw();

    Roster<Canvas> canvases_;
};

}  // namespace orvenfold
