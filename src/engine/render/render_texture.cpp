/*
 * Creates render textures, lends out temporary ones from a pool, and reads their pixels back.
 * GetTemporary takes a fitting idle texture out of the pool or makes a new one, and
 * ReleaseTemporary puts it back with the frame's number. Those left idle too long are dropped at
 * the end of a frame and before each request.
 */
#include "engine/core/content.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/render/files/painted_texture.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr int framesKeptIdle = 30;

struct TemporaryTextures {
    struct Idle {
        Ref<RenderTexture> texture;
        int sinceFrame;
    };

    TemporaryTextures() {
        Global<Stages>().Schedule(Stage::FrameEnd, [this] { ForgetLongIdle(); });
    }

    /// Those that nobody has taken again for a while go, also when nobody asks for any more.
    void ForgetLongIdle() {
        std::erase_if(idle, [](const Idle& entry) {
            // A texture released in frame 100 is kept through frame 130 and goes in frame 131.
            return !entry.texture || Time::frameCount() - entry.sinceFrame > framesKeptIdle;
        });
    }

    std::vector<Idle> idle;
};

}  // namespace

REGISTER(RenderTexture)

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(Mathf::Max(width, 1), Mathf::Max(height, 1)), depth_(depthBits) {
    // Sampling past an edge repeats the edge's texels rather than bringing in the opposite side.
    wrapMode = TextureWrapMode::Clamp;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    TemporaryTextures& temporary = Global<TemporaryTextures>();
    // This also removes entries whose texture is unset, which the search below would otherwise
    // dereference.
    temporary.ForgetLongIdle();
    auto& idle = temporary.idle;
    const auto fitting = std::ranges::find_if(idle, [&](const auto& entry) {
        const RenderTexture& texture = *entry.texture;
        return texture.width() == width && texture.height() == height && texture.depth() == depthBits;
    });
    if (fitting == idle.end()) return New<RenderTexture>(width, height, depthBits);

    const Ref<RenderTexture> texture = fitting->texture;
    // Out of the pool while in use, so two borrowers never share it. The reference taken above
    // keeps the texture alive.
    idle.erase(fitting);
    // The last borrower may have changed the filter. The pixels are not cleared and still hold
    // what was drawn before.
    texture->filterMode = FilterMode::Bilinear;
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    auto& idle = Global<TemporaryTextures>().idle;
    // A texture released twice must not be listed twice, or two later requests would both receive
    // it.
    const bool isIdle = std::ranges::any_of(idle, [&](const auto& entry) { return entry.texture == texture; });
    if (texture && !isIdle) idle.push_back({texture, Time::frameCount()});
}

Ref<Texture2D> RenderTexture::ReadPixels() const {
    // Stays black when there is no GPU context to read from.
    List<Color32> pixels(width() * height(), Color::black);
    if (GpuContext::Active()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::Of(*this).framebuffer());
        // Four bytes a pixel make each row a multiple of 4, which suits GL's default row alignment
        // at any width.
        glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.items().data());
    }
    const Ref<Texture2D> copy = New<Texture2D>(width(), height(), TextureFormat::RGBA32, false);
    copy->SetPixels32(std::move(pixels));
    return copy;
}

Ref<RenderTexture> RenderTexture::ReadAsset(const Node& node, Reader& reader) {
    node.AllowKeys({"size", "depth"});
    const auto [width, height] = ReadTextureSize(node.Require("size"), reader);
    const Node* const depth = node.Find("depth");
    // Without a depth key the texture gets 24 bits.
    return New<RenderTexture>(width, height, depth ? reader.Read<int>(*depth) : 24);
}

Ref<RenderTexture> RenderTexture::LoadAsset(const std::string& name) {
    Reader reader;
    return ReadAsset(*Global<Content>().ReadYaml(name + ".yaml"), reader);
}

}  // namespace orvenfold
