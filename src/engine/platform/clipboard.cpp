/*
 * Reads and writes the clipboard through SDL while its video subsystem is up, and falls back on a
 * global string otherwise.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/global.h"

namespace orvenfold {
namespace {

struct KeptText {
    std::string text;
};

bool HasSystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::text() {
    if (!HasSystemClipboard()) return Global<KeptText>().text;
    // SDL's copy is the caller's to free; the returned string is made before the unique_ptr
    // releases it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Clipboard::SetText(const std::string& text) {
    Global<KeptText>().text = text;
    if (HasSystemClipboard()) SDL_SetClipboardText(text.c_str());
}

}  // namespace orvenfold
