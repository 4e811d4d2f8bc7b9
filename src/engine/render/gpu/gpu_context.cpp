/*
 * Holds the GL state that drawing needs and issues the draws. `Activate` makes a context current
 * and empties its draw state, so `SetState` or `SetTarget` has to follow before a target is drawn
 * into. A draw then goes through `Use`, which finds the program and applies the pass, and `Draw`,
 * which places and submits the mesh. Clips and shadow cascades change the GL bindings but not
 * `state_`, so setting the state again undoes them.
 */
#include "engine/render/gpu/gpu_context.h"

#include "engine/core/global.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/material.h"

namespace orvenfold {
namespace {

// Shadow casters are pushed from the light by this many texels' worth of their slope, which the filter reaches over.
constexpr float casterSlopeOffset = 2.2f;
constexpr float casterDepthOffset = 2;

struct ActiveContext {
    GpuContext* gpu = nullptr;
};

// Ids start at 1, which leaves 0 for no context. `id_` is initialised before `viewBuffer_`, which
// therefore records the new id.
int NewContextId() {
    static int lastId = 0;
    return currentGlContext = ++lastId;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GLenum GlFactor(const ShaderPass::BlendFactor& factor, const Material& material) {
    // In the order of BlendMode.
    constexpr GLenum factors[] = {
        GL_ZERO,
        GL_ONE,
        GL_DST_COLOR,
        GL_SRC_COLOR,
        GL_ONE_MINUS_DST_COLOR,
        GL_SRC_ALPHA,
        GL_ONE_MINUS_SRC_COLOR,
        GL_DST_ALPHA,
        GL_ONE_MINUS_DST_ALPHA,
        GL_SRC_ALPHA_SATURATE,
        GL_ONE_MINUS_SRC_ALPHA,
    };
    const int mode = factor.property ? ToInt(material.GetFloat(*factor.property)) : static_cast<int>(factor.mode);
    // A value from a material may lie outside the table: 5 gives GL_SRC_ALPHA, 12 is clamped to
    // the last entry, 10.
    return factors[Mathf::Clamp(mode, 0, std::size(factors) - 1)];
}

void ApplyPass(const ShaderPass& pass, const Material& material, bool isShadowCaster) {
    const GLenum source = GlFactor(pass.source, material), destination = GlFactor(pass.destination, material);
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha gathers as coverage whatever the pass's factors: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_CULL_FACE, pass.cull != CullMode::Off);
    glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);

    // GL writes no depth while the test is disabled, so a pass that only writes depth enables it
    // with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, pass.depthTest || pass.depthWrite);
    glDepthFunc(pass.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(pass.depthWrite);

    Switch(GL_POLYGON_OFFSET_FILL, isShadowCaster || pass.depthOffset != 0);
    glPolygonOffset(isShadowCaster ? casterSlopeOffset : pass.depthOffset,
                    isShadowCaster ? casterDepthOffset : pass.depthOffset);
}

}  // namespace

// Rounds edges, not sizes, so that rectangles that share an edge still meet. On a texture 100
// wide, 10.4 to 120 becomes x 10 and width 90; a rectangle wholly outside gets a width or height
// of 0.
PixelBox PixelBox::Within(const Texture& texture, Rect rect) {
    const auto edge = [](float place, int size) { return Mathf::Clamp(Mathf::RoundToInt(place), 0, size); };
    const int left = edge(rect.xMin(), texture.width()), bottom = edge(rect.yMin(), texture.height());
    return {left, bottom, Mathf::Max(edge(rect.xMax(), texture.width()) - left, 0),
            Mathf::Max(edge(rect.yMax(), texture.height()) - bottom, 0)};
}

GpuContext::GpuContext() : id_(NewContextId()), white_(New<Texture2D>()), cover_(New<Mesh>()) {
    white_->SetPixel(0, 0, Color::white);
    // Twice the viewport's size, so the part inside it ends at clip 1, where uv has risen from 0
    // to 1.
    cover_->SetVertices({{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}});
    cover_->SetUv({{0, 0}, {0, 2}, {2, 0}});
    cover_->SetTriangles({0, 1, 2});

    GpuMesh::SetChannelDefaults();
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

GpuContext::~GpuContext() {
    // Runs before the members are destroyed, so their names no longer match the current context
    // and make no GL delete calls.
    if (currentGlContext == id_) currentGlContext = 0;
}

GpuContext* GpuContext::Active() { return Global<ActiveContext>().gpu; }

void GpuContext::Activate() {
    currentGlContext = id_;
    Global<ActiveContext>().gpu = this;
    state_ = {};
}

void GpuContext::Deactivate() { Global<ActiveContext>().gpu = nullptr; }

void GpuContext::SetState(DrawState state) {
    state_ = std::move(state);
    if (!state_.target) return;
    const PixelBox& box = state_.viewport;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GpuTexture::Of(*state_.target).framebuffer());
    glViewport(box.x, box.y, box.width, box.height);
    // The viewport does not confine `glClear`; the scissor box does.
    Clip(box);
    // Without a scene depth, shaders read white, which is 1, GL's default clear depth.
    BindTexture(sceneDepthUnit,
                state_.sceneDepth ? GpuTexture::Of(*state_.sceneDepth).depth() : GpuTexture::Of(*white_).color());
    state_.view.pixelSize = {1.0f / state_.target->width(), 1.0f / state_.target->height()};
    UploadView(state_.view);
}

// Keeps the scene depth too. The new state is a full copy before `state_` is replaced, so `target`
// may refer to `state_.target`.
void GpuContext::SetTarget(const Ref<RenderTexture>& target) {
    SetState({target, PixelBox::Of(*target), state_.view, state_.sceneDepth});
}

void GpuContext::Clip(PixelBox box) { glScissor(box.x, box.y, box.width, box.height); }

void GpuContext::BeginShadowCascade(int cascade, int resolution, const Matrix4x4& worldToClip) {
    if (!shadowMap_ || shadowMap_->resolution() != resolution) shadowMap_.emplace(resolution);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap_->framebuffer());
    // Spans both cascades, so that the clear for cascade 0 empties the whole map. At resolution
    // 1024, cascade 1 then draws from x 1024.
    Clip({0, 0, 2 * resolution, resolution});
    if (cascade == 0) Clear(std::nullopt);
    glViewport(cascade * resolution, 0, resolution, resolution);

