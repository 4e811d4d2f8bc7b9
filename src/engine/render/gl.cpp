/*
 * Draws loose vertices at once. `SetPass` picks the material, `Begin` empties the lists, `Vertex`
 * adds a position with the colour set at that moment, and `End` fills one reused mesh and draws
 * it. They share one `ImmediateState`, so material, colour and culling outlast `End`, and a second
 * `Begin` before it loses the vertices so far.
 */
#include "engine/render/gl.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/frame/picture_target.h"

namespace orvenfold {
namespace {

struct ImmediateState {
    Ref<Material> material;
    int pass = 0;
    bool invertCulling = false;

    GL::Mode mode = GL::Mode::Triangles;
    Color color = Color::white;
    List<Vector3> positions;
    List<Color32> colors;
    Ref<Mesh> mesh = New<Mesh>();
};

/// Vertices left over after the last whole figure are dropped.
List<int> Indices(GL::Mode mode, int vertexCount) {
    const List<int> pattern = mode == GL::LINES   ? List<int>{0, 1}
                              : mode == GL::QUADS ? List<int>{0, 1, 2, 0, 2, 3}
                                                  : List<int>{0, 1, 2};
    // The last index in each pattern is its highest. A quad has 3 + 1 = 4 corners, so 6 vertices
    // make one quad and two are dropped.
    const int corners = pattern.Last() + 1;
    List<int> indices;
    for (int first = 0; first + corners <= vertexCount; first += corners) {
        for (const int corner : pattern) indices.Add(first + corner);
    }
    return indices;
}

}  // namespace

bool Material::SetPass(int pass) {
    // A refused pass leaves the earlier material and pass in force.
    if (!shader || pass < 0 || pass >= std::ssize(shader->passes())) return false;
    Global<ImmediateState>().material = this;
    Global<ImmediateState>().pass = pass;
    return true;
}

void GL::Begin(Mode mode) {
    ImmediateState& state = Global<ImmediateState>();
    state.mode = mode;
    state.positions.Clear();
    state.colors.Clear();
}

void GL::Color(orvenfold::Color color) { Global<ImmediateState>().color = color; }

void GL::Vertex(Vector3 position) {
    ImmediateState& state = Global<ImmediateState>();
    state.positions.Add(position);
    state.colors.Add(state.color);
}

void GL::End() {
    ImmediateState& state = Global<ImmediateState>();
    Mesh& mesh = *state.mesh;
    mesh.SetVertices(std::exchange(state.positions, {}));
    mesh.SetColors32(std::exchange(state.colors, {}));
    mesh.SetTriangles(Indices(state.mode, mesh.vertexCount()));
    GpuContext* const gpu = GpuContext::Active();
    // A single vertex that is not finite keeps the whole batch from being drawn. The lists are
    // empty by now in either case.
    if (!gpu || !state.material || !std::ranges::all_of(mesh.vertices().items(), &Vector3::IsFinite)) return;

    const GpuContext::Scope scope(*gpu);
    // Without a current camera or a target, positions count as pixels of the picture, from its top
    // left corner.
    if (!Camera::current() || !gpu->state().target) gpu->SetState(PixelSpace(PictureTarget(), true));
    gpu->Draw(gpu->Use({state.material.get(), state.pass}), mesh, 0, Matrix4x4::identity, state.invertCulling,
              state.mode == LINES ? GL_LINES : GL_TRIANGLES);
}

bool GL::invertCulling() { return Global<ImmediateState>().invertCulling; }

void GL::SetInvertCulling(bool inverted) { Global<ImmediateState>().invertCulling = inverted; }

}  // namespace orvenfold
