#include "engine/render/light.h"

#include "engine/render/frame/render_world.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Light)

void Light::OnEnable() { Global<RenderWorld>().lights.Add(*this); }

void Light::OnDisable() { Global<RenderWorld>().lights.Remove(*this); }

}  // namespace orvenfold
