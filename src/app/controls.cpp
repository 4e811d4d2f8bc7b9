/*
 * Looks controls.yaml up in the global `Content` and has a `Reader` fill a `Controls` record from
 * it.
 */
#include "app/controls.h"

#include "engine/core/content.h"
#include "engine/scene/register.h"

namespace orvenfold {

Controls Controls::Load() {
    constexpr std::string_view file = "controls.yaml";
    Content& content = Global<Content>();
    return content.Exists(file) ? Reader().Read<Controls>(*content.ReadYaml(file)) : Controls();
}

}  // namespace orvenfold
