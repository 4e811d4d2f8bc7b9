/*
 * Slides textures by rewriting their offsets every frame. One component computes the offset
 * straight from the game clock and so keeps no state; the others add a step to a stored offset,
 * either per frame or by frame time.
 */
#include "game/scene_behaviours/appearance/texture_scrollers.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace orvenfold {

REGISTER(TextureScrollByTime, MaterialOffsetScroller, UvScroller, IndexedMaterialUvScroller, DualTextureUvScroller)

namespace {

void OffsetBothTextures(const Ref<Material>& material, Vector2 offset) {
    material->SetMainTextureOffset(offset);
    material->SetTextureOffset(secondaryTexture, offset);
}

Vector2 OffsetNow(float speedU, float speedV) {
    // Only the fraction is kept, since whole repeats look the same on a repeating texture: at 100
    // s a speed of 0.015 gives 1.5 and so 0.5.
    return {std::fmod(Time::time() * speedU, 1.0f), std::fmod(Time::time() * speedV, 1.0f)};
}

}  // namespace

void TextureScrollByTime::Update() {
    const List<Ref<Material>> materials = GetComponent<Renderer>()->materials();
    const Vector2 first = OffsetNow(speedU1, speedV1);
    materials[0]->SetTextureOffset(secondaryTexture, first);
    materials[0]->SetMainTextureOffset(first);
    if (materials.size() >= 2) OffsetBothTextures(materials[1], OffsetNow(speedU2, speedV2));
}

void MaterialOffsetScroller::Start() { material = GetComponent<Renderer>()->material(); }

void MaterialOffsetScroller::Update() {
    // The default speed of 0.2 adds 0.02 a frame, so the return to 0 comes after about 5000
    // frames.
    offsetV += speed * 0.1f;
    if (offsetV > 100) offsetV = 0;
    OffsetBothTextures(material, {0, offsetV});
}

IndexedMaterialUvScroller::IndexedMaterialUvScroller() : UvScroller({Material::mainTextureName}) {}

void UvScroller::Update() {
    offsetV += Time::deltaTime() * vSpeed;
    offsetU += Time::deltaTime() * uSpeed;
    Apply({offsetU, offsetV});
}

void UvScroller::resetOffset() {
    Apply({0, 0});
    // Zeroed as well as applied, or the next Update would jump back to the old offset.
    offsetU = offsetV = 0;
}

void UvScroller::Apply(Vector2 offset) const {
    const Ref<Material> material = GetComponent<Renderer>()->materials()[materialIndex];
    for (const std::string_view texture : textures_) material->SetTextureOffset(texture, offset);
}

}  // namespace orvenfold
