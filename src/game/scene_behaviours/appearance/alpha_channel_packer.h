#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Texture2D;

/// Puts the alpha channels of four textures into the four channels of a new one.
struct AlphaChannelPacker {
    /// Packs the group of four that holds entry `index`, with white for those that are missing (all four for an empty
    /// list or a negative index). Only the first `count` entries, and twelve at most, have a group; any other gives no
    /// texture.
    static Ref<Texture2D> packAlphaGroup(int index, int count, const List<Ref<Texture2D>>& textures);
    /// The result is as large as `red`; the others must have at least as many pixels.
    static Ref<Texture2D> packAlphaChannels(const Texture2D& red, const Texture2D& green, const Texture2D& blue,
                                            const Texture2D& alpha);
    static List<uint8_t> extractAlpha(const Texture2D& texture);
    /// Does not apply the change.
    static void fillTexture(Texture2D& texture, Color32 colour);
};

}  // namespace orvenfold
