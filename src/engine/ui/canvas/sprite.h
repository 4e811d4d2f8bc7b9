#pragma once

#include "engine/core/asset.h"

namespace orvenfold {

class Texture;

/// A texture as a canvas shows it. A scene names or spells it just as it would the texture.
class Sprite final : public Asset {
public:
    explicit Sprite(Ref<Texture> picture) : texture(std::move(picture)) {}

    Ref<Texture> texture;

    static Ref<Sprite> LoadAsset(const std::string& name);
    static Ref<Sprite> ReadAsset(const Node& node, Reader& reader);
    static Ref<Sprite> Placeholder();

    REFLECT(Sprite, Asset)
};

}  // namespace orvenfold
