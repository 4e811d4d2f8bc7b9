/*
 * Merges the alpha channels of up to four listed textures into one new texture, one source for
 * each colour channel. The group's gaps are filled with white textures first, so the packing
 * itself works on four real ones. The red source sets the size of the result.
 */
#include "game/scene_behaviours/appearance/alpha_channel_packer.h"

#include "engine/render/texture.h"

namespace orvenfold {

Ref<Texture2D> AlphaChannelPacker::packAlphaGroup(int index, int count, const List<Ref<Texture2D>>& textures) {
    constexpr int groupSize = 4, mostEntries = 12;
    // The limit is on `index` alone. With a count of 6, index 6 gives nothing, but index 5 packs
    // entries 4 to 7 as far as the list has them.
    if (index >= Mathf::Min(count, mostEntries)) return nullptr;

    // Index 6 has the remainder 2 and starts at 4. Index -1 has the remainder -1, which becomes 3,
    // and starts at -4, so the whole group lies outside the list.
    const int first = index - (index % groupSize + groupSize) % groupSize;  // rounded down, below 0 too
    Ref<Texture2D> group[groupSize];
    int fillerSize = 256;
    for (int i = 0; i < groupSize; ++i) {
        if (first + i < 0 || first + i >= textures.size()) continue;
        group[i] = textures[first + i];
        // The last texture present decides the width and height of the square fillers; 256 stays
        // only when the group has none.
        if (group[i]) fillerSize = group[i]->width();
    }
    for (Ref<Texture2D>& texture : group) {
        if (texture) continue;
        texture = New<Texture2D>(fillerSize, fillerSize);
        fillTexture(*texture, Color::white);
    }
    return packAlphaChannels(*group[0], *group[1], *group[2], *group[3]);
}

Ref<Texture2D> AlphaChannelPacker::packAlphaChannels(const Texture2D& red, const Texture2D& green,
                                                     const Texture2D& blue, const Texture2D& alpha) {
    const List<uint8_t> r = extractAlpha(red), g = extractAlpha(green), b = extractAlpha(blue), a = extractAlpha(alpha);
    List<Color32> pixels(r.size());
    for (int i = 0; i < pixels.size(); ++i) pixels[i] = {r[i], g[i], b[i], a[i]};

    Ref<Texture2D> packed = New<Texture2D>(red.width(), red.height(), TextureFormat::ARGB32, true);
    packed->SetPixels32(std::move(pixels));
    packed->Apply();  // the engine keeps textures as plain linear bytes, so there is nothing to compress
    packed->filterMode = FilterMode::Trilinear;
    return packed;
}

List<uint8_t> AlphaChannelPacker::extractAlpha(const Texture2D& texture) {
    List<uint8_t> alphas;
    alphas.Reserve(texture.GetPixels32().size());
    for (const Color32 pixel : texture.GetPixels32()) alphas.Add(pixel.a);
    return alphas;
}

void AlphaChannelPacker::fillTexture(Texture2D& texture, Color32 colour) {
    texture.SetPixels32(List<Color32>(texture.GetPixels32().size(), colour));
}

}  // namespace orvenfold
