#pragma once

#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvenfold {

class View;
struct Draw;

/// A renderer's materials. A scene file gives one, or a list of them.
struct MaterialSlots {
    List<Ref<Material>> slots;
};

/// Something with bounds and materials that cameras cull and draw. A subclass that declares `OnEnable` or `OnDisable`
/// calls this class's from it.
class Renderer : public Behaviour {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    std::string sortingLayerName;  // only stored
    int sortingOrder = 0;          // among transparent things, higher is drawn later

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Whether a camera saw it in the last frame's culling.
    bool isVisible() const { return visible_ && isActiveAndEnabled(); }

    /// Unset when it has none.
    Ref<Material> sharedMaterial() const;
    const List<Ref<Material>>& sharedMaterials() const { return material_.slots; }
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(List<Ref<Material>> materials) { material_.slots = std::move(materials); }

    /// Reading makes a private copy the first time, so that changes stay on this object.
    Ref<Material> material();
    List<Ref<Material>> materials();
    void SetMaterial(Ref<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(List<Ref<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    REFLECT(Renderer, Behaviour, material_, castShadows, receiveShadows, sortingLayerName, sortingOrder)

protected:
    void OnEnable();
    void OnDisable();

    /// Hands its draws to a camera that sees it or its shadow. Never called in a headless run.
    virtual void Submit(View& view) = 0;
    /// A draw with this renderer's bounds and settings and the slot's material; the mesh and its matrix are left to
    /// set.
    Draw NewDraw(int slot = 0) const;

private:
    friend class CameraPass;
    friend class RenderWorld;

    Ref<Material> PrivateMaterial(int slot);

    MaterialSlots material_;
    std::vector<int64_t> privateCopies_;  // by slot, the id of the copy made for it
    bool visible_ = false, seenThisFrame_ = false;
};

/// Something that does its own culling for each camera and is no `Renderer`: terrain, lens flares. A subclass that
/// declares `OnEnable` or `OnDisable` calls this class's from it.
class Scenery : public Behaviour {
public:
    /// Called for every camera whose mask has the object's layer. Never called in a headless run.
    virtual void Submit(View& view) = 0;

    REFLECT(Scenery, Behaviour)

protected:
    void OnEnable();
    void OnDisable();
};

}  // namespace orvenfold