    ViewBlock view = state_.view;
    view.viewProjection = worldToClip;
    UploadView(view);
}

void GpuContext::UploadView(const ViewBlock& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
    // New storage at each upload lets earlier draws keep the view they were issued with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void GpuContext::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // `glClear` obeys the depth mask, which the last pass may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GpuContext::Copy(const RenderTexture& from, PixelBox source, const RenderTexture& to, PixelBox destination,
                      GLbitfield buffers) {
    const Scope scope(*this);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GpuTexture::Of(to).framebuffer());
    // Bound after the destination is looked up, since allocating a render texture rebinds the read
    // framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::Of(from).framebuffer());
    // A blit is clipped by the scissor box, which belongs to the target being drawn, not to `to`.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, destination.x,
                      destination.y, destination.x + destination.width, destination.y + destination.height, buffers,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

const Program& GpuContext::Use(const Shading& shading, const Object* owner) {
    const Material& material = *shading.material;
    const Program& program = GpuShader::ProgramFor(*this, shading, owner);
    // Has to follow `ProgramFor`, which may link a new program and leave that one in use.
    program.Use(material, shading.overrides, GpuTexture::Of(*white_).color());
    ApplyPass(material.shader->passes().at(shading.pass), material, shading.features.shadowCaster);
    return program;
}

void GpuContext::Draw(const Program& program, const Mesh& mesh, int subMesh, const Matrix4x4& localToWorld,
                      bool inverted, GLenum primitive) {
    const bool isMirrored = localToWorld.determinant() < 0;
    // Clockwise triangles face front. A mirroring matrix reverses the winding on screen, and
    // `inverted` reverses it once more, so the two together cancel out.
    glFrontFace(isMirrored == inverted ? GL_CW : GL_CCW);
    program.SetPlacement(localToWorld);
    GpuMesh::Draw(mesh, subMesh, primitive);
}

void GpuContext::Cover(const Shading& shading) { Draw(Use(shading), *cover_, 0, Matrix4x4::identity); }

const Program& GpuContext::FindProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    // Sources are compiled only when the key is new, and a failed program is kept with its errors.
    // Map entries do not move, so callers can hold on to the reference.
    return programs_.try_emplace(vertexSource + fragmentSource, vertexSource, fragmentSource).first->second;
}

}  // namespace orvenfold
