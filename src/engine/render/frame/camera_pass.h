#pragma once

#include <vector>

#include "engine/render/frame/render_world.h"
#include "engine/render/view.h"

namespace orvenfold {

class GpuContext;

/// One rendering by one camera: culling, the rendering messages, drawing and image effects. While it exists, its camera
/// is `Camera::current`.
class CameraPass {
public:
    explicit CameraPass(Camera& camera);
    ~CameraPass() { world_.rendering.pop_back(); }
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;

    void Run();

private:
    void Tell(Message<> message) const;
    float ShadowDistance() const;
    void Cull(const View& view);
    bool IsWithinLayerDistance(int layer, const Bounds& box, const View& view) const;
    void Paint(View& view);
    void ApplyImageEffects();

    Camera& camera_;
    RenderWorld& world_;
    GpuContext* gpu_;                        // null when headless
    std::vector<Renderer*> seen_, casters_;  // the latter are out of sight, but not their shadows
};

}  // namespace orvenfold
