/*
 * Collects debugging figures, each with the colour in force when it is added, until `Take` hands
 * them over and leaves the list empty.
 */
#include "engine/render/gizmos.h"

#include "engine/core/time.h"

namespace orvenfold {
namespace {

struct GizmoState {
    Color color = Color::white;
    std::vector<Gizmos::Figure> figures;
    int frame = 0;
};

std::vector<Gizmos::Figure>& FiguresOfThisFrame() {
    GizmoState& state = Global<GizmoState>();
    // The first call in a new frame drops what is left of an earlier one, so figures that nobody
    // takes do not pile up.
    if (std::exchange(state.frame, Time::frameCount()) != Time::frameCount()) state.figures.clear();
    return state.figures;
}

}  // namespace

void Gizmos::SetColor(Color color) { Global<GizmoState>().color = color; }

std::vector<Gizmos::Figure> Gizmos::Take() { return std::exchange(FiguresOfThisFrame(), {}); }

void Gizmos::Add(Shape shape, Vector3 position, Vector3 extent) {
    FiguresOfThisFrame().push_back({shape, position, extent, Global<GizmoState>().color});
}

}  // namespace orvenfold
