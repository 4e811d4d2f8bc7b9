#include "engine/render/gizmos.h"

#include "engine/core/time.h"

namespace orvenfold {
namespace {

struct GizmoState {
    Color color = Color::white;
    Matrix4x4 matrix;
    std::vector<Gizmos::Figure> figures;
    int frame = 0;
};

std::vector<Gizmos::Figure>& FiguresOfThisFrame() {
    GizmoState& state = Global<GizmoState>();
    if (std::exchange(state.frame, Time::frameCount()) != Time::frameCount()) state.figures.clear();
    return state.figures;
}

}  // namespace

void Gizmos::SetColor(Color color) { Global<GizmoState>().color = color; }

void Gizmos::SetMatrix(const Matrix4x4& matrix) { Global<GizmoState>().matrix = matrix; }

std::vector<Gizmos::Figure> Gizmos::Take() { return std::exchange(FiguresOfThisFrame(), {}); }

void Gizmos::Add(Shape shape, Vector3 position, Vector3 extent) {
    const GizmoState& state = Global<GizmoState>();
    FiguresOfThisFrame().push_back({shape, position, extent, state.color, state.matrix});
}

}  // namespace orvenfold
