/*
 * Enters renderers and scenery in the RenderWorld while they are enabled, and manages a renderer's
 * material slots. Shared materials are handed out as they are, while material() and materials()
 * first swap a slot's material for a private copy. NewDraw turns a slot and the renderer's
 * settings into a draw for subclasses to complete.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/render_world.h"
#include "engine/render/view.h"
#include "engine/scene/register.h"

namespace orvenfold {

template <>
struct Codec<MaterialSlots> {
    static void Read(MaterialSlots& materials, const Node& node, Reader& reader) {
        // A list or a null is read as the list itself; anything else is one material, which
        // becomes a list of one.
        if (node.isSequence() || node.isNull()) return reader.Read(materials.slots, node);
        materials.slots = {reader.Read<Ref<Material>>(node)};
    }
    static Node Write(const MaterialSlots& materials, const Writer& writer) { return writer.Write(materials.slots); }
};

REGISTER(Renderer, Scenery)

void Renderer::OnEnable() { Global<RenderWorld>().renderers.Add(*this); }

void Renderer::OnDisable() {
    Global<RenderWorld>().renderers.Remove(*this);
    // Otherwise a renderer that is enabled again would report what was seen before it was
    // disabled.
    visible_ = seenThisFrame_ = false;
}

Ref<Material> Renderer::sharedMaterial() const { return material_.slots.empty() ? nullptr : material_.slots[0]; }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (material_.slots.empty()) material_.slots.Resize(1);
    material_.slots[0] = std::move(material);
}

Ref<Material> Renderer::material() {
    if (material_.slots.empty()) material_.slots.Resize(1);
    return PrivateMaterial(0);
}

List<Ref<Material>> Renderer::materials() {
    // Unlike material(), this adds no slot, so a renderer without materials gives an empty list.
    for (int slot = 0; slot < material_.slots.size(); ++slot) PrivateMaterial(slot);
    return material_.slots;
}

Ref<Material> Renderer::PrivateMaterial(int slot) {
    Ref<Material>& material = material_.slots[slot];
    privateCopies_.resize(material_.slots.size());
    // The remembered id tells whether the slot still holds its own copy. A material set since then
    // has another id and is copied in its turn, while repeated reads return the same copy.
    if (!material || material.id() != privateCopies_[slot]) {
        material = material ? New<Material>(*material) : New<Material>();
        privateCopies_[slot] = material.id();
    }
    return material;
}

Draw Renderer::NewDraw(int slot) const {
    // A slot past the end and an unset slot both fall back to the default material.
    const Material* const material = slot < material_.slots.size() ? material_.slots[slot].get() : nullptr;
    return {.material = material ? material : Material::Default().get(),
            .bounds = bounds(),
            .castShadows = castShadows,
            .receiveShadows = receiveShadows,
            .layer = gameObject()->layer(),
            .sortingOrder = sortingOrder,
            .owner = this};
}

void Scenery::OnEnable() { Global<RenderWorld>().scenery.Add(*this); }

void Scenery::OnDisable() { Global<RenderWorld>().scenery.Remove(*this); }

}  // namespace orvenfold
