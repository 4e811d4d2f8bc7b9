/*
 * Makes a repeatable test picture and encodes it as JPEG in two ways, with JpegEncoder and with
 * stb. Both encoders return the finished file as bytes in memory, so their results can be set side
 * by side.
 */
#pragma once

#include <stb/stb_image_write.h>

#include <thread>

#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "game/player/photo/jpeg_encoder.h"

// Shared by the JPEG encoder's tests and its benchmark.
namespace orvenfold {

/// Gradients, hard edges and grain; no two of its corners look alike.
inline Ref<Texture2D> MakeSamplePhoto(int width, int height) {
    Ref<Texture2D> photo = New<Texture2D>(width, height);
    // The fixed seed gives the same grain on each run.
    RandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float grain = random.Range(-0.03f, 0.03f);
            // Tiles of 13 by 21 pixels alternate: at (13, 0) the sum is 1, giving 0.8, and at (13,
            // 21) it is 2, giving 0.2 again.
            const float checks = (x / 13 + y / 21) % 2 == 0 ? 0.2f : 0.8f;
            photo->SetPixel(
                x, y, {Mathf::InverseLerp(0, width, x) + grain, Mathf::InverseLerp(0, height, y) + grain, checks});
        }
    }
    return photo;
}

inline std::vector<uint8_t> EncodeJpeg(const Texture2D& texture, float quality) {
    const JpegEncoder encoder(texture, quality);
    while (!encoder.done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return encoder.GetBytes().value();
}

/// The same job done by stb's encoder.
inline std::vector<uint8_t> EncodeReferenceJpeg(const Texture2D& texture, int quality) {
    std::vector<uint8_t> file;
    // stb may deliver the file in several pieces, so each is appended. It takes a plain function
    // pointer, so the lambda captures nothing and reaches the vector through `context`.
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // Textures start at the bottom row, JPEG files at the top. The flip is a global setting in
    // stb, so it is reset below, or later writes would be flipped too.
    stbi_flip_vertically_on_write(1);
    stbi_write_jpg_to_func(append, &file, texture.width(), texture.height(), 4, texture.GetPixels32().items().data(),
                           quality);
    stbi_flip_vertically_on_write(0);
    return file;
}

}  // namespace orvenfold
