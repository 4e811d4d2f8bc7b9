/*
 * Starts SDL's video system, opens a window with an OpenGL ES 3 context, and copies the finished
 * picture into that window. The constructor builds driver, window, context and `GpuContext` in
 * that order, and `Close` takes them down in reverse, also when it is called halfway through. An
 * off-screen run takes the same path with a hidden window, and its `Present` returns at once.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include "engine/core/text.h"
#include "engine/render/frame/picture_target.h"
#include "engine/render/gpu/gpu_context.h"

namespace orvenfold {
namespace {

constexpr std::string_view offscreenDriver = "offscreen";

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(Format("{}. Run with --headless to go without the picture.", problem));
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only receives a finished colour image, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Display::Display(const Options& options) : windowed_(options.windowed) {
    // The override priority beats a driver named in the environment. For a window the hint is
    // reset, which brings back the environment's choice or SDL's own.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver.data(), SDL_HINT_OVERRIDE);
    if (windowed_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // An off-screen run reads no events, so it must not have its interrupt signal turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, windowed_ ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(Format("The video system did not start ({})", SDL_GetError()));

    // Without a display server SDL quietly draws off screen, and the player would wait for a window for ever.
    if (windowed_ && SDL_GetCurrentVideoDriver() == offscreenDriver) {
        // The destructor doesn't run when a constructor throws, so each failure after the start of
        // the video system has to clean up by itself.
        Close();
        Fail("There is no display to open a window on; --frames and --script draw off screen");
    }

    AskForContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | (windowed_ ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) glContext_ = SDL_GL_CreateContext(window_);
    // Covers a failed window too, since the context then stays null.
    if (!glContext_) {
        // Copied before `Close`, whose SDL calls could replace the message.
        const std::string cause = SDL_GetError();
        Close();
        Fail(Format("OpenGL ES 3 is not available ({})", cause));
    }
    // Makes the swap in `Present` wait for the screen's refresh.
    if (windowed_) SDL_GL_SetSwapInterval(1);
    gpu_ = std::make_unique<GpuContext>();
}

Display::~Display() { Close(); }

void Display::Close() {
    // Reset by hand because members are destroyed after the destructor's body, when the context
    // would already be gone.
    gpu_.reset();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
#ifndef __SANITIZE_ADDRESS__  // the driver keeps a few bytes, which would count as a leak once it is unloaded
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
#endif
}

void Display::Attach() {
    SDL_GL_MakeCurrent(window_, glContext_);
    gpu_->Activate();
}

void Display::Detach() { gpu_->Deactivate(); }

void Display::Present() {
    if (!windowed_) return;
    const Ref<RenderTexture> picture = PictureTarget();
    int width = 0, height = 0;
    // Asked for on each call, since the window can be resized and its pixels may outnumber its
    // window units.
    SDL_GL_GetDrawableSize(window_, &width, &height);

    const GpuContext::Scope scope(*gpu_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::Of(*picture).framebuffer());
    // Framebuffer 0 is the window's own.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit obeys the scissor rectangle, so the clip has to cover the whole window first.
    gpu_->Clip({0, 0, width, height});
    glBlitFramebuffer(0, 0, picture->width(), picture->height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
}

}  // namespace orvenfold
