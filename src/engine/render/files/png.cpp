/*
 * Converts between PNG bytes and textures through the stb libraries, with four channels a pixel
 * both ways. Files and textures store their rows in opposite order, so decoding and encoding both
 * pass through the same flip.
 */
#include "engine/render/files/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/text.h"

namespace orvenfold {
namespace {

constexpr int channels = 4;

/// Files have their top row first.
List<Color32> Flipped(const void* pixels, int width, int height) {
    List<Color32> flipped(width * height);
    for (int row = 0; row < height; ++row) {
        const auto* const source = static_cast<const Color32*>(pixels) + (height - 1 - row) * width;
        std::memcpy(&flipped[row * width], source, width * sizeof(Color32));
    }
    return flipped;
}

}  // namespace

Ref<Texture2D> DecodePng(std::string_view bytes, const std::string& fileName) {
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0, channelsInFile = 0;
    // stb expands the image to four channels whatever the file holds. The pointer frees its buffer
    // on each way out, including the throws below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, ToInt(bytes.size()), &width, &height, &channelsInFile, channels), stbi_image_free);
    if (!pixels) throw ContentError(Format("{}: not a readable PNG image", fileName));
    if (Mathf::Max(width, height) > Texture::largestSide) {
        throw ContentError(Format("{}: larger than {} pixels a side", fileName, Texture::largestSide));
    }
    Ref<Texture2D> texture = New<Texture2D>(width, height);
    texture->SetPixels32(Flipped(pixels.get(), width, height));
    return texture;
}

List<uint8_t> EncodePng(const Texture2D& texture) {
    // A texture without pixels gives an empty result instead of a file.
    if (texture.GetPixels32().empty()) return {};
    const int width = texture.width(), height = texture.height();
    const List<Color32> rows = Flipped(texture.GetPixels32().items().data(), width, height);

    std::vector<uint8_t> file;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through `context`.
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // The last argument is the length of a row in bytes.
    stbi_write_png_to_func(append, &file, width, height, channels, rows.items().data(), width * channels);
    return file;
}

}  // namespace orvenfold
