#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/point_lights.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/view.h"

namespace orvenfold {

/// Draws what a view has been handed: shadows, opaque things, the sky behind them, then transparent things. It leaves
/// the view's draw state in force, for `OnPostRender` and image effects.
class ViewPainter {
public:
    ViewPainter(GpuContext& gpu, const View& view);

    void Paint(const Ref<RenderTexture>& target);

private:
    using Entry = View::Entry;

    ViewBlock DescribeView() const;
    void DescribeLight(ViewBlock& block) const;
    void DescribeShadows(ViewBlock& block) const;
    void DescribeFog(ViewBlock& block) const;

    void SortEntries();
    void PaintShadows(const ShadowVolume& volume);
    void Clear();
    void PaintEntries(std::span<const Entry* const> entries);
    void KeepSceneDepth();
    Features FeaturesFor(const Draw& draw, int pointLights) const;
    const Program& Use(const Shading& shading, const Object* owner);

    GpuContext& gpu_;
    const View& view_;
    const Camera& camera_;
    const Material* sky_;
    std::vector<const Entry*> opaque_, transparent_, casters_;

    // Draws in a row often share all but their placement.
    Shading inUse_;
    const Program* program_ = nullptr;
};

}  // namespace orvenfold
