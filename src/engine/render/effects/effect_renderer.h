#pragma once

#include <string_view>

#include "engine/render/effects/effect_mesh.h"
#include "engine/render/renderer.h"

namespace orvenfold {

/// A renderer whose geometry turns to each camera: lines, trails and particles.
class EffectRenderer : public Renderer {
public:
    REFLECT(EffectRenderer, Renderer)

protected:
    /// `defaultMaterial` is the one it takes when it wakes without any.
    explicit EffectRenderer(std::string_view defaultMaterial = "materials/effects/ribbon");

    void Awake();

private:
    virtual void Build(EffectMesh& mesh, const View& view) = 0;

    void Submit(View& view) override;

    std::string_view defaultMaterial_;
    EffectMesh mesh_;
};

}  // namespace orvenfold
