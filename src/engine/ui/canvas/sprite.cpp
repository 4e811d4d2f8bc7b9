/*
 * Makes sprites by wrapping what `Texture` gives for the same name, node or placeholder. Each call
 * makes a new sprite around it.
 */
#include "engine/ui/canvas/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Sprite)

Ref<Sprite> Sprite::LoadAsset(const std::string& name) { return New<Sprite>(Texture::LoadAsset(name)); }

Ref<Sprite> Sprite::ReadAsset(const Node& node, Reader& reader) {
    return New<Sprite>(Texture::ReadAsset(node, reader));
}

Ref<Sprite> Sprite::Placeholder() { return New<Sprite>(Texture::Placeholder()); }

}  // namespace orvenfold
