/*
 * Maps layer names to numbers through the project's settings, which start from five default
 * entries, and reads a layer from a content node in either form.
 */
#include "engine/scene/layers.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

struct LayerNames {
    std::map<std::string, int, std::less<>> layers{
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};

    RECORD(LayerNames, layers)
};

PROJECT_SETTINGS(LayerNames)

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& layers = Global<LayerNames>().layers;
    const auto found = layers.find(name);
    // Settings can map a name to any int, so one set to 40 counts as unknown and gives -1.
    return found != layers.end() && found->second >= 0 && found->second < 32 ? found->second : -1;
}

int ReadLayer(const Node& node) {
    // Numbers are tried first, so a layer named "7" cannot be reached by name here.
    if (ParseLong(node.AsText())) return static_cast<int>(detail::ReadInteger(node, 0, 31));
    const int layer = LayerMask::NameToLayer(node.text);
    if (layer >= 0) return layer;
    std::vector<std::string_view> names;
    for (const auto& [name, number] : Global<LayerNames>().layers) names.push_back(name);
    node.Fail(UnknownName("layer", node.text, names));
}

}  // namespace orvenfold
